#include <gtest/gtest.h>

#include "core/movement_holds.h"
#include "core/player_horizontal_movement.h"
#include "core/player_states.h"
#include "flow/button_finish_the_game.h"
#include "flow/game_over_manager.h"
#include "flow/pause_button.h"
#include "flow/win_level.h"
#include "flow/win_with_score.h"
#include "motion/time_scale_effect.h"
#include "persistence/accumulated_score.h"
#include "persistence/level_score.h"
#include "persistence/save_points.h"
#include "persistence/saved_levels.h"
#include "platform/audio/audio_module.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/physics_world.h"
#include "support/level_test.h"

namespace {

using TarnEnumerations::PlayerStatesEnum;
using TarnSavedData::Levels;
using TarnSavedData::SavePoints;
using TarnSavedData::Scores::Accumulated;
using TarnSavedData::Scores::Score;

// Best scores and the cleared flag are stored under this level name. Scenes go by different names,
// such as "Level2" for the level that follows.
constexpr const char* firstLevel = "World 1 - Level 1";
constexpr int coins = 0;  // best and total kept only on a win
constexpr int gems = 1;   // best kept while playing

class GameOverManagerTest : public testing_support::LevelTest {
protected:
    GameOverManagerTest() : manager(AddGameOverManager()), view(AddObject("LevelFinished")), continueWindow(AddObject("Continue")) {
        // Both windows start hidden, so one that is found active later was opened during the test.
        view.SetActive(false);
        continueWindow.SetActive(false);
        manager.uIOfLevelFinished = &view;
        manager.uIConfirmContinue = &continueWindow;
        manager.delayToShowLevelFinished = 0.5f;
    }

    GameOverManager& manager;
    platform::GameObject& view;
    platform::GameObject& continueWindow;
};

TEST_F(GameOverManagerTest, ALevelStartsWithItsScoresAtZero) {
    Score::SetScoreOfLevel(coins, 5.0f);
    // Adding another manager stands for the start of a level. The fixture's own manager was
    // created before the score was set to 5, so the reset to zero has to come from this one.
    AddGameOverManager();
    EXPECT_FLOAT_EQ(Score::GetScoreOfLevel(coins), 0.0f);
}

TEST_F(GameOverManagerTest, ALossShowsTheViewAfterItsDelay) {
    manager.FinishTheGame("lose", true);
    EXPECT_TRUE(State(PlayerStatesEnum::PlayerLoseLevel));
    EXPECT_TRUE(manager.finishLevel) << "no save point: the continue window is not offered";
    // The delay is 0.5 s: 20 frames of 0.02 s make 0.4 s, still too early, and ten more make 0.6
    // s, which is past it.
    RunFrames(20, 0.02f);
    EXPECT_FALSE(view.activeSelf());
    RunFrames(10, 0.02f);
    EXPECT_TRUE(view.activeSelf());
    EXPECT_FALSE(continueWindow.activeSelf());
}

TEST_F(GameOverManagerTest, ALossAfterASavePointOffersToContinue) {
    engine->DestroyImmediate(manager.gameObject());
    auto& numbering = AddGameOverManager(2);
    numbering.uIConfirmContinue = &continueWindow;
    SavePoints::SetSavePoint(1);
    numbering.FinishTheGame("lose", true);
    RunFrames(1);
    EXPECT_TRUE(continueWindow.activeSelf());
    EXPECT_TRUE(State(PlayerStatesEnum::PlayerLoseLevel));
    EXPECT_FALSE(numbering.finishLevel);
}

TEST_F(GameOverManagerTest, AWinStoresTheOnlyIfWinScoresAndClearsTheLevel) {
    SavePoints::SetSavePoint(1);
    // Both scores beat their stored best, 7 against 3 for coins and 9 against 1 for gems. Only
    // coins are stored by a win, so the gems must stay at 1 and show that the win does not write
    // every score.
    Score::SetBestScoreOfLevel(coins, firstLevel, 3.0f);
    Score::SetBestScoreOfLevel(gems, firstLevel, 1.0f);
    Score::SetScoreOfLevel(coins, 7.0f);
    Score::SetScoreOfLevel(gems, 9.0f);
    manager.FinishTheGame("win", false);

    EXPECT_FLOAT_EQ(Score::GetBestScoreOfLevel(coins, firstLevel), 7.0f);
    EXPECT_FLOAT_EQ(Score::GetBestScoreOfLevel(gems, firstLevel), 1.0f) << "kept while playing, not by the win";
    EXPECT_FLOAT_EQ(Accumulated::GetAccumulated(coins), 7.0f);
    EXPECT_TRUE(Levels::IsLevelCleared(firstLevel));
    EXPECT_EQ(Levels::GetSceneNameOfNextLevel(), "Level2");
    EXPECT_FALSE(SavePoints::ExistSavePoint());
    EXPECT_TRUE(State(PlayerStatesEnum::PlayerWinLevel));

    // The total is added to and not replaced, so a win handled twice would turn 7 into 14. The
    // first outcome has to stand, whether a second win or a loss follows.
    manager.FinishTheGame("win", false);
    EXPECT_FLOAT_EQ(Accumulated::GetAccumulated(coins), 7.0f) << "a second win stores nothing twice";
    manager.FinishTheGame("lose", false);
    EXPECT_FALSE(State(PlayerStatesEnum::PlayerLoseLevel)) << "a loss after a win is ignored";
    RunFrames(30, 0.02f);
    EXPECT_TRUE(view.activeSelf());
}

TEST_F(GameOverManagerTest, AnEqualBestIsNotRewritten) {
    Score::SetBestScoreOfLevel(coins, firstLevel, 4.0f);
    Score::SetScoreOfLevel(coins, 4.0f);
    // This is the number of log lines before the win; the last check requires that the win adds
    // none.
    const size_t writes = platform::Log::count();
    manager.FinishTheGame("win", false);
    EXPECT_FLOAT_EQ(Score::GetBestScoreOfLevel(coins, firstLevel), 4.0f);
    EXPECT_EQ(platform::Log::count(), writes);
}

TEST_F(GameOverManagerTest, TheEndHoldsTheListedMovementsOfThePlayer) {
    AddPlayer();
    auto& frozen = player->AddComponent<PlayerHorizontalMovement>();
    manager.componentsOfPlayerToDisable = {"PlayerHorizontalMovement", "NothingOfThatName"};
    manager.FinishTheGame("lose", false);
    EXPECT_TRUE(MovementHolds::IsHeld(frozen));
}

TEST_F(GameOverManagerTest, TheGoalWinsWhenTheScoresAreThere) {
    auto& hint = AddObject("MoreCoins");
    hint.SetActive(false);
    auto& goal = AddObject("Goal").AddComponent<WinLevel>();
    goal.needScoreToWin = true;
    goal.objToActivateIfDontHaveScores = &hint;
    // The three lists run in parallel, and entry 0 of each describes one condition: the score
    // `coins` must be at least 5.
    goal.dataTypeSeleced = {1};
    goal.indexOfScoreselected = {coins};
    goal.minimumScore = {5};

    // The same touch is tried with two tags. An enemy is ignored altogether, while the player,
    // still at zero coins, gets the hint but no win.
    goal.Touched("Enemy", WinLevel::ActivatorOfAction::OnTriggerEnter2D);
    EXPECT_FALSE(hint.activeSelf());
    goal.Touched("Player", WinLevel::ActivatorOfAction::OnTriggerEnter2D);
    EXPECT_TRUE(hint.activeSelf());
    EXPECT_FALSE(manager.finishLevel);
    // 80 frames of 0.02 s are 1.6 s, just short of the hint's 1.7 s; ten more bring it to 1.8 s.
    RunFrames(80, 0.02f);
    EXPECT_TRUE(hint.activeSelf());
    RunFrames(10, 0.02f);
    EXPECT_FALSE(hint.activeSelf()) << "the hint shows for 1.7 s";

    // Exactly 5 is enough, so the minimum is inclusive. The touch comes from a mount this time,
    // which counts as the player does.
    Score::SetScoreOfLevel(coins, 5.0f);
    goal.Touched("Mount", WinLevel::ActivatorOfAction::OnTriggerEnter2D);
    EXPECT_TRUE(manager.finishLevel);
    EXPECT_TRUE(Levels::IsLevelCleared(firstLevel));
}

TEST_F(GameOverManagerTest, WinningByScoreTestsOnceAfterAScoreRefresh) {
    AddObject("ScoreWin").AddComponent<WinWithScore>();
    RunFrames(1);
    EXPECT_FALSE(manager.finishLevel);
    // The static flag asks for a test of the win conditions. Without it the frame above changed
    // nothing, and the component clears it after testing, so each request is answered once.
    WinWithScore::verificateIfWin = true;
    RunFrames(1);
    EXPECT_TRUE(manager.finishLevel) << "no condition: the first refresh wins";
    EXPECT_FALSE(WinWithScore::verificateIfWin);
}

TEST_F(GameOverManagerTest, AFinishButtonLosesAtOnceEvenWithASavePointAndUnpauses) {
    SavePoints::SetSavePoint(1);
    // The button is pressed in the worst situation: a save point exists, the continue window is
    // open and time stands still. It has to close the window and restart the clock itself.
    continueWindow.SetActive(true);
    platform::Time::SetTimeScale(0.0f);
    AddObject("Quit").AddComponent<ButtonFinishTheGame>().FinishTheGame();
    EXPECT_TRUE(manager.finishLevel);
    EXPECT_FALSE(continueWindow.activeSelf());
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.0f);
    // One ordinary frame is enough here, so this way of ending does not wait for the 0.5 s delay.
    RunFrames(1);
    EXPECT_TRUE(view.activeSelf());
}

TEST_F(GameOverManagerTest, WithoutAManagerTheButtonSaysSo) {
    // The manager has to be gone before the button searches for it, so it is destroyed at once.
    // The fixture's `manager` reference must not be used after this.
    engine->DestroyImmediate(manager.gameObject());
    AddObject("Quit").AddComponent<ButtonFinishTheGame>().FinishTheGame();
    EXPECT_TRUE(platform::Log::Contains("'Quit' found no GameOverManager"));
}

TEST_F(GameOverManagerTest, PauseStopsTimeAndSoundExceptTheExceptions) {
    engine->AddModule(platform::AudioModule::Open(false));
    auto& music = AddObject("Music").AddComponent<platform::AudioSource>();
    auto& click = AddObject("Click").AddComponent<platform::AudioSource>();
    auto& menu = AddObject("PauseMenu");
    menu.SetActive(false);
    auto& pause = AddObject("Pause").AddComponent<PauseButton>();
    pause.uIOfPause = &menu;
    pause.pauseAllAudioSources = true;
    // Sources listed here keep playing while the rest are paused, as a menu's click sound needs to
    // do.
    pause.audioExceptions = {&click};

    pause.PauseOrResume();
    EXPECT_TRUE(PauseButton::isPaused);
    EXPECT_TRUE(menu.activeSelf());
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 0.0f);
    EXPECT_TRUE(music.isPaused());
    EXPECT_FALSE(click.isPaused());
    // With a time scale of zero the game clock must not advance at all, so the comparison after
    // ten frames is exact.
    const double before = platform::Time::time();
    RunFrames(10);
    EXPECT_DOUBLE_EQ(platform::Time::time(), before);

    // The same call toggles: since the game is paused, it now resumes it and undoes each effect
    // checked above.
    pause.PauseOrResume();
    EXPECT_FALSE(PauseButton::isPaused);
    EXPECT_FALSE(menu.activeSelf());
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.0f);
    EXPECT_FALSE(music.isPaused());
}

// Paused inside a slow-motion zone, the game resumes at the zone's speed, its physics step too.
TEST_F(GameOverManagerTest, ResumingInsideSlowMotionGivesBackTheSlowTime) {
    platform::PhysicsWorld::Install(*engine);
    auto& zone = AddObject("SlowMotion");
    zone.AddComponent<platform::BoxCollider2D>().setIsTrigger(true);
    zone.AddComponent<TimeScaleEffect>().newTimeVelocity = 0.5f;
    AddPlayer();
    player->AddComponent<platform::BoxCollider2D>();
    RunFrames(3);
    ASSERT_FLOAT_EQ(platform::Time::timeScale(), 0.5f);
    auto& pause = AddObject("Pause").AddComponent<PauseButton>();
    pause.PauseOrResume();
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 0.0f);
    pause.PauseOrResume();
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 0.5f);
    EXPECT_FLOAT_EQ(platform::Time::fixedDeltaTime(), 0.01f);
    pause.PauseOrResume();
    PauseButton::ResumeGame();
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 0.5f) << "resumed from elsewhere, the same";
}

// Give up in the pause menu ends the level and leaves the game unpaused, its menu hidden;
// once the level-finished view (or the continue window) shows, the pause button does nothing.
TEST_F(GameOverManagerTest, GivingUpFromThePauseMenuUnpausesAndTheEndViewsCannotBePaused) {
    auto& menu = AddObject("PauseMenu");
    menu.SetActive(false);
    auto& pause = AddObject("Pause").AddComponent<PauseButton>();
    pause.uIOfPause = &menu;
    auto& giveUp = AddObject("GiveUp").AddComponent<ButtonFinishTheGame>();

    pause.PauseOrResume();
    ASSERT_TRUE(PauseButton::isPaused);
    giveUp.FinishTheGame();
    EXPECT_FALSE(PauseButton::isPaused);
    EXPECT_FALSE(menu.activeSelf());
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.0f);
    RunFrames(1);
    ASSERT_TRUE(view.activeSelf());

    // Each pass shows exactly one of the two windows, which proves that either of them blocks the
    // pause button without the other.
    for (platform::GameObject* shown : {&view, &continueWindow}) {
        view.SetActive(shown == &view);
        continueWindow.SetActive(shown == &continueWindow);
        pause.PauseOrResume();
        EXPECT_FALSE(PauseButton::isPaused) << shown->name;
        EXPECT_FALSE(menu.activeSelf()) << shown->name;
        EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.0f) << shown->name;
    }
    // Without them the next press pauses again.
    continueWindow.SetActive(false);
    // The last pass had already hidden the level-finished view, so no end window is left. Pausing
    // works again although the level is over, so it is the visible windows that block it and not
    // the finished level.
    pause.PauseOrResume();
    EXPECT_TRUE(PauseButton::isPaused);
    EXPECT_TRUE(menu.activeSelf());
}

} // namespace
