#pragma once

#include <string>

namespace app {

/// One line on how the current player stands, for the end of a headless run: the level won,
/// lost or still in play, and the stored lives and health. Empty when no player exists.
std::string PlayerSummary();

/// "won" or "lost" once the level ended so, empty while it is in play (or there is no player).
std::string LevelEnd();

} // namespace app
