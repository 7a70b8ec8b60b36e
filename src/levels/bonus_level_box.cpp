#include "levels/bonus_level_box.h"

#include "persistence/saved_levels.h"
#include "platform/core/registry.h"

using TarnSavedData::Levels;

void BonusLevelBox::Reflect(platform::Reflection<BonusLevelBox>& r) {
    PLATFORM_FIELD(r, bonusLevel);
    PLATFORM_FIELD(r, requiredLevelToUnlockIt);
    ReflectStateObjects(r);
}

LevelStateBox::State BonusLevelBox::StateNow() const {
    if (Levels::IsLevelCleared(Levels::GetLevelIdentificationOfNumberOfList(bonusLevel.Index))) return State::Cleared;
    if (Levels::IsLevelCleared(Levels::GetLevelIdentificationOfNumberOfList(requiredLevelToUnlockIt.Index))) return State::Open;
    return State::Locked;
}
