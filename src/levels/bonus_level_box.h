#pragma once

#include "levels/level_lists.h"
#include "levels/level_state_box.h"

/// A bonus level of the level selection: open once another chosen level is cleared.
class BonusLevelBox : public LevelStateBox {
public:
    TarnLists::ListOfLevels bonusLevel;
    /// The level whose clearing opens the bonus level.
    TarnLists::ListOfLevels requiredLevelToUnlockIt;

    static void Reflect(platform::Reflection<BonusLevelBox>& r);

    State StateNow() const override;
};
