// The weapon catalogue is loaded once per process, so the grant at its first load has a test
// executable of its own.
#include <gtest/gtest.h>

#include "persistence/weapon_inventory.h"
#include "platform/store/key_value_store.h"
#include "support/saved_data_test.h"
#include "weapons/weapon_factory.h"

namespace {

class WeaponGrantTest : public testing_support::SavedDataTest {};

TEST_F(WeaponGrantTest, TheFirstLoadOfTheWeaponCatalogueGrantsTheStartingWeapons) {
    WriteData("Data/WeaponFactory.json", R"({"weaponsData": [{"startInWeaponInventory": true}, {}, {"startInWeaponInventory": true}],
                                             "weaponNames": ["Slingshot", "Stick", "Blaster"]})");
    ASSERT_EQ(WeaponFactory::instance().weaponCount(), 3);
    using TarnSavedData::WeaponInventory::Weapons;
    EXPECT_TRUE(Weapons::IsWeaponInInventory(0));
    EXPECT_FALSE(Weapons::IsWeaponInInventory(1));
    EXPECT_TRUE(Weapons::IsWeaponInInventory(2));
    EXPECT_EQ(platform::KeyValueStore::GetInt("WasInitializedDefaultWeapons"), 1);
}

} // namespace
