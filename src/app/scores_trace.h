#pragma once

#include <nlohmann/json.hpp>

namespace app {

/// The level's score of every score type as a trace section, by the type's name:
/// {"Coins": 12, "Gems": 1}.
nlohmann::json ScoresTrace();

} // namespace app
