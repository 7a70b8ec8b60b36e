#pragma once

namespace app {

class JsonLineWriter;

/// The stored lives and health of the player, the character playing, the weapon in use and its
/// bullets left (null when unarmed) as a trace section:
/// {"bullets": 29, "character": "Tarn", "health": 2.5, "lives": 3, "weaponInUse": 0}.
void PlayerStatsTrace(JsonLineWriter& out);

} // namespace app
