#pragma once

#include <vector>

#include "platform/core/reflection.h"
#include "weapons/weapon_pickup.h"

/// An ammunition pickup: adds bullets to the weapon in use (or a stand-in for it) or to one gun.
class ObtainBullets_OnTrigger : public WeaponPickup {
public:
    bool bulletsToGunThatIsUsing = false;
    /// Weapons in use that must not receive the bullets.
    std::vector<int> weaponExceptions;
    /// Receives them instead, also when no weapon is in use.
    int gunIfException = 0;
    /// Give them to `specificGun` (when not to the weapon in use).
    bool giveBulletsToSpecificGun = false;
    int specificGun = 0;
    int bulletsQuantity = 0;

    static void Reflect(platform::Reflection<ObtainBullets_OnTrigger>& r);

    /// Adds `bulletsQuantity` to the saved count of `gunNumber`.
    void AddBulletsToGun(int gunNumber) const;

protected:
    void Grant() override;

private:
    /// The weapon that receives the bullets, or -1 for none.
    int ChosenGun() const;
};
