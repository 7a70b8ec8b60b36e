#pragma once

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/enum_names.h"
#include "platform/core/handle.h"
#include "platform/core/reflection.h"
#include "weapons/item_to_unlock.h"

/// Switches objects on for the weapons the player owns, or for the one in the player's hands,
/// and another object on when none qualifies.
class ShowUnlockedWeapons : public platform::Behaviour {
public:
    /// Which weapons qualify.
    PLATFORM_NESTED_ENUM(OptionsToShowWeapons, EnableTheWeaponsOfTheInventory = 0, EnableTheWeaponThatIsUsing = 1);

    OptionsToShowWeapons whatToShow = OptionsToShowWeapons::EnableTheWeaponsOfTheInventory;
    std::vector<ItemToUnlock> weaponsToShow;
    /// Show `objectToEnable` when no weapon qualifies.
    bool enableObjectInException = false;
    platform::Handle<platform::GameObject> objectToEnable;

    static void Reflect(platform::Reflection<ShowUnlockedWeapons>& r);

    /// Some weapon qualified at the last refresh.
    bool foundSomeone = false;

    /// Shows the objects of the weapons that qualify now.
    void Refresh();
    /// Refreshes every display of the scene, after the player's weapons changed.
    static void RefreshAll();

    void OnEnable() override { Refresh(); }

private:
    bool Qualifies(int weaponNumber) const;
};
