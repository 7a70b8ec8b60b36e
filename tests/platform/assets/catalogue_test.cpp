/*
 * Checks a catalogue that is read on first use, kept for one game and read afresh in the next. The
 * tests write JSON into a scratch folder, call Roster::instance() to load it, and use
 * StartNextGame to forget what was loaded. Listeners outlast that step and hear of the first good
 * load in each game until they are removed. A catalogue that finds problems in itself has them
 * logged before it corrects them.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/assets/assets.h"
#include "platform/assets/catalogue_definitions.h"
#include "platform/core/game_state.h"
#include "platform/core/log.h"
#include "support/engine_test.h"
#include "support/scratch_data_folder.h"

namespace {

using namespace platform;

/// A roster of names with a default that must name one of them.
class Roster : public Catalogue<Roster> {
public:
    static constexpr const char* assetName = "Data/Roster";

    int defaultName = 0;
    std::vector<std::string> names;

    static void Reflect(Reflection<Roster>& r) {
        PLATFORM_FIELD(r, defaultName);
        PLATFORM_FIELD(r, names);
    }

    // The sign is tested first because a negative number cast to size_t turns into a huge one.
    // With two names, 0 and 1 pass and 4 does not; with no names, even 0 is a problem.
    std::vector<std::string> ConfigurationProblems() const {
        if (defaultName >= 0 && static_cast<size_t>(defaultName) < names.size()) return {};
        return {"field 'defaultName': " + std::to_string(defaultName) + " names nobody"};
    }
    // Has to run after the problems are collected, or the warning could no longer quote the number
    // the file held.
    void CorrectConfiguration() {
        if (!ConfigurationProblems().empty()) defaultName = 0;
    }
};

class CatalogueTest : public testing_support::EngineTest {
protected:
    // The loaded catalogue is game state, not a member of the fixture, so it must be dropped here
    // to keep it from the next test.
    ~CatalogueTest() override { GameState::Reset(); }

    /// What the next game sees: the files as they are now, nothing loaded.
    static void StartNextGame() {
        // Both stores must go: a kept JSON document would bring back the old text, and kept game
        // state would leave the catalogue loaded.
        Assets::ClearCache();
        GameState::Reset();
    }

    testing_support::ScratchDataFolder folder;
};

TEST_F(CatalogueTest, IsReadOnceAGameAndAfreshInTheNext) {
    folder.Write("Data/Roster.json", R"({"names": ["Ruby", "Moss"]})");
    const Roster& roster = Roster::instance();
    EXPECT_TRUE(Roster::loaded());
    EXPECT_EQ(&Roster::instance(), &roster);
    EXPECT_EQ(roster.names.size(), 2u);

    folder.Write("Data/Roster.json", R"({"names": ["Ruby", "Moss", "Flint"]})");
    // The file now has three names, but the catalogue still holds the two it read first.
    EXPECT_EQ(Roster::instance().names.size(), 2u) << "kept for the game";
    StartNextGame();
    EXPECT_FALSE(Roster::loaded());
    EXPECT_EQ(Roster::instance().names.size(), 3u);
}

TEST_F(CatalogueTest, FirstLoadOfEveryGameIsAnnouncedOnceAndNeverForABadFile) {
    folder.Write("Data/Roster.json", R"({"names": ["Ruby"]})");
    std::vector<size_t> announced;
    const auto early = Roster::WhenFirstLoaded([&](const Roster& roster) { announced.push_back(roster.names.size()); });
    Roster::instance();
    Roster::instance();
    EXPECT_EQ(announced, std::vector<size_t>{1});

    // Records ten times the size, so its calls can be told from the early listener's: one name
    // gives 1 from the first and 10 from this one.
    const auto late = Roster::WhenFirstLoaded([&](const Roster& roster) { announced.push_back(10 * roster.names.size()); });
    EXPECT_EQ(announced, (std::vector<size_t>{1, 10})) << "a late listener hears at once";

    folder.Write("Data/Roster.json", R"({"names": ["Ruby", "Moss"]})");
    StartNextGame();
    Roster::instance();
    // The new file has two names, hence 2 and then 20, in the order of subscribing.
    EXPECT_EQ(announced, (std::vector<size_t>{1, 10, 2, 20})) << "every game's first load";

    Roster::StopListening(late);
    // A string where a list belongs makes the load fail. The early listener is still subscribed,
    // so an unchanged count shows that failure is not announced.
    folder.Write("Data/Roster.json", R"({"names": "Ruby"})");
    StartNextGame();
    EXPECT_TRUE(Roster::instance().names.empty());
    EXPECT_FALSE(Roster::loaded());
    EXPECT_EQ(announced.size(), 4u) << "a file that could not be read was never loaded";

    Roster::StopListening(early);
    folder.Write("Data/Roster.json", R"({"names": ["Ruby"]})");
    StartNextGame();
    Roster::instance();
    EXPECT_EQ(announced.size(), 4u) << "stopped listening";
}

TEST_F(CatalogueTest, ProblemsAreReportedThenCorrected) {
    folder.Write("Data/Roster.json", R"({"defaultName": 4, "names": ["Ruby", "Moss"]})");
    EXPECT_EQ(Roster::instance().defaultName, 0);
    ASSERT_EQ(Log::CountOf(LogLevel::Warning), 1u);
    // Quotes the 4 from the file, though defaultName is already 0 by now.
    EXPECT_TRUE(Log::Contains("Roster.json, field 'defaultName': 4 names nobody"));
}

} // namespace
