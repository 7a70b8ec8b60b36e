/*
 * Derives the state from two levels' clears, asking about the bonus level first, so that once
 * cleared it shows as such whatever the required level says.
 */
#include "levels/bonus_level_box.h"

#include "persistence/saved_levels.h"

using TarnSavedData::Levels;

LevelStateBox::State BonusLevelBox::StateNow() const {
    if (Levels::IsLevelCleared(Levels::GetLevelIdentificationOfNumberOfList(bonusLevel.Index))) return State::Cleared;
    if (Levels::IsLevelCleared(Levels::GetLevelIdentificationOfNumberOfList(requiredLevelToUnlockIt.Index))) return State::Open;
    return State::Locked;
}
