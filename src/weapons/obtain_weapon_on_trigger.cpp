#include "weapons/obtain_weapon_on_trigger.h"

#include "catalogues/weapon_factory.h"
#include "core/player.h"
#include "core/player_states.h"
#include "persistence/weapon_inventory.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "weapons/show_unlocked_weapons.h"
#include "weapons/use_weapon.h"

using TarnSavedData::WeaponInventory::Bullets;
using TarnSavedData::WeaponInventory::Weapons;

void ObtainWeapon_OnTrigger::Reflect(platform::Reflection<ObtainWeapon_OnTrigger>& r) {
    PLATFORM_FIELD(r, gunToObtain);
    PLATFORM_FIELD(r, saveInWeaponInventory);
    PLATFORM_FIELD(r, placeToPlayer);
    PLATFORM_FIELD(r, useOnlyForThisLevel);
    PLATFORM_FIELD(r, addBulletsIfItHaveTheGun);
    PLATFORM_FIELD(r, restartBulletsIfItHaveTheGun);
}

void ObtainWeapon_OnTrigger::Grant() {
    PlayerStates::SetStateValueForAllAttackCategories(false);
    const WeaponFactory& factory = WeaponFactory::instance();
    if (gunToObtain < 0 || gunToObtain >= factory.weaponCount()) {
        platform::Log::Error("ObtainWeapon_OnTrigger on '" + name() + "': gunToObtain " + std::to_string(gunToObtain) +
                             " is not a weapon of the catalogue; it gives nothing");
        return;
    }
    const WeaponData& weapon = factory.weaponsData[static_cast<size_t>(gunToObtain)];
    // Ownership is tested before the saves below, which would make a new weapon look owned
    // already.
    if (Weapons::IsWeaponInInventory(gunToObtain) || Weapons::GetWeaponThatIsUsing() == gunToObtain) {
        if (addBulletsIfItHaveTheGun) Bullets::SetBulletsToGun(gunToObtain, Bullets::GetBulletsOfGun(gunToObtain) + weapon.defaultBulletQuantity);
        // Runs second so the reset wins: with 5 left and a default of 20, the count goes to 25,
        // then 20.
        if (restartBulletsIfItHaveTheGun) Bullets::SetBulletsToGun(gunToObtain, weapon.defaultBulletQuantity);
    }
    if (saveInWeaponInventory) Weapons::SetWeaponToInventory(gunToObtain);
    if (placeToPlayer) {
        if (UseWeapon* user = Player::playerWeapon.get()) user->ChangeWeapon(gunToObtain);
    }
    if (!useOnlyForThisLevel) Weapons::SetWeaponThatIsUsing(gunToObtain);
    // Last, because the displays read the saved weapons.
    ShowUnlockedWeapons::RefreshAll();
}
