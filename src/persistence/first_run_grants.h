#pragma once

class ClothingFactory;
class LevelsManager;
class WeaponFactory;

namespace TarnSavedData {

/// Makes the grants below follow the first load of their catalogues in every game; once per
/// process, later calls change nothing.
void GrantOnFirstLoads();

/// The three grants below for the save slot chosen now, whose catalogues were loaded for
/// another slot: a slot newly chosen or erased starts as a new installation does.
void GrantToTheChosenSlot();

/// Once per installation, right after the weapon catalogue's first load: puts the weapons
/// marked `startInWeaponInventory` into the inventory (among the first `weaponNames`-length
/// weapons).
void GrantStartingWeaponsOnFirstRun(const WeaponFactory& catalogue);

/// Once per installation, right after the clothing catalogue's first load: puts on the first
/// item of every category (without making it owned).
void PutOnDefaultOutfitOnFirstRun(const ClothingFactory& catalogue);

/// Once per installation, right after the level catalogue's first load: marks cleared every
/// level that starts unlocked, at every list position (placeholders included).
void MarkLevelsThatStartUnlockedOnFirstRun(const LevelsManager& catalogue);

} // namespace TarnSavedData
