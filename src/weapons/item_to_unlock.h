#pragma once

#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/core/reflection.h"
#include "weapons/list_of_weapons.h"

/// For the unlocked-weapons display: a scene object shown when its weapon qualifies.
struct ItemToUnlock {
    TarnLists::ListOfWeapons weaponToCheck;
    platform::Handle<platform::GameObject> objectToEnable;

    static void Reflect(platform::Reflection<ItemToUnlock>& r);
};
