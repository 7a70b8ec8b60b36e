#include "persistence/first_run_grants.h"

#include <algorithm>

#include "catalogues/clothing_factory.h"
#include "catalogues/levels_manager.h"
#include "catalogues/weapon_factory.h"
#include "persistence/clothing_inventory.h"
#include "persistence/saved_levels.h"
#include "persistence/weapon_inventory.h"
#include "platform/store/key_value_store.h"

namespace TarnSavedData {

using platform::KeyValueStore;

namespace {

constexpr const char* weaponsFlag = "WasInitializedDefaultWeapons";
constexpr const char* outfitFlag = "WasInitializedDefaultItems";
constexpr const char* levelsFlag = "levelsInitializedLikeCleared";

} // namespace

void GrantOnFirstLoads() {
    // The initialiser of a local static runs once, even under concurrent calls, so calling again
    // does not add the hooks twice.
    static const bool listening = [] {
        WeaponFactory::WhenFirstLoaded(GrantStartingWeaponsOnFirstRun);
        ClothingFactory::WhenFirstLoaded(PutOnDefaultOutfitOnFirstRun);
        LevelsManager::WhenFirstLoaded(MarkLevelsThatStartUnlockedOnFirstRun);
        return true;
    }();
    (void)listening;
}

void GrantToTheChosenSlot() {
    GrantStartingWeaponsOnFirstRun(WeaponFactory::instance());
    PutOnDefaultOutfitOnFirstRun(ClothingFactory::instance());
    MarkLevelsThatStartUnlockedOnFirstRun(LevelsManager::instance());
}

void GrantStartingWeaponsOnFirstRun(const WeaponFactory& catalogue) {
    if (KeyValueStore::GetInt(weaponsFlag, 0) != 0) return;
    // The shorter list bounds the loop and keeps the index valid in weaponsData: with 5 names and
    // 8 data entries, weapons 0 to 4 are considered.
    const size_t considered = std::min(catalogue.weaponNames.size(), catalogue.weaponsData.size());
    for (size_t weapon = 0; weapon < considered; ++weapon)
        if (catalogue.weaponsData[weapon].startInWeaponInventory) WeaponInventory::Weapons::SetWeaponToInventory(static_cast<int>(weapon));
    KeyValueStore::SetInt(weaponsFlag, 1);
}

void PutOnDefaultOutfitOnFirstRun(const ClothingFactory& catalogue) {
    if (KeyValueStore::GetInt(outfitFlag, 0) != 0) return;
    for (size_t category = 0; category < catalogue.itemCategories.size(); ++category) {
        // Catalogue order decides. If items 0, 1 and 2 have categories 1, 0 and 1, item 1 is put
        // on for category 0 and item 0 for category 1. A category without items gets no entry.
        for (size_t item = 0; item < catalogue.items.size(); ++item) {
            if (catalogue.items[item].category != static_cast<int>(category)) continue;
            ClothingInventory::PutItem(static_cast<int>(item));
            break;
        }
    }
    KeyValueStore::SetInt(outfitFlag, 1);
}

void MarkLevelsThatStartUnlockedOnFirstRun(const LevelsManager& catalogue) {
    if (KeyValueStore::GetInt(levelsFlag, 0) != 0) return;
    // Levels count from position 0 here, whereas the world totals in Score and LevelTimes start at
    // 1.
    for (size_t world = 0; world < catalogue.world.size(); ++world)
        for (size_t level = 0; level < catalogue.world[world].level.size(); ++level)
            if (catalogue.world[world].level[level].startUnlocked)
                Levels::SetLevelCleared(Levels::ConvertToLevelIdentification(static_cast<int>(world), static_cast<int>(level)), true);
    KeyValueStore::SetInt(levelsFlag, 1);
}

} // namespace TarnSavedData
