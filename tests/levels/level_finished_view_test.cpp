#include <string>

#include <gtest/gtest.h>

#include "levels/load_next_level_button.h"
#include "persistence/level_score.h"
#include "persistence/level_times.h"
#include "persistence/saved_levels.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/scenes/scene_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_event_system.h"
#include "support/shipped_level_test.h"

namespace {

using platform::GameObject;
using platform::SceneManager;
using platform::Vector2;
using TarnSavedData::Levels;

/// Screen points (from the bottom left of a 1280x720 screen) of the level-finished view's buttons:
/// three on a cleared level, and the two that stay, moved together, on a level not cleared.
constexpr Vector2 nextLevelPoint{640.0f, 250.0f};
constexpr Vector2 levelsPoint{640.0f, 156.0f};
constexpr Vector2 playAgainWhenNotClearedPoint{640.0f, 297.0f};
constexpr Vector2 levelsWhenNotClearedPoint{640.0f, 203.0f};

/// The game's own levels, with the level-finished view shown at once.
class LevelFinishedViewTest : public testing_support::ShippedLevelTest {
protected:
    /// Loads the level, clears it when asked, and shows its level-finished view.
    void FinishLevel(const std::string& sceneName, bool cleared) {
        // A fatal assertion leaves only this method, not the test that called it.
        ASSERT_TRUE(SceneManager::LoadScene(sceneName));
        // The identification comes from the active scene, so the load has to come first: with
        // "World2-Level1" open it is "World 2 - Level 1".
        if (cleared) Levels::SetLevelCleared(Levels::GetLevelIdentificationOfCurrentScene(), true);
        RunFrames(1);
        // A level drawn as a map holds its canvas on the object layer "UI".
        view = GameObject::Find("Canvas");
        // World2-Level3 is such a map: its buttons are found under "UI/Canvas".
        if (!view) view = GameObject::Find("UI/Canvas");
        ASSERT_TRUE(view);
        // The view starts inactive and GameObject::Find returns null for it then, so it is reached
        // as a child of the active canvas instead.
        view = &view->transform().Find("LevelFinished")->gameObject();
        view->SetActive(true);
        // Gives the newly active buttons some frames to hide or switch themselves off before a
        // test looks at them or taps.
        RunFrames(10);
    }

    // Both phases carry the same pointer id and point, so they form one complete press and release
    // on a single button. No frame runs in between.
    void Tap(Vector2 at) {
        events->Process({{1, at, platform::PointerState::Phase::Began}});
        events->Process({{1, at, platform::PointerState::Phase::Ended}});
    }

    // Returns false when the view still exists after `limit` frames, so a load that never happens
    // fails the test instead of hanging it.
    bool RunUntilReplaced(int limit = 120) {
        for (int frame = 0; frame < limit && view; ++frame) RunFrames(1);
        return !view;
    }

    // A handle rather than a pointer, because the view dies with its scene and the handle then
    // tests false.
    platform::Handle<GameObject> view;
};

TEST_F(LevelFinishedViewTest, PlayAgainReloadsTheLevel) {
    FinishLevel("World1-Level1", false);
    ASSERT_TRUE(GameObject::Find("Canvas/LevelFinished/Buttons/PlayAgain"));
    Tap(playAgainWhenNotClearedPoint);
    ASSERT_TRUE(RunUntilReplaced());
    EXPECT_EQ(SceneManager::activeSceneName(), "World1-Level1");
    EXPECT_EQ(GameObject::Find("Canvas/LevelFinished"), nullptr);  // a fresh level, its view hidden again
    EXPECT_NE(GameObject::Find("Player"), nullptr);
    EXPECT_EQ(platform::Log::CountOf(platform::LogLevel::Error), 0u) << (platform::Log::lines().empty() ? "" : platform::Log::lines().front().text);
}

TEST_F(LevelFinishedViewTest, NextLevelIsHiddenOnALostLevelAndLeavesNoGap) {
    FinishLevel("World1-Level1", false);
    EXPECT_EQ(GameObject::Find("Canvas/LevelFinished/Buttons/NextLevel"), nullptr);
    Tap(levelsWhenNotClearedPoint);
    ASSERT_TRUE(RunUntilReplaced()) << "Levels moved up under Play again";
    EXPECT_EQ(SceneManager::activeSceneName(), "LevelSelection-World1");
}

TEST_F(LevelFinishedViewTest, NextLevelLoadsTheSecondLevelOnceTheFirstIsCleared) {
    FinishLevel("World1-Level1", true);
    GameObject* next = GameObject::Find("Canvas/LevelFinished/Buttons/NextLevel");
    ASSERT_TRUE(next);
    EXPECT_TRUE(next->GetComponent<platform::Button>()->interactable());
    Tap(nextLevelPoint);
    ASSERT_TRUE(RunUntilReplaced());
    EXPECT_EQ(SceneManager::activeSceneName(), "World1-Level2");
    EXPECT_EQ(platform::Log::CountOf(platform::LogLevel::Error), 0u) << (platform::Log::lines().empty() ? "" : platform::Log::lines().front().text);
}

TEST_F(LevelFinishedViewTest, NextLevelAfterTheLastLevelOpensTheEndingWithTheTotals) {
    using TarnSavedData::LevelTimes;
    for (const char* level : {"World 1 - Level 1", "World 1 - Level 2", "World 1 - Level 3", "World 2 - Level 1", "World 2 - Level 2"})
        Levels::SetLevelCleared(level, true);
    TarnSavedData::Scores::Score::SetBestScoreOfLevel(0, "World 1 - Level 1", 12);
    TarnSavedData::Scores::Score::SetBestScoreOfLevel(0, "World 2 - Level 2", 5);
    TarnSavedData::Scores::Score::SetBestScoreOfLevel(1, "World 2 - Level 2", 4);
    LevelTimes::RecordWinningTime("World 1 - Level 1", 40.5f);
    for (float seconds : {50.0f, 30.0f, 45.0f}) LevelTimes::RecordWinningTime("World 2 - Level 3", seconds);
    EXPECT_FLOAT_EQ(LevelTimes::GetBestTime("World 2 - Level 3"), 30.0f) << "the shortest winning time is kept";

    FinishLevel("World2-Level3", true);
    GameObject* next = GameObject::Find("UI/Canvas/LevelFinished/Buttons/NextLevel");
    ASSERT_TRUE(next);
    RunFrames(30);
    EXPECT_TRUE(next->GetComponent<platform::Button>()->interactable());
    Tap(nextLevelPoint);
    ASSERT_TRUE(RunUntilReplaced());
    EXPECT_EQ(SceneManager::activeSceneName(), "Ending");
    GameObject* totals = GameObject::Find("Canvas/Totals");
    ASSERT_TRUE(totals);
    EXPECT_EQ(totals->GetComponent<platform::Text>()->text, "Levels cleared 6 of 6\nCoins 17\nGems 4\nTime 01:10");
    EXPECT_EQ(platform::Log::CountOf(platform::LogLevel::Error), 0u) << (platform::Log::lines().empty() ? "" : platform::Log::lines().front().text);
}

// Lost, or won with no level after it, the view still leads on: Levels opens the level selection
// of the level's own world.
TEST_F(LevelFinishedViewTest, LevelsOpensItsWorldsLevelSelectionFromALostLevelAndFromTheLastOne) {
    for (const char* level : {"World 1 - Level 1", "World 1 - Level 2", "World 1 - Level 3", "World 2 - Level 1", "World 2 - Level 2"})
        Levels::SetLevelCleared(level, true);
    struct Case {
        const char* scene;
        bool cleared;
        const char* levelSelection;
    };
    for (const Case& level : {Case{"World1-Level2", false, "LevelSelection-World1"}, Case{"World2-Level3", true, "LevelSelection-World2"}}) {
        SCOPED_TRACE(level.scene);
        // Stores the handle to the new scene's view, so each round waits for its own level to go.
        FinishLevel(level.scene, level.cleared);
        Tap(levelsPoint);
        ASSERT_TRUE(RunUntilReplaced());
        EXPECT_EQ(SceneManager::activeSceneName(), level.levelSelection);
    }
    EXPECT_EQ(platform::Log::CountOf(platform::LogLevel::Error), 0u) << (platform::Log::lines().empty() ? "" : platform::Log::lines().front().text);
}

TEST_F(LevelFinishedViewTest, NextLevelOfAClearedLevelWithOthersStillToWinIsTheFirstOfThose) {
    // World 2 - Level 1 is the one left out. It lies before the level finished below, so the
    // search for the next level has to begin at the start of the list.
    for (const char* level : {"World 1 - Level 1", "World 1 - Level 2", "World 1 - Level 3", "World 2 - Level 2"}) Levels::SetLevelCleared(level, true);
    FinishLevel("World2-Level3", true);
    Tap(nextLevelPoint);
    ASSERT_TRUE(RunUntilReplaced());
    EXPECT_EQ(SceneManager::activeSceneName(), "World2-Level1") << "not the ending while a level is left";
}

// The next level crosses from one world to another. The map keeps its player under "Actors", not
// at the top as World1-Level1 does.
TEST_F(LevelFinishedViewTest, NextLevelAfterTheLastOfWorld1IsTheMapOfWorld2) {
    Levels::SetLevelCleared("World 1 - Level 1", true);
    Levels::SetLevelCleared("World 1 - Level 2", true);
    FinishLevel("World1-Level3", true);
    Tap(nextLevelPoint);
    ASSERT_TRUE(RunUntilReplaced());
    EXPECT_EQ(SceneManager::activeSceneName(), "World2-Level1");
    EXPECT_EQ(Levels::GetLevelIdentificationOfCurrentScene(), "World 2 - Level 1");
    EXPECT_NE(GameObject::Find("Actors/Player"), nullptr);
    EXPECT_EQ(platform::Log::CountOf(platform::LogLevel::Error), 0u) << (platform::Log::lines().empty() ? "" : platform::Log::lines().front().text);
}

} // namespace
