#pragma once

#include <string>
#include <vector>

namespace testing_support {

/// The scenes of the shipped levels catalogue (`data/Data/LevelsManager.json`), world after
/// world, that the game can open: those with a scene file or a map.
std::vector<std::string> PlayableLevels();

} // namespace testing_support
