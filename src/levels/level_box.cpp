#include "levels/level_box.h"

#include "persistence/saved_levels.h"
#include "platform/core/registry.h"

using TarnSavedData::Levels;

void LevelBox::Reflect(platform::Reflection<LevelBox>& r) {
    PLATFORM_FIELD(r, level);
    ReflectStateObjects(r);
}

LevelStateBox::State LevelBox::StateNow() const {
    const std::string id = Levels::GetLevelIdentificationOfNumberOfList(level.Index);
    if (Levels::IsLevelCleared(id)) return State::Cleared;
    if (id == Levels::GetLevelIdentificationOfNextLevel()) return State::Open;
    return State::Locked;
}

// List number 0 is the "Select a level" entry, which names no level.
std::string LevelBox::LevelIdentification() const {
    if (level.Index <= 0 || level.Index > Levels::GetNumberOfLevels()) return {};
    return Levels::GetLevelIdentificationOfNumberOfList(level.Index);
}
