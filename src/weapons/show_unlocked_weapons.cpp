#include "weapons/show_unlocked_weapons.h"

#include "catalogues/weapon_factory.h"
#include "persistence/weapon_inventory.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"

using TarnSavedData::WeaponInventory::Weapons;

void ShowUnlockedWeapons::Reflect(platform::Reflection<ShowUnlockedWeapons>& r) {
    PLATFORM_FIELD(r, whatToShow);
    PLATFORM_FIELD(r, weaponsToShow);
    PLATFORM_FIELD(r, enableObjectInException);
    PLATFORM_FIELD(r, objectToEnable);
}

bool ShowUnlockedWeapons::Qualifies(int weaponNumber) const {
    if (weaponNumber < 0 || weaponNumber >= WeaponFactory::instance().weaponCount()) return false;
    if (whatToShow == OptionsToShowWeapons::EnableTheWeaponThatIsUsing) return Weapons::GetWeaponThatIsUsing() == weaponNumber;
    return Weapons::IsWeaponInInventory(weaponNumber);
}

// `foundSomeone` starts afresh at every refresh, so "no weapon" comes back once the last one is gone.
void ShowUnlockedWeapons::Refresh() {
    foundSomeone = false;
    for (const ItemToUnlock& item : weaponsToShow) {
        const bool qualifies = Qualifies(item.weaponToCheck.Index);
        if (platform::GameObject* shown = item.objectToEnable.get()) shown->SetActive(qualifies);
        // Counts the weapon even when its object is missing, so the fallback stays hidden.
        foundSomeone |= qualifies;
    }
    platform::GameObject* fallback = objectToEnable.get();
    if (!fallback) return;
    // Hiding ignores enableObjectInException, while showing requires it; with the option off and
    // nothing qualifying, the fallback keeps its present state.
    if (foundSomeone) fallback->SetActive(false);
    else if (enableObjectInException) fallback->SetActive(true);
}

void ShowUnlockedWeapons::RefreshAll() {
    for (ShowUnlockedWeapons* display : platform::FindObjectsOfType<ShowUnlockedWeapons>()) display->Refresh();
}
