#include <sstream>

#include <gtest/gtest.h>

#include "app/saves_listing.h"
#include "persistence/objects_in_game.h"
#include "persistence/player_stats.h"
#include "persistence/saved_levels.h"
#include "platform/device/device.h"
#include "platform/store/key_value_store.h"
#include "secure_store/device_id_source.h"
#include "secure_store/tarn_secure_data.h"
#include "support/run_executable.h"
#include "support/saved_data_test.h"
#include "support/temp_folder.h"

namespace {

using platform::KeyValueStore;

class SavesListingTest : public testing_support::SavedDataTest {};

TEST_F(SavesListingTest, PlainEntriesAsTheyAreAndSecureRecordsDecodedUnderTheirKeys) {
    WriteData("Data/LevelsManager.json", R"({"world": [{"level": [{"sceneName": "Level1"}]}]})");
    KeyValueStore::SetInt("PlayerSelected", 2);
    KeyValueStore::SetFloat("CurrentTimeOfSavePoint", 41.5f);
    KeyValueStore::SetString("Note", "a \"quoted\" text");
    TarnSavedData::Player::PlayerStats::SetTotalLives(3);
    TarnSavedData::Player::PlayerStats::SetHealth(2.5f);
    TarnSecureData::SetFloat("Accumulated-0", 120);
    TarnSecureData::SetFloat("BestScoreOfLevel-World 1 - Level 1-0", 64);
    TarnSecureData::SetInt("World 1 - Level 1", 1);
    TarnSavedData::ObjectsInGame::SetObjectObtained("Chest-7");
    TarnSecureData::lockToDevice = TarnSecureData::DeviceLockLevel::Soft;
    TarnSecureData::SetVec2("Checkpoint", {1.5f, -2.0f});
    TarnSecureData::lockToDevice = TarnSecureData::DeviceLockLevel::None;
    TarnSecureData::SetRawValue("Broken", TarnSecureData::EncryptIntValue("Another key", 5));

    std::ostringstream listing;
    app::ListSaves(listing, 1);
    EXPECT_EQ(listing.str(),
              "The store holds 11 entries.\n"
              "\nPlain entries (3):\n"
              "  CurrentTimeOfSavePoint = 41.5\n"
              "  Note = \"a \\\"quoted\\\" text\"\n"
              "  PlayerSelected = 2\n"
              "\nSecure records (7):\n"
              "  Accumulated-0 = 120 (Float, accumulated score)\n"
              "  BestScoreOfLevel-World 1 - Level 1-0 = 64 (Float, best score)\n"
              "  Checkpoint = (1.5, -2) (Vec2, bound to this device, object obtained)\n"
              "  Chest-7 = 1 (Int, object obtained)\n"
              "  Health = 2.5 (Float, health)\n"
              "  TotalLives = 3 (Int, lives)\n"
              "  World 1 - Level 1 = 1 (Int, level cleared)\n"
              "\nDamaged records, read as absent (1):\n"
              "  Broken\n")
        << listing.str();
}

// A slot's listing holds its own records and what the slots share, whichever slot is chosen.
TEST_F(SavesListingTest, ASlotIsListedWithoutBeingChosen) {
    KeyValueStore::ShareAmongSlots("toggleValue");
    KeyValueStore::SetInt("toggleValueShowHints", 1);
    TarnSecureData::SetInt("TotalLives", 3);
    KeyValueStore::UseSlot(2);
    TarnSecureData::SetInt("TotalLives", 5);
    KeyValueStore::UseSlot(1);
    std::ostringstream listing;
    app::ListSaves(listing, 2);
    EXPECT_EQ(listing.str(),
              "The store holds 3 entries.\n"
              "\nPlain entries (2):\n"
              "  saveSlot = 1\n"
              "  toggleValueShowHints = 1\n"
              "\nSecure records (1):\n"
              "  TotalLives = 5 (Int, lives)\n")
        << listing.str();
    EXPECT_EQ(KeyValueStore::slot(), 1);
}

TEST_F(SavesListingTest, ListingChangesNothingInTheStore) {
    WriteData("Data/LevelsManager.json", R"({"world": [{"level": [{"sceneName": "Level1", "startUnlocked": true}]}]})");
    KeyValueStore::SetInt("TotalLives", 7);  // a plain entry the game would migrate on its next read
    const auto before = KeyValueStore::Entries();
    std::ostringstream listing;
    app::ListSaves(listing, 1);
    const auto after = KeyValueStore::Entries();
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(after[0].key, "TotalLives");
    EXPECT_FALSE(KeyValueStore::HasKey("levelsInitializedLikeCleared"));
}

TEST_F(SavesListingTest, TheExecutableListsASaveFolder) {
    const testing_support::TempFolder saves;
    const std::string flags = " --data " + testing_support::ShippedDataFolder().string() + " --save-dir " + saves.path().string();
    // The folder is still empty at this point. The executable must report that as a normal result,
    // with exit code 0, and not as an error.
    const auto empty = testing_support::RunPlatformer("--saves" + flags);
    EXPECT_EQ(empty.exitCode, 0) << empty.output;
    EXPECT_NE(empty.output.find("No saves in " + saves.path().string()), std::string::npos) << empty.output;

    ASSERT_TRUE(KeyValueStore::Open(saves.path()));
    TarnSavedData::Player::PlayerStats::SetTotalLives(3);
    TarnSecureData::SetInt("World 2 - Level 3", 1);
    KeyValueStore::SetInt("PlayerSelected", 2);
    // Closing ends this process's use of the store file before the executable opens it, and the
    // switch to memory keeps later store calls in this process away from the folder.
    KeyValueStore::Close();
    KeyValueStore::UseMemoryOnly();

    const auto run = testing_support::RunPlatformer("--saves" + flags);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    for (const char* line : {"The store holds 3 entries.", "  PlayerSelected = 2\n", "  TotalLives = 3 (Int, lives)\n",
                             "  World 2 - Level 3 = 1 (Int, level cleared)\n"})
        EXPECT_NE(run.output.find(line), std::string::npos) << line << "\n" << run.output;
}

TEST_F(SavesListingTest, TheExecutableMakesNoDeviceIdentifierForARecordBoundToADevice) {
    const testing_support::TempFolder saves;
    // With no identifier supplied by the test, the one needed for the bound record below is made
    // and kept as a file in the save folder; the assertion on `identifier` confirms it.
    DeviceIdSource::Set({});
    ASSERT_TRUE(KeyValueStore::Open(saves.path()));
    TarnSecureData::lockToDevice = TarnSecureData::DeviceLockLevel::Soft;
    TarnSecureData::SetVec2("Checkpoint", {1.5f, -2.0f});
    TarnSecureData::lockToDevice = TarnSecureData::DeviceLockLevel::None;
    KeyValueStore::Close();
    KeyValueStore::UseMemoryOnly();
    const auto identifier = saves / std::string(platform::Device::identifierFileName);
    ASSERT_TRUE(std::filesystem::exists(identifier));
    const std::string flags = "--saves --data " + testing_support::ShippedDataFolder().string() + " --save-dir " + saves.path().string();

    const auto kept = testing_support::RunPlatformer(flags);
    EXPECT_NE(kept.output.find("Checkpoint = (1.5, -2) (Vec2, bound to this device, object obtained)"), std::string::npos) << kept.output;

    // Only the identifier file changes between the two runs. The value still decodes without it,
    // but the listing can no longer tell whether the record belongs to this device, and says so.
    std::filesystem::remove(identifier);
    const auto missing = testing_support::RunPlatformer(flags);
    EXPECT_EQ(missing.exitCode, 0) << missing.output;
    EXPECT_NE(missing.output.find("Checkpoint = (1.5, -2) (Vec2, bound to a device this save folder cannot check, object obtained)"),
              std::string::npos)
        << missing.output;
    EXPECT_FALSE(std::filesystem::exists(identifier)) << "the listing writes nothing";
}

TEST(SavesFlagTest, IsListedInTheHelpAndNeedsTheDataFolder) {
    EXPECT_NE(testing_support::RunPlatformer("--help").output.find("--saves"), std::string::npos);
    // A data folder that does not exist ends the run with exit code 2, unlike an empty save
    // folder, which gives 0.
    EXPECT_EQ(testing_support::RunPlatformer("--saves --data /nonexistent/folder").exitCode, 2);
}

} // namespace
