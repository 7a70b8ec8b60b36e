#pragma once

#include <string>

#include "levels/level_lists.h"
#include "levels/level_state_box.h"

/// A level of the level selection: cleared, open when it is the next level to play, else locked.
class LevelBox : public LevelStateBox {
public:
    TarnLists::ListOfLevels level;

    static void Reflect(platform::Reflection<LevelBox>& r);

    State StateNow() const override;
    /// The identification of the box's level; empty for a list number that names no level.
    std::string LevelIdentification() const;
};
