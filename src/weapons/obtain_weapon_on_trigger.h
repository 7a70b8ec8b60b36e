#pragma once

#include "platform/core/reflection.h"
#include "weapons/weapon_pickup.h"

/// A weapon pickup: gives a weapon, optionally into the permanent inventory and into the hand.
class ObtainWeapon_OnTrigger : public WeaponPickup {
public:
    /// The weapon number given.
    int gunToObtain = 0;
    bool saveInWeaponInventory = false;
    /// Put it in the player's hand now.
    bool placeToPlayer = false;
    /// Do not save it as the weapon in use (putting it in the hand still does).
    bool useOnlyForThisLevel = false;
    /// A player who has it already gets its default bullet quantity added...
    bool addBulletsIfItHaveTheGun = false;
    /// ...or its count reset to that quantity (this wins when both are set).
    bool restartBulletsIfItHaveTheGun = false;

    static void Reflect(platform::Reflection<ObtainWeapon_OnTrigger>& r);

protected:
    void Grant() override;
};
