#pragma once

#include <nlohmann/json.hpp>

namespace app {

/// The stored lives and health of the player as a trace section: {"lives": 3, "health": 2.5}.
nlohmann::json PlayerStatsTrace();

} // namespace app
