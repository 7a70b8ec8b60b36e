/*
 * Sums levels and cleared levels over worlds 1 up to LastWorldNumber, from which AllCleared
 * decides whether the story is complete.
 */
#include "levels/story_worlds.h"

#include "persistence/saved_levels.h"

using TarnSavedData::Levels;

int StoryWorlds::LastWorldNumber() const {
    // With GetNumberOfWorlds at 5, worlds is 4: lastWorld 2 gives 2, while 0 or 7 gives 4.
    const int worlds = Levels::GetNumberOfWorlds() - 1;
    return lastWorld > 0 && lastWorld < worlds ? lastWorld : worlds;
}

int StoryWorlds::NumberOfLevels() const {
    int levels = 0;
    for (int world = 1; world <= LastWorldNumber(); ++world) levels += Levels::GetNumberOfLevelsOfWorld(world) - 1;
    return levels;
}

int StoryWorlds::NumberOfLevelsCleared() const {
    int cleared = 0;
    for (int world = 1; world <= LastWorldNumber(); ++world) cleared += Levels::GetNumberOfLevelsClearedOfWorld(world);
    return cleared;
}

bool StoryWorlds::AllCleared() const {
    const int levels = NumberOfLevels();
    return levels > 0 && NumberOfLevelsCleared() == levels;
}
