#pragma once

#include <nlohmann/json.hpp>

namespace app {

/// The stored lives and health of the player, the weapon in use and its bullets left (null
/// when unarmed) as a trace section: {"lives": 3, "health": 2.5, "weaponInUse": 0, "bullets": 29}.
nlohmann::json PlayerStatsTrace();

} // namespace app
