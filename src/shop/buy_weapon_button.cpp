#include "shop/buy_weapon_button.h"

#include "catalogues/weapon_factory.h"
#include "core/player.h"
#include "core/tags.h"
#include "persistence/weapon_inventory.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "shop/weapon_box.h"
#include "weapons/show_unlocked_weapons.h"
#include "weapons/use_weapon.h"

void BuyWeaponButton::Reflect(platform::Reflection<BuyWeaponButton>& r) {
    ReflectPrice(r);
    PLATFORM_FIELD(r, buttonText);
    PLATFORM_FIELD(r, weaponToBuy);
    ReflectDialog(r);
}

bool BuyWeaponButton::GoodsExist() const {
    if (weaponToBuy.Index >= 0 && weaponToBuy.Index < WeaponFactory::instance().weaponCount()) return true;
    platform::Log::Error("'" + gameObject().name + "' offers weapon " + std::to_string(weaponToBuy.Index) + ", which is not in the catalogue: nothing is bought");
    return false;
}

// A level open behind the shop hands the bought weapon to its player at once.
void BuyWeaponButton::Grant() {
    const int weapon = weaponToBuy.Index;
    TarnSavedData::WeaponInventory::Weapons::SetWeaponToInventory(weapon);
    TarnSavedData::WeaponInventory::Weapons::SetWeaponThatIsUsing(weapon);
    for (UseWeapon* user : platform::FindObjectsOfType<UseWeapon>()) {
        const platform::GameObject& holder = user->gameObject();
        // Either the tag or a Player component marks the holder as a player; weapon users on other
        // objects keep what they have.
        if (holder.tag == tags::player || holder.GetComponent<Player>()) user->ChangeWeapon(weapon);
    }
    // The refreshes come last, after the ownership and the choice are stored.
    WeaponBox::RefreshAll();
    ShowUnlockedWeapons::RefreshAll();
}
