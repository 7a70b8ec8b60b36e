#include <gtest/gtest.h>

#include "catalogues/score_types_manager.h"
#include "platform/core/data_folder.h"
#include "platform/core/log.h"
#include "scores/list_of_scores.h"
#include "support/saved_data_test.h"

namespace {

using platform::Log;

class ScoreTypesManagerTest : public testing_support::SavedDataTest {};

TEST_F(ScoreTypesManagerTest, ConstructionDefaultsAndTheOrderOfTheSixValues) {
    EXPECT_TRUE(ScoreTypesManager().ScoresData.empty());
    const ScoresData blank;
    EXPECT_TRUE(blank.scoreName.empty());
    EXPECT_FALSE(blank.accumulative || blank.accumulateOnlyIfWin || blank.saveBestByLevel || blank.saveBestOnlyIfWin);
    EXPECT_EQ(blank.defaultValue, 0.0f);

    // The four flags alternate, so exchanging two neighbouring constructor arguments makes a check
    // below fail.
    const ScoresData gems("Gems", true, false, true, false, 5.0f);
    EXPECT_EQ(gems.scoreName, "Gems");
    EXPECT_TRUE(gems.accumulative);
    EXPECT_FALSE(gems.accumulateOnlyIfWin);
    EXPECT_TRUE(gems.saveBestByLevel);
    EXPECT_FALSE(gems.saveBestOnlyIfWin);
    EXPECT_EQ(gems.defaultValue, 5.0f);
}

TEST_F(ScoreTypesManagerTest, LoadsOnFirstUseOnly) {
    WriteData("Data/ScoreTypesManager.json", R"({"ScoresData": [{"scoreName": "Coins", "accumulative": true, "defaultValue": 10}, {"scoreName": "Time"}]})");
    const ScoreTypesManager& catalogue = ScoreTypesManager::instance();
    ASSERT_EQ(catalogue.ScoresData.size(), 2u);
    EXPECT_EQ(catalogue.ScoresData[0].defaultValue, 10.0f);
    EXPECT_FALSE(catalogue.ScoresData[1].accumulative);

    // The new document lists no types, so a size that is still 2 shows the file was not read
    // again.
    WriteData("Data/ScoreTypesManager.json", R"({"ScoresData": []})");
    EXPECT_EQ(&ScoreTypesManager::instance(), &catalogue);
    EXPECT_EQ(ScoreTypesManager::instance().ScoresData.size(), 2u);
    EXPECT_TRUE(Log::lines().empty());
}

TEST_F(ScoreTypesManagerTest, AnUnknownFieldIsOneErrorNamingFileAndField) {
    WriteData("Data/ScoreTypesManager.json", R"({"ScoresData": [{"scoreName": "Coins", "saveBest": true}]})");
    // One unknown field costs the whole list: "Coins" is valid by itself, yet it is not kept.
    EXPECT_TRUE(ScoreTypesManager::instance().ScoresData.empty());
    ASSERT_EQ(Log::lines().size(), 1u);
    EXPECT_NE(Log::lines()[0].text.find("ScoreTypesManager.json, field 'ScoresData[0].saveBest': unknown field"), std::string::npos)
        << Log::lines()[0].text;
}

TEST_F(ScoreTypesManagerTest, TheDemoHasCoinsThatAccumulateGemsAndTime) {
    // The root must change before instance() is called, as that call does the loading.
    platform::DataFolder::SetRoot(testing_support::ShippedDataFolder());
    const auto& types = ScoreTypesManager::instance().ScoresData;
    ASSERT_EQ(types.size(), 3u);
    EXPECT_EQ(types[0].scoreName, "Coins");
    EXPECT_TRUE(types[0].accumulative);
    EXPECT_FALSE(types[0].accumulateOnlyIfWin);
    EXPECT_EQ(types[1].scoreName, "Gems");
    EXPECT_EQ(types[2].scoreName, "Time");
    EXPECT_FALSE(types[2].accumulative);
    EXPECT_TRUE(Log::lines().empty());
}

} // namespace
