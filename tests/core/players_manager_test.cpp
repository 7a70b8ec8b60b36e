/*
 * Checks how the character roster is loaded from Data/PlayersManager.json and how bad input is
 * reported. A test writes the file, leaves it out or points at the shipped data folder, and then
 * asks PlayersManager::instance() for the result. The first call to instance() does the loading,
 * so the data has to be in place before it. Loading problems end up as log lines, which the tests
 * count.
 */
#include <gtest/gtest.h>

#include "core/list_of_players.h"
#include "core/players_manager.h"
#include "platform/core/data_folder.h"
#include "platform/core/log.h"
#include "support/saved_data_test.h"

namespace {

using platform::Log;

class PlayersManagerTest : public testing_support::SavedDataTest {};

TEST_F(PlayersManagerTest, AnEmptyRosterUntilLoadedThenTheFileOnce) {
    const PlayersManager constructed;
    EXPECT_EQ(constructed.defaultPlayer, 0);
    EXPECT_TRUE(constructed.playerNames.empty());
    EXPECT_FALSE(constructed.IsInRoster(0));

    WriteData("Data/PlayersManager.json", R"({"defaultPlayer": 2, "playerNames": ["Ruby", "Moss", "Flint"]})");
    const PlayersManager& roster = PlayersManager::instance();
    EXPECT_EQ(roster.defaultPlayer, 2);
    EXPECT_EQ(roster.playerNames, (std::vector<std::string>{"Ruby", "Moss", "Flint"}));
    for (int index : {0, 1, 2}) EXPECT_TRUE(roster.IsInRoster(index));
    for (int index : {-1, 3}) EXPECT_FALSE(roster.IsInRoster(index));

    // The second write has to go unnoticed: instance() returns the same object with its three
    // names, so a change to the file does not reach a roster that is already loaded.
    WriteData("Data/PlayersManager.json", R"({"defaultPlayer": 0, "playerNames": []})");
    EXPECT_EQ(&PlayersManager::instance(), &roster);
    EXPECT_EQ(PlayersManager::instance().playerNames.size(), 3u);
    EXPECT_TRUE(Log::lines().empty());
}

TEST_F(PlayersManagerTest, ADefaultOutsideTheRosterIsReportedAndBecomesTheFirstCharacter) {
    // Three names give the valid indices 0 to 2, so 3 is the first value past the end.
    WriteData("Data/PlayersManager.json", R"({"defaultPlayer": 3, "playerNames": ["Ruby", "Moss", "Flint"]})");
    EXPECT_EQ(PlayersManager::instance().defaultPlayer, 0);
    ASSERT_EQ(Log::lines().size(), 1u);
    EXPECT_EQ(Log::lines()[0].level, platform::LogLevel::Warning);
    EXPECT_NE(Log::lines()[0].text.find("PlayersManager.json, field 'defaultPlayer': 3 is not a roster index (0 to 2)"), std::string::npos)
        << Log::lines()[0].text;
}

TEST_F(PlayersManagerTest, AMissingRosterIsOneError) {
    EXPECT_TRUE(PlayersManager::instance().playerNames.empty());
    // A repeated call must not try the file again, or the missing file would be logged twice.
    PlayersManager::instance();
    ASSERT_EQ(Log::lines().size(), 1u);
    EXPECT_NE(Log::lines()[0].text.find("Data/PlayersManager.json: cannot be read"), std::string::npos);
}

TEST_F(PlayersManagerTest, TheDemoRosterHasThreeCharacters) {
    platform::DataFolder::SetRoot(testing_support::ShippedDataFolder());
    EXPECT_EQ(PlayersManager::instance().playerNames.size(), 3u);
    EXPECT_TRUE(PlayersManager::instance().IsInRoster(PlayersManager::instance().defaultPlayer));
    EXPECT_TRUE(Log::lines().empty());
}

} // namespace
