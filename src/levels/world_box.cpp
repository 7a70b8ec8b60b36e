#include "levels/world_box.h"

#include "persistence/saved_levels.h"
#include "platform/core/registry.h"

using TarnSavedData::Levels;

// A world outside the catalogue has no levels, so it stays locked.
void WorldBox::Reflect(platform::Reflection<WorldBox>& r) {
    PLATFORM_FIELD(r, world);
    ReflectStateObjects(r);
}

LevelStateBox::State WorldBox::StateNow() const {
    const int levels = Levels::GetNumberOfLevelsOfWorld(world.Index) - 1;
    if (world.Index <= 0 || levels <= 0) return State::Locked;
    const int cleared = Levels::GetNumberOfLevelsClearedOfWorld(world.Index);
    if (cleared >= levels) return State::Cleared;
    if (cleared > 0 || Levels::LevelIdentificationToWorldNumber(Levels::GetLevelIdentificationOfNextLevel()) == world.Index) return State::Open;
    return State::Locked;
}
