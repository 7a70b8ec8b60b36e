#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "flow/level_end_view.h"
#include "persistence/level_score.h"
#include "persistence/player_stats.h"
#include "persistence/saved_levels.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/scenes/scene_manager.h"
#include "platform/ui/text.h"
#include "support/shipped_level_test.h"

namespace {

using platform::GameObject;
using platform::Vector2;
using TarnSavedData::Levels;
using TarnSavedData::Player::PlayerStats;

/// Where the player is put in the shipped first level to end it: on the first spikes, at the goal.
constexpr Vector2 onTheSpikes{43.5f, 0.74f};
constexpr Vector2 atTheGoal{81.0f, 0.74f};
constexpr int gemsScoreType = 1;

/// The shipped first level, played for a moment and then ended by putting the player somewhere.
class LevelEndViewTest : public testing_support::ShippedLevelTest {
protected:
    // The lives are stored before the scene loads, so that the level begins with them. The frames
    // run here also count towards the time that a win shows.
    void StartLevel(int lives) {
        PlayerStats::SetTotalLives(lives);
        ASSERT_TRUE(platform::SceneManager::LoadScene("World1-Level1"));
        RunFrames(75);
    }

    /// Puts the player at `place` with one health left, and waits until the level-finished view shows.
    void EndLevelAt(Vector2 place) {
        // With one health left, the first hit of the spikes costs the life.
        PlayerStats::SetHealth(1.0f);
        GameObject::Find("Player")->transform().setPosition({place, 0.0f});
        RunFrames(90);
        ASSERT_NE(GameObject::Find("Canvas/LevelFinished"), nullptr) << "the view is not shown";
    }

    // The path must lead to an existing object with a Text component, as neither pointer is
    // checked.
    static std::string TextOf(const std::string& path) { return GameObject::Find(path)->GetComponent<platform::Text>()->text; }
    static std::string Title() { return TextOf("Canvas/LevelFinished/Title"); }
    static std::string Details() { return TextOf("Canvas/LevelFinished/Details"); }
};

// One way to end the level. `lives` is the number before the ending: 3 on the spikes reads as 2
// left, 2 as the singular "1 life left", and 1 is a game over.
struct Ending {
    const char* name;
    int lives;
    Vector2 place;
    const char* title;
    const char* details;
};

// GoogleTest finds this through the namespace of Ending and prints the name in place of the
// struct's bytes.
void PrintTo(const Ending& ending, std::ostream* out) { *out << ending.name; }

class LevelEndings : public LevelEndViewTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(LevelEndings, TheViewSaysHowTheLevelEnded) {
    StartLevel(GetParam().lives);
    EndLevelAt(GetParam().place);
    EXPECT_EQ(Title(), GetParam().title);
    EXPECT_EQ(Details(), GetParam().details);
    EXPECT_EQ(platform::Log::CountOf(platform::LogLevel::Error), 0u) << (platform::Log::lines().empty() ? "" : platform::Log::lines().front().text);
}

INSTANTIATE_TEST_SUITE_P(
    WonLostAndGameOver, LevelEndings,
    ::testing::Values(Ending{"Won", 3, atTheGoal, "Level finished", "Coins 0   best 0\nGems 0   best 0\nTime 00:01"},
                      Ending{"ALifeLost", 3, onTheSpikes, "Level lost", "2 lives left"},
                      Ending{"TheLastButOneLifeLost", 2, onTheSpikes, "Level lost", "1 life left"},
                      Ending{"TheLastLifeLost", 1, onTheSpikes, "Game over", "All lives lost.\nYou start again with 3 lives."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelEndViewTest, AWinListsTheScoresGatheredAndTheBestTheWinKept) {
    StartLevel(3);
    // No earlier best is stored, so the win makes these 2 gems the best as well.
    TarnSavedData::Scores::Score::SetScoreOfLevel(gemsScoreType, 2.0f);
    EndLevelAt(atTheGoal);
    EXPECT_EQ(Details(), "Coins 0   best 0\nGems 2   best 2\nTime 00:01");
}

// A win late in a second keeps the best time as the clock showed it, not rounded up to the next.
TEST_F(LevelEndViewTest, TheBestTimeOfAWinReadsAsTheTimeTheViewShows) {
    StartLevel(3);
    // At 60 frames a second this is half a second more than in the other wins, which brings the
    // clock late into its second.
    RunFrames(30);
    EndLevelAt(atTheGoal);
    EXPECT_EQ(Details(), "Coins 0   best 0\nGems 0   best 0\nTime 00:01");
    EXPECT_EQ(TextOf("Canvas/LevelFinished/Best Time"), "00:01");
}

// The combat level hands out coins and no gems: its win lists the coins only.
TEST_F(LevelEndViewTest, AWinListsOnlyTheScoresTheLevelHandsOut) {
    ASSERT_TRUE(platform::SceneManager::LoadScene("World1-Level3"));
    RunFrames(75);
    const GameObject* goal = GameObject::Find("Goal");
    ASSERT_TRUE(goal);
    GameObject::Find("Player")->transform().setPosition(goal->transform().position());
    RunFrames(90);
    ASSERT_NE(GameObject::Find("Canvas/LevelFinished"), nullptr) << "the view is not shown";
    const std::string details = TextOf("Canvas/LevelFinished/Details");
    EXPECT_EQ(details.find("Gems"), std::string::npos) << details;
    EXPECT_NE(details.find("Coins"), std::string::npos) << details;
    EXPECT_NE(details.find("Time 00:01"), std::string::npos) << details;
}

TEST_F(LevelEndViewTest, AGameOverSaysWhichClearedLevelsItCost) {
    // Two cleared levels add the middle line to the details; the game over in the table above has
    // none and lacks that line.
    Levels::SetLevelCleared("World 1 - Level 1", true);
    Levels::SetLevelCleared("World 1 - Level 2", true);
    StartLevel(1);
    EndLevelAt(onTheSpikes);
    EXPECT_EQ(Title(), "Game over");
    EXPECT_EQ(Details(), "All lives lost.\n2 cleared levels must be won again.\nYou start again with 3 lives.");
}

TEST_F(LevelEndViewTest, AScoreTypeNotInTheCatalogueIsAnErrorLineAndLeftOut) {
    StartLevel(3);
    auto& view = GameObject::Create("View").AddComponent<LevelEndView>();
    // Type 1 is the gems score and stays in the list; 9 is reported and taken out during the next
    // frame.
    view.scoresShown = {1, 9};
    RunFrames(1);
    ASSERT_EQ(platform::Log::CountOf(platform::LogLevel::Error), 1u) << platform::Log::lines().back().text;
    EXPECT_NE(platform::Log::lines().back().text.find("score type 9"), std::string::npos) << platform::Log::lines().back().text;
    EXPECT_EQ(view.scoresShown, std::vector<int>{1});
}

} // namespace
