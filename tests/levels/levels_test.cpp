#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "catalogues/levels_manager.h"
#include "levels/level_lists.h"
#include "persistence/saved_levels.h"
#include "platform/core/log.h"
#include "platform/store/key_value_store.h"
#include "secure_store/tarn_secure_data.h"
#include "support/saved_data_test.h"

namespace {

using Levels = TarnSavedData::Levels;
using platform::KeyValueStore;
using platform::Log;

/// Worlds [placeholder, W1 = [placeholder, A, B], W2 = [placeholder, C]].
constexpr const char* smallCatalogue = R"({"world": [
    {"level": [{"sceneName": "A"}, {"sceneName": "B"}]},
    {"level": [{"sceneName": "C"}]}
]})";

class LevelsTest : public testing_support::SavedDataTest {
protected:
    // Only writes the file; the first use of Levels or LevelsManager::instance() in the run reads
    // it.
    void UseCatalogue(const char* text = smallCatalogue) { WriteData("Data/LevelsManager.json", text); }
};

// The placeholder at index 0 lets world and level numbers serve directly as indexes:
// world[2].level[1] is World 2 - Level 1, scene "C". The two worlds of the file therefore give a
// size of 3.
TEST_F(LevelsTest, CataloguesStartWithPlaceholdersAndFilesListOnlyRealEntries) {
    const LevelsManager empty;
    ASSERT_EQ(empty.world.size(), 1u);
    ASSERT_EQ(empty.world[0].level.size(), 1u);
    EXPECT_FALSE(empty.world[0].level[0].startUnlocked);
    EXPECT_TRUE(empty.world[0].level[0].sceneName.empty());

    UseCatalogue();
    const LevelsManager& catalogue = LevelsManager::instance();
    ASSERT_EQ(catalogue.world.size(), 3u);
    ASSERT_EQ(catalogue.world[1].level.size(), 3u);
    EXPECT_EQ(catalogue.world[1].level[2].sceneName, "B");
    EXPECT_EQ(catalogue.world[2].level[1].sceneName, "C");
    // Later calls hand out the same object, so references to the catalogue stay good within the
    // run.
    EXPECT_EQ(&LevelsManager::instance(), &catalogue);
    EXPECT_TRUE(Log::lines().empty());
}

TEST_F(LevelsTest, CountsListsAndListNumbers) {
    UseCatalogue();
    // The counts differ in what they include. The number of worlds and the number of levels of a
    // world count the placeholder (1 + 2 worlds, 1 + 2 levels in World 1), while the number of
    // levels counts only the real ones: A, B and C.
    EXPECT_EQ(Levels::GetNumberOfWorlds(), 3);
    EXPECT_EQ(Levels::GetNumberOfLevels(), 3);
    EXPECT_EQ(Levels::GetNumberOfLevelsOfWorld(1), 3);
    EXPECT_EQ(Levels::GetNumberOfLevelsOfWorld(2), 2);
    EXPECT_EQ(Levels::GetListOfWorlds(), (std::vector<std::string>{"Select a world", "World 1", "World 2"}));
    // List numbers run on across the worlds, so World 2 - Level 1 is number 3. Entry 0 is the
    // prompt of a selection list and has no scene.
    EXPECT_EQ(Levels::GetListOfLevelIdentifications(),
              (std::vector<std::string>{"Select a level", "World 1 - Level 1", "World 1 - Level 2", "World 2 - Level 1"}));
    EXPECT_EQ(Levels::GetSceneNameOfNumberOfList(3), "C");
    EXPECT_EQ(Levels::GetSceneNameOfNumberOfList(0), "");
    EXPECT_EQ(Levels::GetLevelIdentificationOfNumberOfList(0), "Select a level");
    EXPECT_EQ(Levels::GetLevelIdentificationOfNumberOfList(3), "World 2 - Level 1");
    EXPECT_TRUE(Log::lines().empty());
}

// The smallest catalogue has numbers 0 to 3, so -1 and 4 are the nearest values outside. Both give
// empty text, but only 4 is logged.
TEST_F(LevelsTest, ANumberOutsideTheListIsEmptyTextAndOnlyTooLargeOnesAreReported) {
    UseCatalogue();
    EXPECT_EQ(Levels::GetLevelIdentificationOfNumberOfList(-1), "");
    EXPECT_TRUE(Log::lines().empty());
    EXPECT_EQ(Levels::GetLevelIdentificationOfNumberOfList(4), "");
    ASSERT_EQ(Log::lines().size(), 1u);
    EXPECT_EQ(Log::lines()[0].text,
              "Error: Some script is trying to access to a level that does not exist. Please reset the saved data or add the level that was "
              "recently deleted from the Levels Manager.");
}

TEST_F(LevelsTest, ScenesAndIdentificationsConvertBothWays) {
    // Scene "B" belongs to two levels, so going from scene to level is ambiguous while going from
    // level to scene is not.
    UseCatalogue(R"({"world": [{"level": [{"sceneName": "A"}, {"sceneName": "B"}]}, {"level": [{"sceneName": "C"}, {"sceneName": "B"}]}]})");
    // The text is put together from the numbers as they are, without a range check.
    EXPECT_EQ(Levels::ConvertToLevelIdentification(12, -3), "World 12 - Level -3");
    EXPECT_EQ(Levels::SceneNameToWorldNumber("C"), 2);
    EXPECT_EQ(Levels::GetLevelNumberOfSceneName("B"), 2);  // the first match in scan order
    EXPECT_EQ(Levels::GetLevelIdentificationOfSceneName("B"), "World 1 - Level 2");
    EXPECT_EQ(Levels::SceneNameToWorldNumber("Menu"), 0);
    EXPECT_EQ(Levels::GetLevelIdentificationOfSceneName("Menu"), "");
    EXPECT_EQ(Levels::GetSceneNameOfLevelIdentification("World 2 - Level 2"), "B");
    EXPECT_EQ(Levels::LevelIdentificationToWorldNumber("World 2 - Level 1"), 2);
    // The given text is compared with identifications built from the catalogue, so a leading zero
    // or a different case finds no level, and 0 is the answer for that.
    EXPECT_EQ(Levels::LevelIdentificationToWorldNumber("World 2 - Level 01"), 0);  // built, never parsed
    EXPECT_EQ(Levels::LevelIdentificationToWorldNumber("world 2 - level 1"), 0);

    // A scene outside the catalogue has no identification, which is how a menu is told from a
    // level.
    OpenScene("Menu");
    EXPECT_EQ(Levels::GetLevelIdentificationOfCurrentScene(), "");
    OpenScene("C");
    EXPECT_EQ(Levels::GetLevelIdentificationOfCurrentScene(), "World 2 - Level 1");
}

TEST_F(LevelsTest, TheNextLevelIsTheFirstNotCleared) {
    UseCatalogue();
    EXPECT_EQ(Levels::GetLevelIdentificationOfNextLevel(), "World 1 - Level 1");
    EXPECT_EQ(Levels::GetCurrentWorldNumber(), 1);

    // Clearing a later level leaves the gap before it as the next level; the search does not go on
    // from the last one cleared.
    Levels::SetLevelCleared("World 1 - Level 2", true);
    EXPECT_EQ(Levels::GetLevelIdentificationOfNextLevel(), "World 1 - Level 1");

    Levels::SetLevelCleared("World 1 - Level 1", true);
    EXPECT_EQ(Levels::GetLevelIdentificationOfNextLevel(), "World 2 - Level 1");
    EXPECT_EQ(Levels::GetSceneNameOfNextLevel(), "C");
    EXPECT_EQ(Levels::GetCurrentWorldNumber(), 2);
    EXPECT_EQ(Levels::GetNumberOfLevelsClearedOfWorld(1), 2);
    EXPECT_EQ(Levels::GetTotalOfLevelsCleared(), 2);

    // With nothing left to clear, the next level is empty text and the current world is 0, the
    // placeholder's index.
    Levels::SetLevelCleared("World 2 - Level 1", true);
    EXPECT_EQ(Levels::GetLevelIdentificationOfNextLevel(), "");
    EXPECT_EQ(Levels::GetSceneNameOfNextLevel(), "");
    EXPECT_EQ(Levels::GetCurrentWorldNumber(), 0);

    // The saved state is not checked against the catalogue: an unknown level reads as not cleared,
    // yet can be marked and read back.
    EXPECT_FALSE(Levels::IsLevelCleared("World 9 - Level 9"));
    Levels::SetLevelCleared("World 9 - Level 9", true);
    EXPECT_TRUE(Levels::IsLevelCleared("World 9 - Level 9"));
    // A cleared level is the number 1 in the secure store, with the identification itself as the
    // key.
    EXPECT_EQ(TarnSecureData::GetInt("World 1 - Level 1"), 1);
}

TEST_F(LevelsTest, TheEmptyIdentificationIsNoLevelAndNeverReachesTheStore) {
    UseCatalogue(R"({"world": [{"level": [{"sceneName": ""}]}]})");
    // The count is taken after the catalogue is written and compared after the call, so a stray
    // entry would show.
    const size_t entriesBefore = KeyValueStore::Entries().size();
    Levels::SetLevelCleared("", true);
    EXPECT_EQ(KeyValueStore::Entries().size(), entriesBefore);
    // Plants a set value under the empty key directly, so the next check passes only if
    // IsLevelCleared refuses the key without trusting the store.
    TarnSecureData::SetInt("", 1);
    EXPECT_FALSE(Levels::IsLevelCleared(""));
    EXPECT_EQ(Levels::GetSceneNameOfLevelIdentification(""), "");
    EXPECT_EQ(Levels::LevelIdentificationToWorldNumber(""), 0);
    // A level without a scene is not the level of a scene without a name.
    EXPECT_EQ(Levels::SceneNameToWorldNumber(""), 0);
}

TEST_F(LevelsTest, LevelsThatStartUnlockedAreClearedOnceAndSurviveResets) {
    UseCatalogue(R"({"world": [
        {"level": [{"sceneName": "A", "startUnlocked": true}, {"sceneName": "B"}]},
        {"level": [{"sceneName": "C"}, {"sceneName": "D"}]}
    ]})");
    // This first use saves A as cleared and records in the key-value store that the marking has
    // been done.
    EXPECT_TRUE(Levels::IsLevelCleared("World 1 - Level 1"));
    EXPECT_EQ(KeyValueStore::GetInt("levelsInitializedLikeCleared"), 1);
    EXPECT_EQ(Levels::GetLevelIdentificationOfNextLevel(), "World 1 - Level 2");

    for (const char* level : {"World 1 - Level 2", "World 2 - Level 1", "World 2 - Level 2"}) Levels::SetLevelCleared(level, true);
    // Takes back World 2 alone; the levels of World 1 keep their state.
    Levels::DisableAllLevelsClearedOfAWorld(2);
    EXPECT_TRUE(Levels::IsLevelCleared("World 1 - Level 2"));
    EXPECT_FALSE(Levels::IsLevelCleared("World 2 - Level 1"));
    EXPECT_FALSE(Levels::IsLevelCleared("World 2 - Level 2"));

    // A reset of everything still leaves A cleared, because it starts unlocked, while B loses its
    // state.
    Levels::DisableAllLevelsCleared();
    EXPECT_TRUE(Levels::IsLevelCleared("World 1 - Level 1"));
    EXPECT_FALSE(Levels::IsLevelCleared("World 1 - Level 2"));

    // A later run, even with a catalogue that now starts B unlocked, marks nothing again.
    Levels::SetLevelCleared("World 1 - Level 1", false);
    // The store outlives the run but the catalogue is read anew. The recorded marking keeps both
    // levels uncleared although both now start unlocked, so a level locked again by hand stays
    // locked.
    StartNextRun();
    UseCatalogue(R"({"world": [{"level": [{"sceneName": "A", "startUnlocked": true}, {"sceneName": "B", "startUnlocked": true}]}]})");
    EXPECT_FALSE(Levels::IsLevelCleared("World 1 - Level 1"));
    EXPECT_FALSE(Levels::IsLevelCleared("World 1 - Level 2"));
}

TEST_F(LevelsTest, WorldsOutsideTheCatalogueAreReportedAndChangeNothing) {
    UseCatalogue();
    Levels::SetLevelCleared("World 1 - Level 1", true);
    EXPECT_EQ(Levels::GetNumberOfLevelsOfWorld(5), 0);
    EXPECT_EQ(Levels::GetNumberOfLevelsClearedOfWorld(-1), 0);
    // World 3 is the first number past the end, since the size of 3 includes the placeholder. Each
    // of the three calls logs one error.
    Levels::DisableAllLevelsClearedOfAWorld(3);
    EXPECT_EQ(Log::CountOf(platform::LogLevel::Error), 3u);
    EXPECT_TRUE(Log::Contains("there is no world 5 in the levels catalogue (worlds 1 to 2)"));
    EXPECT_TRUE(Levels::IsLevelCleared("World 1 - Level 1"));
}

TEST_F(LevelsTest, AMissingOrBadCatalogueIsOneErrorAndAnEmptyCatalogue) {
    // No file was written here. The catalogue falls back to the lone placeholder world, and the
    // failed read is not tried again, so three calls leave one error.
    EXPECT_EQ(Levels::GetNumberOfWorlds(), 1);
    EXPECT_EQ(Levels::GetNumberOfLevels(), 0);
    EXPECT_EQ(Levels::GetLevelIdentificationOfNextLevel(), "");
    ASSERT_EQ(Log::lines().size(), 1u);
    EXPECT_NE(Log::lines()[0].text.find("Data/LevelsManager.json: cannot be read"), std::string::npos);
    // The start-unlocked marking is not recorded as done without a catalogue, so a later run with
    // a good one can still carry it out.
    EXPECT_FALSE(KeyValueStore::HasKey("levelsInitializedLikeCleared"));

    StartNextRun();
    Log::Clear();
    // One field of the wrong type discards the whole catalogue. The indexes in the message are
    // those of the file, without placeholders: world[0].level[0] is World 1 - Level 1.
    UseCatalogue(R"({"world": [{"level": [{"sceneName": 7}]}]})");
    EXPECT_EQ(Levels::GetNumberOfWorlds(), 1);
    ASSERT_EQ(Log::lines().size(), 1u);
    EXPECT_NE(Log::lines()[0].text.find("LevelsManager.json, field 'world[0].level[0].sceneName': expected a text"), std::string::npos)
        << Log::lines()[0].text;
}

// Needs no fixture, as it parses JSON from memory and touches neither files nor the store. The
// context collects read failures, so it is checked before the values.
TEST(LevelListsTest, HoldersReadTheirIndex) {
    TarnLists::ListOfLevels level;
    TarnLists::ListOfWorlds world;
    platform::ReadContext context;
    platform::ReadField(platform::Json::parse(R"({"Index": 4})"), level, context);
    platform::ReadField(platform::Json::parse(R"({"Index": 2})"), world, context);
    EXPECT_FALSE(context.failed());
    EXPECT_EQ(level.Index, 4);
    EXPECT_EQ(world.Index, 2);
}

} // namespace
