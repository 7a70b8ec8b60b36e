#include "weapons/next_weapon.h"

#include <vector>

#include "catalogues/weapon_factory.h"
#include "persistence/weapon_inventory.h"

using TarnSavedData::WeaponInventory::Bullets;
using TarnSavedData::WeaponInventory::Weapons;

namespace {

bool CanAttack(const WeaponData& weapon, int weaponNumber) {
    return weapon.weaponType == WeaponFactory::WeaponType::MeleeWeapon || weapon.infiniteBullets || Bullets::GetBulletsOfGun(weaponNumber) > 0;
}

} // namespace

int NextOwnedWeapon(int current) {
    const WeaponFactory& factory = WeaponFactory::instance();
    const int count = factory.weaponCount();
    std::vector<int> others;
    for (int step = 1; step < count + 1; ++step) {
        const int candidate = ((current < 0 ? -1 : current) + step) % count;
        if (candidate != current && Weapons::IsWeaponInInventory(candidate)) others.push_back(candidate);
    }
    for (int candidate : others)
        if (CanAttack(factory.weaponsData[static_cast<size_t>(candidate)], candidate)) return candidate;
    return others.empty() ? current : others.front();
}
