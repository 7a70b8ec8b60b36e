#include "shop/buy_bullets_button.h"

#include "catalogues/weapon_factory.h"
#include "persistence/weapon_inventory.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"

void BuyBulletsButton::Reflect(platform::Reflection<BuyBulletsButton>& r) {
    ReflectPrice(r);
    PLATFORM_FIELD(r, buttonText);
    PLATFORM_FIELD(r, weaponToBuyBullets);
    PLATFORM_FIELD(r, bulletsQuantityToBuy);
    ReflectDialog(r);
}

bool BuyBulletsButton::GoodsExist() const {
    // The range is tested before the lookup, so a number such as -1 becomes null and ends in the
    // error below.
    const WeaponData* gun = weaponToBuyBullets.Index >= 0 && weaponToBuyBullets.Index < WeaponFactory::instance().weaponCount()
                                ? WeaponFactory::instance().GetWeapon(weaponToBuyBullets.Index)
                                : nullptr;
    if (gun && gun->weaponType == WeaponFactory::WeaponType::Gun) return true;
    platform::Log::Error("'" + gameObject().name + "' offers bullets for weapon " + std::to_string(weaponToBuyBullets.Index) +
                         ", which is not a gun of the catalogue: nothing is bought");
    return false;
}

void BuyBulletsButton::Grant() {
    using TarnSavedData::WeaponInventory::Bullets;
    const int gun = weaponToBuyBullets.Index;
    // Adds to what is held: 30 stored and 20 bought gives 50.
    Bullets::SetBulletsToGun(gun, Bullets::GetBulletsOfGun(gun) + bulletsQuantityToBuy);
}
