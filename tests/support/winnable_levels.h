#pragma once

#include <string>
#include <vector>

namespace testing_support {

/// The scenes of the shipped levels catalogue (`data/Data/LevelsManager.json`), world after
/// world, that the game can open (those with a scene file or a map) and that have a goal to win
/// them; an endless level has none.
std::vector<std::string> WinnableLevels();

} // namespace testing_support
