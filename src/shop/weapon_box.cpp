#include "shop/weapon_box.h"

#include "catalogues/weapon_factory.h"
#include "persistence/weapon_inventory.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"

using TarnSavedData::WeaponInventory::Weapons;

void WeaponBox::Reflect(platform::Reflection<WeaponBox>& r) {
    PLATFORM_FIELD(r, startUnlocked);
    PLATFORM_FIELD(r, weapon);
    ReflectStateObjects(r);
}

void WeaponBox::RefreshAll() {
    // Refreshes all boxes, not just one, because choosing a weapon also changes the box of the
    // weapon chosen before.
    for (WeaponBox* box : platform::FindObjectsOfType<WeaponBox>()) box->RefreshSelection();
}

std::string WeaponBox::ProblemOfTheThing() const {
    // An empty text means there is no problem; valid indices run from 0 to the count less one.
    if (weapon.Index >= 0 && weapon.Index < WeaponFactory::instance().weaponCount()) return {};
    return "weapon " + std::to_string(weapon.Index) + " is not in the weapon catalogue";
}

bool WeaponBox::IsInInventory() const { return Weapons::IsWeaponInInventory(weapon.Index); }

bool WeaponBox::IsChosen() const { return Weapons::GetWeaponThatIsUsing() == weapon.Index; }
