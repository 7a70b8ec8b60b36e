#pragma once

namespace TarnSavedData::WeaponInventory {

/// Weapons owned and the weapon in use, as plain entries.
class Weapons {
public:
    static void SetWeaponToInventory(int weaponNumber);
    /// Whether the weapon is owned: the entry's presence, whatever its value.
    static bool IsWeaponInInventory(int weaponNumber);
    static void DeleteWeaponOfInventory(int weaponNumber);
    static void SetWeaponThatIsUsing(int weaponNumber);
    /// The weapon in hand, -1 for none; while none was saved, the weapon catalogue's starting
    /// gun when it starts with one, else -1.
    static int GetWeaponThatIsUsing();
};

/// Bullets left in each gun, as plain entries.
class Bullets {
public:
    static void SetBulletsToGun(int gunNumber, int newValue);
    /// The bullets left; the weapon's `defaultBulletQuantity` while none is stored (0 for a
    /// number outside the weapon catalogue, which is reported).
    static int GetBulletsOfGun(int gunNumber);
};

} // namespace TarnSavedData::WeaponInventory
