#include "shop/select_weapon_button.h"

#include "catalogues/weapon_factory.h"
#include "core/player.h"
#include "persistence/weapon_inventory.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "shop/weapon_box.h"
#include "weapons/show_unlocked_weapons.h"
#include "weapons/use_weapon.h"

using TarnSavedData::WeaponInventory::Weapons;

void SelectWeaponButton::Reflect(platform::Reflection<SelectWeaponButton>& r) {
    PLATFORM_FIELD(r, weaponToUse);
}

void SelectWeaponButton::SelectWeapon() {
    const int weapon = weaponToUse.Index;
    // The lower bound is -1 so that the hand can be emptied; with 6 weapons, -1 to 5 pass.
    if (weapon < -1 || weapon >= WeaponFactory::instance().weaponCount()) {
        platform::Log::Error("'" + gameObject().name + "' selects weapon " + std::to_string(weapon) + ", which is not in the weapon catalogue: the choice stays");
        return;
    }
    Weapons::SetWeaponThatIsUsing(weapon);
    if (UseWeapon* user = Player::playerWeapon.get()) user->ChangeWeapon(weapon);
    WeaponBox::RefreshAll();
    ShowUnlockedWeapons::RefreshAll();
}
