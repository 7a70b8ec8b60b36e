#pragma once

class ClothingFactory;
class WeaponFactory;

namespace TarnSavedData {

/// Once per installation, right after the weapon catalogue's first load: puts the weapons
/// marked `startInWeaponInventory` into the inventory (among the first `weaponNames`-length
/// weapons).
void GrantStartingWeaponsOnFirstRun(const WeaponFactory& catalogue);

/// Once per installation, right after the clothing catalogue's first load: puts on the first
/// item of every category (without making it owned).
void PutOnDefaultOutfitOnFirstRun(const ClothingFactory& catalogue);

} // namespace TarnSavedData
