#pragma once

#include <string>

namespace app {

/// The data folder to play from: `given` when there is one (`--data`), else the first that
/// holds the game's settings of: `data/` next to the executable, the installed share folder
/// (`../share/platformer/data` from the executable, then the install prefix's), `data/` here.
std::string FindDataFolder(const std::string& given);

/// Makes the data folder (`FindDataFolder(given)`) the game's when it is one and every settings
/// file in it reads as JSON; otherwise prints one error line and answers false (bad data stops
/// the game at once).
bool UseDataFolder(const std::string& given);

} // namespace app
