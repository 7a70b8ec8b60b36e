#pragma once

#include "levels/level_lists.h"
#include "levels/level_state_box.h"

/// A world of the world selection: cleared once every one of its levels is, open while one of
/// its levels is the next to play or already cleared, else locked.
class WorldBox : public LevelStateBox {
public:
    TarnLists::ListOfWorlds world;

    static void Reflect(platform::Reflection<WorldBox>& r);

    State StateNow() const override;
};
