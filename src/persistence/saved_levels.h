#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "catalogues/levels_manager.h"

namespace TarnSavedData {

/// Conversions between scene names, level identifications ("World 1 - Level 3"), world and
/// level numbers and list numbers, and the cleared flags of levels in the secure store.
///
/// Scan order is worlds 1, 2, ... and within each world levels 1, 2, ...; searches stop at the
/// first match. Empty text means no level: it is never cleared and matches nothing.
class Levels {
public:
    /// "World " + world number + " - Level " + level number; no validation.
    static std::string ConvertToLevelIdentification(int worldNumber, int levelNumber);

    /// Worlds in the catalogue, the placeholder included (worlds + 1).
    static int GetNumberOfWorlds();
    /// Levels of a world, the placeholder included (levels + 1); 0 for a world not in the catalogue.
    static int GetNumberOfLevelsOfWorld(int worldNumber);
    /// Real levels of all worlds.
    static int GetNumberOfLevels();
    /// "Select a world", then "World 1", "World 2", ...
    static std::vector<std::string> GetListOfWorlds();
    /// "Select a level", then every level identification in scan order.
    static std::vector<std::string> GetListOfLevelIdentifications();
    /// Element `levelNumber` of that list; empty text for a number outside it.
    static std::string GetLevelIdentificationOfNumberOfList(int levelNumber);
    /// Scene of the level at list number `levelNumber` (1 = first level of world 1); empty when none.
    static std::string GetSceneNameOfNumberOfList(int levelNumber);

    /// World number of the first level held by that scene; 0 when none.
    static int SceneNameToWorldNumber(std::string_view sceneName);
    /// Level number (within its world) of the first level held by that scene; 0 when none.
    static int GetLevelNumberOfSceneName(std::string_view sceneName);
    /// Identification of the first level held by that scene; empty when none.
    static std::string GetLevelIdentificationOfSceneName(std::string_view sceneName);
    /// The same for the active scene.
    static std::string GetLevelIdentificationOfCurrentScene();
    /// Scene of the level with that identification; empty when none.
    static std::string GetSceneNameOfLevelIdentification(std::string_view levelIdentification);
    /// World of the level with that identification; 0 when no catalogue level has it.
    static int LevelIdentificationToWorldNumber(std::string_view levelIdentification);

    /// Stores the level's cleared flag (1 or 0) in the secure store.
    static void SetLevelCleared(std::string_view levelIdentification, bool levelCleared);
    static bool IsLevelCleared(std::string_view levelIdentification);
    static int GetNumberOfLevelsClearedOfWorld(int worldNumber);
    static int GetTotalOfLevelsCleared();

    /// Identification of the first level not cleared; empty when all are.
    static std::string GetLevelIdentificationOfNextLevel();
    /// Scene of that level; empty when all are cleared.
    static std::string GetSceneNameOfNextLevel();
    /// World of that level; 0 when all are cleared.
    static int GetCurrentWorldNumber();

    /// Clears the flag of every level that does not start unlocked.
    static void DisableAllLevelsCleared();
    /// The same within one world.
    static void DisableAllLevelsClearedOfAWorld(int worldNumber);

private:
    /// The catalogue's worlds, read afresh from the catalogue.
    static const std::vector<World>& worldsInformation();
};

} // namespace TarnSavedData
