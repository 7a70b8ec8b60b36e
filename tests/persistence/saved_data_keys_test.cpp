#include <functional>

#include <gtest/gtest.h>

#include "catalogues/clothing_factory.h"
#include "catalogues/levels_manager.h"
#include "catalogues/options_of_powers.h"
#include "catalogues/score_types_manager.h"
#include "catalogues/tarn_enumerations.h"
#include "catalogues/weapon_factory.h"
#include "core/players_manager.h"
#include "persistence/accumulated_score.h"
#include "persistence/button_delete_save_points.h"
#include "persistence/clothing_inventory.h"
#include "persistence/level_score.h"
#include "persistence/objects_in_game.h"
#include "persistence/player_selection.h"
#include "persistence/player_stats.h"
#include "persistence/power_stats.h"
#include "persistence/save_points.h"
#include "persistence/saved_levels.h"
#include "persistence/weapon_inventory.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/pointer.h"
#include "platform/store/key_value_store.h"
#include "saved_data_fixture.h"
#include "secure_store/tarn_secure_data.h"

namespace {

using namespace TarnSavedData;
using platform::KeyValueStore;
using platform::Log;
using TarnEnumerations::PowersEnum;

class SavedDataKeysTest : public SavedDataCatalogueTest {
protected:
    /// Loads every catalogue now, so that their first-run entries are not counted as the keys
    /// an operation writes.
    void LoadCatalogues() {
        PlayersManager::instance();
        ScoreTypesManager::instance();
        WeaponFactory::instance();
        ClothingFactory::instance();
        OptionsOfPowers::instance();
        LevelsManager::instance();
    }
};

TEST_F(SavedDataKeysTest, EveryAreaWritesItsOwnKeyInItsOwnStore) {
    // The save point's key contains the name of the open scene, so the scene is opened before the
    // Level2SavedPoint case runs.
    OpenScene("Level2");
    LoadCatalogues();
    // The key is the readable name before encryption; secure tells whether the record is expected
    // in encrypted form.
    struct Case {
        std::function<void()> write;
        std::string key;
        bool secure;
    };
    // The way a number is joined differs by area. Weapons have no separator, so -3 gives
    // WeaponInInventory-3 and 2 would give WeaponInInventory2, while clothing adds a dash and 10
    // gives ClothingItem-10. Putting on item 2 writes ItemPlaced-0, because the key carries the
    // item's category and not its number.
    const Case cases[] = {
        {[] { Player::PlayerStats::SetTotalLives(4); }, "TotalLives", true},
        {[] { Player::PlayerStats::SetHealth(7.5f); }, "Health", true},
        {[] { Player::PowerStats::AddQuantityOfPower(PowersEnum::FlyingPower, 1); }, "AmountOfUsesOfFly", false},
        {[] { Player::PowerStats::AddQuantityOfPower(PowersEnum::ObjectMagnet, 1); }, "AmountOfUsesOfCoinMagnet", false},
        {[] { Player::PowerStats::AddQuantityOfPower(PowersEnum::ScoreDuplicator, 1); }, "AmountOfUsesOfCoinsDuplicator", false},
        {[] { Player::PowerStats::AddQuantityOfPower(PowersEnum::ProtectorShield, 1); }, "AmountOfUsesOfProtectorShield", false},
        {[] { Player::PowerStats::AddQuantityOfPower(PowersEnum::TrapsConverter, 1); }, "AmountOfUsesOfTrapsConverter", false},
        {[] { Player::PowerStats::AddQuantityOfPower(PowersEnum::KillerShield, 1); }, "AmountOfUsesOfKillerShield", false},
        {[] { Player::PowerStats::AddQuantityOfPower(PowersEnum::Jetpack, 1); }, "AmountOfUsesOfJetpack", false},
        {[] { Player::PlayerSelection::SetPlayerUnlocked(2); }, "PlayerUnlocked-2", false},
        {[] { Player::PlayerSelection::SetPlayerSelected(2); }, "PlayerSelected", false},
        {[] { Scores::Score::SetBestScoreOfLevel(0, "World 2 - Level 5", 9); }, "BestScoreOfLevel-World 2 - Level 5-0", true},
        {[] { Scores::Accumulated::SetAccumulated(1, 30); }, "Accumulated-1", true},
        {[] { WeaponInventory::Weapons::SetWeaponToInventory(-3); }, "WeaponInInventory-3", false},
        {[] { WeaponInventory::Weapons::SetWeaponThatIsUsing(1); }, "WeaponInUse", false},
        {[] { WeaponInventory::Bullets::SetBulletsToGun(2, 8); }, "BulletsOfGun2", false},
        {[] { ClothingInventory::SetItemToInventory(10); }, "ClothingItem-10", false},
        {[] { ClothingInventory::PutItem(2); }, "ItemPlaced-0", false},
        {[] { SavePoints::SetSavePoint(3); }, "Level2SavedPoint", false},
        {[] { SavePoints::SetCurrentTimeOfSavePoint(41.5f); }, "CurrentTimeOfSavePoint", false},
        {[] { ObjectsInGame::SetObjectObtained("Chest-7"); }, "Chest-7", true},
        {[] { Levels::SetLevelCleared("World 1 - Level 2", true); }, "World 1 - Level 2", true},
    };
    for (const Case& c : cases) {
        // Each case starts with an empty store, so the single entry found must come from its own
        // write.
        KeyValueStore::UseMemoryOnly();
        c.write();
        const auto entries = KeyValueStore::Entries();
        // This must be an assertion that ends the test: with no entry, reading entries[0] below
        // would be out of range.
        ASSERT_EQ(entries.size(), 1u) << c.key;
        EXPECT_EQ(entries[0].key, c.secure ? TarnSecureData::EncryptKey(c.key) : c.key);
        EXPECT_EQ(std::holds_alternative<std::string>(entries[0].value), c.secure) << c.key << ": secure records are texts";
    }
    // None of the writes may log anything, so each line found is reported as a failure with its
    // text.
    for (const auto& line : Log::lines()) ADD_FAILURE() << line.text;
}

TEST_F(SavedDataKeysTest, PowerDurationsUpgradesAndStocksByTheirOwnKeys) {
    // Duration and upgrade count have separate keys, and their prefixes follow no common pattern,
    // so they are spelled out for each power.
    struct Case {
        PowersEnum power;
        const char* duration;
        const char* upgrades;
        float defaultTime;
        int defaultStock;
    };
    const Case cases[] = {
        {PowersEnum::FlyingPower, "PowerToFlyTime", "PowerToFlyTimeUpgrades", 4, 14},
        {PowersEnum::ObjectMagnet, "PowerCoinMagnetTime", "PowerCoinMagnetTimeUpgrades", 1, 11},
        {PowersEnum::ScoreDuplicator, "CoinsDuplicatorTime", "CoinsDuplicatorTimeUpgrades", 3, 13},
        {PowersEnum::ProtectorShield, "ProtectorShieldTime", "ProtectorShieldTimeUpgrades", 2, 12},
        {PowersEnum::TrapsConverter, "TrapsConverterTime", "TrapsConverterTimeUpgrades", 5, 15},
        {PowersEnum::KillerShield, "KillerShieldTime", "KillerShieldTimeUpgrades", 6, 16},
        {PowersEnum::Jetpack, "JetpackTime", "JetpackTimeUpgrades", 10, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Player::PowerStats::GetTimeOfPower(c.power), c.defaultTime) << c.duration;
        EXPECT_EQ(Player::PowerStats::GetQuantityOfPower(c.power), c.defaultStock) << c.duration;
        EXPECT_EQ(Player::PowerStats::GetQuantityOfTimeUpgrades(c.power), 0) << c.duration;
        // The first upgrade starts from the catalogue's default and the second from the stored
        // value. For flying that is 4 + 2.5 = 6.5, then 9, with an upgrade count of 2.
        Player::PowerStats::UpgradeTimeOfPower(c.power, 2.5f);
        Player::PowerStats::UpgradeTimeOfPower(c.power, 2.5f);
        EXPECT_EQ(KeyValueStore::GetFloat(c.duration), c.defaultTime + 5.0f) << c.duration;
        EXPECT_EQ(KeyValueStore::GetInt(c.upgrades), 2) << c.upgrades;
    }
    EXPECT_EQ(KeyValueStore::GetFloat("JetpackTime"), 15.0f);

    // The stock is not held at zero: 0 - 1 is stored as -1. The fallback of 99 would show if the
    // key had not been written.
    Player::PowerStats::AddQuantityOfPower(PowersEnum::Jetpack, -1);
    EXPECT_EQ(KeyValueStore::GetInt("AmountOfUsesOfJetpack", 99), -1);

    // The entries of the loop above are dropped, so the final check sees only what the calls with
    // invalid powers write.
    KeyValueStore::UseMemoryOnly();
    // Values that match no power read as zero, and changing them writes nothing.
    const auto notAPower = static_cast<PowersEnum>(7);
    EXPECT_EQ(Player::PowerStats::GetTimeOfPower(notAPower), 0.0f);
    EXPECT_EQ(Player::PowerStats::GetQuantityOfPower(notAPower), 0);
    Player::PowerStats::UpgradeTimeOfPower(notAPower, 1);
    Player::PowerStats::AddQuantityOfPower(static_cast<PowersEnum>(-1), 1);
    EXPECT_TRUE(KeyValueStore::Entries().empty());
}

TEST_F(SavedDataKeysTest, FreshInstallationDefaults) {
    EXPECT_EQ(Player::PlayerStats::GetTotalLives(), Player::PlayerStats::_defaultTotalLives);
    // The default is read when health is requested, so a change made at run time applies as long
    // as no health is stored.
    Player::PlayerStats::_defaultHealth = 3.5f;
    EXPECT_EQ(Player::PlayerStats::GetHealth(), 3.5f);
    // -1 stands for no weapon in use, since 0 is a valid weapon number.
    EXPECT_EQ(WeaponInventory::Weapons::GetWeaponThatIsUsing(), -1);
    EXPECT_EQ(WeaponInventory::Bullets::GetBulletsOfGun(0), 12);
    EXPECT_EQ(WeaponInventory::Bullets::GetBulletsOfGun(2), 5);
    // Category 5 is not in the catalogue, yet reading it gives 0 and logs nothing.
    EXPECT_EQ(ClothingInventory::GetItemPlacedInCategory(5), 0);
    EXPECT_EQ(Player::PlayerSelection::GetPlayerSelected(), 1);
    EXPECT_EQ(Scores::Accumulated::GetAccumulated(0), 25.0f);
    EXPECT_EQ(Scores::Accumulated::GetAccumulated(1), 0.0f);
    EXPECT_EQ(Scores::Score::GetScoreOfLevel(0), 0.0f);
    EXPECT_EQ(Scores::Score::GetBestScoreOfLevel(0, "World 1 - Level 1"), 0.0f);
    EXPECT_FALSE(SavePoints::ExistSavePoint());
    EXPECT_EQ(SavePoints::GetSavePointNumber(), 0);
    EXPECT_EQ(SavePoints::GetLastTimeOfSavePoint(), 0.0f);
    EXPECT_FALSE(ObjectsInGame::IsThisObjectObtainedBefore("Chest-7"));
    EXPECT_TRUE(Log::lines().empty());
}

TEST_F(SavedDataKeysTest, HealthKeepsItsValueWhileImmuneUnlessToldOtherwise) {
    Player::PlayerStats::SetHealth(5);
    Player::PlayerStats::_immunityTimeActivated = true;
    // Immunity blocks the write of 0, so 5 remains. It does not block damage in general: the 2
    // written next is stored.
    Player::PlayerStats::SetHealth(0);
    EXPECT_EQ(Player::PlayerStats::GetHealth(), 5.0f);
    Player::PlayerStats::SetHealth(2);
    EXPECT_EQ(Player::PlayerStats::GetHealth(), 2.0f);
    // The second argument lets a value of 0 through despite the immunity.
    Player::PlayerStats::SetHealth(0, true);
    EXPECT_EQ(Player::PlayerStats::GetHealth(), 0.0f);
    Player::PlayerStats::_immunityTimeActivated = false;
    // Without immunity a negative value is stored as given, not raised to 0.
    Player::PlayerStats::SetHealth(-1);
    EXPECT_EQ(Player::PlayerStats::GetHealth(), -1.0f);
}

TEST_F(SavedDataKeysTest, OwnershipIsThePresenceOfAKey) {
    // The stored values are 0 on purpose: a check that read the value instead of looking for the
    // key would report these as not owned.
    KeyValueStore::SetInt("PlayerUnlocked-1", 0);
    KeyValueStore::SetInt("WeaponInInventory2", 0);
    KeyValueStore::SetInt("ClothingItem-0", 0);
    EXPECT_TRUE(Player::PlayerSelection::PlayerIsUnlocked(1));
    EXPECT_FALSE(Player::PlayerSelection::PlayerIsUnlocked(0));
    EXPECT_TRUE(WeaponInventory::Weapons::IsWeaponInInventory(2));
    EXPECT_TRUE(ClothingInventory::IsItemInInventory(0));
    WeaponInventory::Weapons::DeleteWeaponOfInventory(2);
    EXPECT_FALSE(WeaponInventory::Weapons::IsWeaponInInventory(2));

    // Obtained objects are normally written as secure records, but the lookup also accepts a plain
    // entry with the same name. The next object goes through SetObjectObtained and can be read
    // back as a secure 1.
    KeyValueStore::SetInt("Chest-7", 1);
    EXPECT_TRUE(ObjectsInGame::IsThisObjectObtainedBefore("Chest-7")) << "a plain entry of that name counts";
    ObjectsInGame::SetObjectObtained("Chest-8");
    EXPECT_TRUE(ObjectsInGame::IsThisObjectObtainedBefore("Chest-8"));
    EXPECT_EQ(TarnSecureData::GetInt("Chest-8"), 1);
}

TEST_F(SavedDataKeysTest, ASelectionOutsideTheRosterFallsBackToTheDefaultCharacter) {
    // The roster has characters 0 to 2, so -1 and 3 are the nearest invalid numbers on either
    // side.
    for (const int stored : {-1, 3, 40}) {
        KeyValueStore::SetInt("PlayerSelected", stored);
        EXPECT_EQ(Player::PlayerSelection::GetPlayerSelected(), 1) << stored;
    }
    Player::PlayerSelection::SetPlayerSelected(2);
    EXPECT_EQ(Player::PlayerSelection::GetPlayerSelected(), 2);
}

TEST_F(SavedDataKeysTest, ScoresOfTheLevelBestScoresAndWorldTotals) {
    Scores::Score::SetScoreOfLevel(1, 4.5f);
    EXPECT_EQ(Scores::Score::GetScoreOfLevel(1), 4.5f);
    EXPECT_TRUE(KeyValueStore::Entries().empty()) << "level scores stay in memory";

    Scores::Score::SetBestScoreOfLevel(0, "World 1 - Level 1", 10);
    Scores::Score::SetBestScoreOfLevel(0, "World 1 - Level 2", 7);
    Scores::Score::SetBestScoreOfLevel(0, "World 2 - Level 1", 100);
    Scores::Score::SetBestScoreOfLevel(1, "World 1 - Level 1", 1000);
    Scores::Score::SetBestScoreOfLevel(0, "World 1 - Level 2", 3);  // stores whatever it is given
    EXPECT_EQ(Scores::Score::GetBestScoreOfLevel(0, "World 1 - Level 2"), 3.0f);
    // World numbers start at 1 here, while score types start at 0. The sum for world 1 is 10 + 3 =
    // 13: level 2 counts its last stored value, not the earlier 7, and the 100 of world 2 and the
    // 1000 of score type 1 stay out.
    EXPECT_EQ(Scores::Score::GetTotalBestScoreOfWorld(1, 0), 13.0f);
    EXPECT_EQ(Scores::Score::GetTotalBestScoreOfWorld(2, 0), 100.0f);

    // A scene that is no level has no best score.
    const size_t entries = KeyValueStore::Entries().size();
    Scores::Score::SetBestScoreOfLevel(0, "", 50);
    EXPECT_EQ(KeyValueStore::Entries().size(), entries);
    EXPECT_EQ(Scores::Score::GetBestScoreOfLevel(0, ""), 0.0f);
}

TEST_F(SavedDataKeysTest, SavePointsBelongToTheirLevelAndTheTimeToAll) {
    OpenScene("Level1");
    SavePoints::SetSavePoint(3);
    SavePoints::SetCurrentTimeOfSavePoint(12.5f);
    EXPECT_TRUE(SavePoints::ExistSavePoint());
    EXPECT_EQ(SavePoints::GetSavePointNumber(), 3);

    OpenScene("Level2");
    EXPECT_FALSE(SavePoints::ExistSavePoint());
    // The time has one key for the whole game, so the value saved in Level1 is also read in
    // Level2, which has no save point.
    EXPECT_EQ(SavePoints::GetLastTimeOfSavePoint(), 12.5f);
    SavePoints::DeleteSavePoint();

    OpenScene("Level1");
    auto* button = platform::GameObject::Create("Forget save point").AddComponent("ButtonDeleteSavePoints");
    // The component is created from its class name, so the pointer is checked before the cast and
    // the call below use it.
    ASSERT_NE(button, nullptr);
    // The click removes the save point of the open level only; the shared time of 12.5 stays.
    static_cast<platform::Behaviour*>(button)->OnPointerClick({});
    EXPECT_FALSE(SavePoints::ExistSavePoint());
    EXPECT_EQ(SavePoints::GetSavePointNumber(), 0);
    EXPECT_EQ(SavePoints::GetLastTimeOfSavePoint(), 12.5f);
}

TEST_F(SavedDataKeysTest, NumbersOutsideTheirCatalogueAreReportedWithNeutralResults) {
    EXPECT_EQ(Scores::Accumulated::GetAccumulated(5), 0.0f);
    EXPECT_TRUE(Log::Contains("there is no score type 5 in the score types catalogue (2 types)"));
    EXPECT_EQ(WeaponInventory::Bullets::GetBulletsOfGun(9), 0);
    EXPECT_EQ(WeaponInventory::Bullets::GetBulletsOfGun(-1), 0);

    // The first clothing load puts on the default outfit and so writes entries. Loading before the
    // count keeps those out of the comparison.
    LoadCatalogues();
    const size_t entries = KeyValueStore::Entries().size();
    // Items run from 0 to 2, so 3 is the first number past the end. Neither call may add an entry.
    ClothingInventory::PutItem(3);
    ClothingInventory::PutItem(-1);
    EXPECT_EQ(KeyValueStore::Entries().size(), entries);
    EXPECT_TRUE(Log::Contains("there is no item 3 in the clothing catalogue (3 items); nothing is put on"));
}

} // namespace
