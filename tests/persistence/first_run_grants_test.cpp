#include <gtest/gtest.h>

#include "catalogues/clothing_factory.h"
#include "catalogues/weapon_factory.h"
#include "persistence/clothing_inventory.h"
#include "persistence/first_run_grants.h"
#include "persistence/weapon_inventory.h"
#include "platform/store/key_value_store.h"
#include "saved_data_fixture.h"

namespace {

using namespace TarnSavedData;
using platform::KeyValueStore;

class FirstRunGrantsTest : public SavedDataCatalogueTest {};

/// Weapons 0 and 2 start in the inventory.
WeaponFactory StartingWeapons() {
    // Weapon 1 keeps the default flag, so each check has a weapon that must not be granted.
    WeaponFactory catalogue;
    catalogue.weaponsData.resize(3);
    catalogue.weaponsData[0].startInWeaponInventory = true;
    catalogue.weaponsData[2].startInWeaponInventory = true;
    catalogue.weaponNames = {"Slingshot", "Stick", "Blaster"};
    return catalogue;
}

TEST_F(FirstRunGrantsTest, StartingWeaponsAreGrantedOncePerInstallation) {
    const WeaponFactory catalogue = StartingWeapons();
    GrantStartingWeaponsOnFirstRun(catalogue);
    EXPECT_TRUE(WeaponInventory::Weapons::IsWeaponInInventory(0));
    EXPECT_FALSE(WeaponInventory::Weapons::IsWeaponInInventory(1));
    EXPECT_TRUE(WeaponInventory::Weapons::IsWeaponInInventory(2));
    EXPECT_EQ(KeyValueStore::GetInt("WasInitializedDefaultWeapons"), 1);

    // The next run: a weapon lost since is not given back.
    WeaponInventory::Weapons::DeleteWeaponOfInventory(0);
    GrantStartingWeaponsOnFirstRun(catalogue);
    EXPECT_FALSE(WeaponInventory::Weapons::IsWeaponInInventory(0));
}

TEST_F(FirstRunGrantsTest, TheFirstLoadOfTheWeaponCatalogueInEveryGameGrantsTheStartingWeaponsOnce) {
    // This replaces the fixture's catalogue and has to come before the first instance() call,
    // which loads the file and makes the grant.
    WriteData("Data/WeaponFactory.json", R"({"weaponsData": [{"startInWeaponInventory": true}, {}, {"startInWeaponInventory": true}],
                                             "weaponNames": ["Slingshot", "Stick", "Blaster"]})");
    ASSERT_EQ(WeaponFactory::instance().weaponCount(), 3);
    EXPECT_TRUE(WeaponInventory::Weapons::IsWeaponInInventory(0));
    EXPECT_FALSE(WeaponInventory::Weapons::IsWeaponInInventory(1));
    EXPECT_TRUE(WeaponInventory::Weapons::IsWeaponInInventory(2));
    EXPECT_EQ(KeyValueStore::GetInt("WasInitializedDefaultWeapons"), 1);

    // The next game loads the catalogue again; the installation has had its grant.
    WeaponInventory::Weapons::DeleteWeaponOfInventory(0);
    StartNextRun();
    ASSERT_EQ(WeaponFactory::instance().weaponCount(), 3);
    EXPECT_FALSE(WeaponInventory::Weapons::IsWeaponInInventory(0));
}

TEST_F(FirstRunGrantsTest, OnlyWeaponsWithANameAreConsidered) {
    WeaponFactory shortNames = StartingWeapons();
    // With two names for three weapons, only numbers 0 and 1 are looked at, so weapon 2 is left
    // out although its flag is set.
    shortNames.weaponNames.resize(2);
    GrantStartingWeaponsOnFirstRun(shortNames);
    EXPECT_TRUE(WeaponInventory::Weapons::IsWeaponInInventory(0));
    EXPECT_FALSE(WeaponInventory::Weapons::IsWeaponInInventory(2));

    // Emptying the store also removes the flag of the first grant; without this the second call
    // would grant nothing.
    KeyValueStore::UseMemoryOnly();
    WeaponFactory moreNames = StartingWeapons();
    // Four names over three weapons: the grant stops at the last weapon, so number 3 is neither
    // read nor stored. The shorter of the two lists sets the limit.
    moreNames.weaponNames.push_back("Nothing behind this name");
    GrantStartingWeaponsOnFirstRun(moreNames);
    EXPECT_TRUE(WeaponInventory::Weapons::IsWeaponInInventory(2));
    EXPECT_FALSE(WeaponInventory::Weapons::IsWeaponInInventory(3));
}

TEST_F(FirstRunGrantsTest, TheDefaultOutfitIsPutOnOnceWithoutOwningIt) {
    // Category 0's first item is item 2, category 1's is item 0.
    ClothingFactory::instance();
    EXPECT_EQ(ClothingInventory::GetItemPlacedInCategory(0), 2);
    EXPECT_EQ(ClothingInventory::GetItemPlacedInCategory(1), 0);
    EXPECT_FALSE(ClothingInventory::IsItemInInventory(0));
    EXPECT_FALSE(ClothingInventory::IsItemInInventory(2));
    EXPECT_EQ(KeyValueStore::GetInt("WasInitializedDefaultItems"), 1);

    // Item 1 replaces the default item 0 in category 1. If the next load dressed the player again,
    // the check below would find 0 instead of 1.
    ClothingInventory::PutItem(1);
    StartNextRun();
    ClothingFactory::instance();
    EXPECT_EQ(ClothingInventory::GetItemPlacedInCategory(1), 1);
}

TEST_F(FirstRunGrantsTest, ACategoryWithoutItemsIsSkipped) {
    WriteData("Data/ClothingFactory.json", R"({"itemCategories": ["Head", "Body", "Feet"], "items": [{"category": 2}]})");
    ClothingFactory::instance();
    // An empty category also reads as item 0, so only the presence of the key tells whether
    // something was put on.
    EXPECT_FALSE(KeyValueStore::HasKey("ItemPlaced-0"));
    EXPECT_FALSE(KeyValueStore::HasKey("ItemPlaced-1"));
    EXPECT_EQ(ClothingInventory::GetItemPlacedInCategory(2), 0);
    EXPECT_TRUE(KeyValueStore::HasKey("ItemPlaced-2"));
}

TEST_F(FirstRunGrantsTest, ABadCatalogueGrantsNothingAndLeavesTheFirstRunToCome) {
    // The categories are a text where a list is expected, so the catalogue is rejected. The flag
    // stays unset, and a later load can still make the grant.
    WriteData("Data/ClothingFactory.json", R"({"itemCategories": "Head"})");
    ClothingFactory::instance();
    EXPECT_FALSE(KeyValueStore::HasKey("WasInitializedDefaultItems"));
}

} // namespace
