#pragma once

#include <string>

namespace app {

/// Makes `folder` the data folder when it is one and every settings file in it reads as JSON;
/// otherwise prints one error line and answers false (bad data stops the game at once).
bool UseDataFolder(const std::string& folder);

} // namespace app
