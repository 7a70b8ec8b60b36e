#include "weapons/obtain_bullets_on_trigger.h"

#include <algorithm>

#include "catalogues/weapon_factory.h"
#include "core/player.h"
#include "persistence/weapon_inventory.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "weapons/use_weapon.h"

using TarnSavedData::WeaponInventory::Bullets;
using TarnSavedData::WeaponInventory::Weapons;

void ObtainBullets_OnTrigger::Reflect(platform::Reflection<ObtainBullets_OnTrigger>& r) {
    PLATFORM_FIELD(r, bulletsToGunThatIsUsing);
    PLATFORM_FIELD(r, weaponExceptions);
    PLATFORM_FIELD(r, gunIfException);
    PLATFORM_FIELD(r, giveBulletsToSpecificGun);
    PLATFORM_FIELD(r, specificGun);
    PLATFORM_FIELD(r, bulletsQuantity);
}

int ObtainBullets_OnTrigger::ChosenGun() const {
    if (bulletsToGunThatIsUsing) {
        const int inUse = Weapons::GetWeaponThatIsUsing();
        const bool excepted = std::find(weaponExceptions.begin(), weaponExceptions.end(), inUse) != weaponExceptions.end();
        // With gun 3 in use and 3 among the exceptions, the bullets go to gunIfException; gun 4
        // would get them itself.
        return excepted || inUse == WeaponFactory::noWeapon ? gunIfException : inUse;
    }
    return giveBulletsToSpecificGun ? specificGun : WeaponFactory::noWeapon;
}

void ObtainBullets_OnTrigger::Grant() {
    if (const int gun = ChosenGun(); gun != WeaponFactory::noWeapon) AddBulletsToGun(gun);
    // Comes after the count is saved, since the display reads it from there.
    if (UseWeapon* user = Player::playerWeapon.get()) user->RefreshUIWeapon();
}

void ObtainBullets_OnTrigger::AddBulletsToGun(int gunNumber) const {
    // Valid numbers run from 0 to weaponCount() - 1.
    if (gunNumber < 0 || gunNumber >= WeaponFactory::instance().weaponCount()) {
        platform::Log::Error("ObtainBullets_OnTrigger on '" + name() + "': weapon " + std::to_string(gunNumber) +
                             " is not in the catalogue; it gives no bullets");
        return;
    }
    Bullets::SetBulletsToGun(gunNumber, Bullets::GetBulletsOfGun(gunNumber) + bulletsQuantity);
}
