#pragma once

#include "platform/core/reflection.h"

namespace TarnLists {

/// A weapon picked by a designer from the weapon catalogue's names; only its number is kept.
struct ListOfWeapons {
    /// The weapon number: a position in `WeaponFactory::weaponsData`.
    int Index = 0;

    static void Reflect(platform::Reflection<ListOfWeapons>& r);
};

} // namespace TarnLists
