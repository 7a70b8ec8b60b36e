/*
 * Checks how PlayerLifeManager turns the health stored in PlayerStats into lost lives, state
 * flags, deleted progress and the display. The tests configure the manager in the callback of
 * AddPlayer, write a health value, call RefreshLife and then read the stores and flags. Health,
 * lives, cleared levels and save points are static, so a test has to set the ones it depends on
 * before it acts. Two tests add a GameOverManager to follow a death or a win through to the end of
 * the level.
 */
#include <gtest/gtest.h>

#include "core/player_states.h"
#include "flow/game_over_manager.h"
#include "life/player_life_manager.h"
#include "persistence/player_stats.h"
#include "persistence/save_points.h"
#include "persistence/saved_levels.h"
#include "platform/core/log.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/level_test.h"

namespace {

using TarnEnumerations::PlayerStatesEnum;
using TarnSavedData::Levels;
using TarnSavedData::SavePoints;
using TarnSavedData::Player::PlayerStats;

// The level the tests play in: a win in it marks this name as cleared.
constexpr const char* firstLevel = "World 1 - Level 1";

class PlayerLifeManagerTest : public testing_support::LevelTest {};

// Settings and starting values of one refresh, followed by what must hold after it. In the table
// loseAll comes only together with loseOne, since losing the last life is also losing a life.
struct LossCase {
    const char* name;
    bool countLive0;
    bool countHealth0;
    int lives;
    float health;
    int livesAfter;
    bool loseOne;
    bool loseAll;
};

/// "health0" forgets cleared levels, "lives0" deletes the save point: which of them ran shows.
TEST_F(PlayerLifeManagerTest, LosingALifeOrAllLives) {
    // Without countLive0, life 1 is the last: losing it restores the default of 3 and raises both
    // flags. With it, going from 1 to 0 is an ordinary loss, and only a loss at 0 restores the
    // default. countHealth0 moves the limit for health in a similar way, so 0 is still alive and
    // -1 is not.
    const LossCase cases[] = {
        {"a life of three", false, false, 3, -1.0f, 2, true, false},
        {"the last life restores the default", false, false, 1, -1.0f, 3, true, true},
        {"a count of 0 is still a life", true, false, 1, -1.0f, 0, true, false},
        {"below 0 with count of 0 restores the default", true, false, 0, -1.0f, 3, true, true},
        {"health 0 is alive when counted", false, true, 3, 0.0f, 3, false, false},
        {"health -1 is a loss even when 0 counts", false, true, 3, -1.0f, 2, true, false},
        {"health left changes nothing", false, false, 3, 0.5f, 3, false, false},
    };
    for (const LossCase& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerStates::InicializeStates();
        // Both traces of progress are written anew in each pass, so that a missing one can only
        // have been deleted by this pass.
        Levels::SetLevelCleared(firstLevel, true);
        SavePoints::SetSavePoint(1);
        PlayerStats::SetTotalLives(c.lives);
        auto& life = AddPlayer([&](PlayerLifeManager& l) {
            l.countLive0 = c.countLive0;
            l.countHealth0 = c.countHealth0;
            l.deleteAllLevelsClearedWhenHealth0 = true;
            l.deleteSavePointsOfCurrentLevelWhenLives0 = true;
        });
        PlayerStats::SetHealth(c.health, true);
        life.RefreshLife();

        EXPECT_EQ(PlayerStats::GetTotalLives(), c.livesAfter);
        EXPECT_EQ(State(PlayerStatesEnum::PlayerLoseOneLive), c.loseOne);
        EXPECT_EQ(State(PlayerStatesEnum::PlayerLoseAllLives), c.loseAll);
        EXPECT_FLOAT_EQ(PlayerStats::GetHealth(), c.loseOne ? 3.0f : c.health);
        // The two groups of actions exclude each other. A loss with lives remaining forgets the
        // cleared levels and keeps the save point, while losing the last life does the reverse.
        EXPECT_EQ(!Levels::IsLevelCleared(firstLevel), c.loseOne && !c.loseAll) << "health0 actions";
        EXPECT_EQ(!SavePoints::ExistSavePoint(), c.loseAll) << "lives0 actions";
        engine->DestroyImmediate(*player);
    }
}

TEST_F(PlayerLifeManagerTest, ImmunityRefusesAKillingWriteUntilItsClockEnds) {
    AddPlayer([](PlayerLifeManager& l) { l.immunityTime = 0.5f; });
    PlayerStats::_immunityTimeActivated = true;
    // The killing value is dropped whole and not cut to some minimum, so health stays at 3. The
    // next write, to 1, leaves the player alive and goes through.
    PlayerStats::SetHealth(-1.0f);
    EXPECT_FLOAT_EQ(PlayerStats::GetHealth(), 3.0f);
    PlayerStats::SetHealth(1.0f);
    EXPECT_FLOAT_EQ(PlayerStats::GetHealth(), 1.0f) << "a wound is written during immunity";

    // The test raised only the flag in PlayerStats. The manager has to show it as a player state
    // in its first frame, and to lower both once immunityTime has run out.
    RunFrames(1);
    EXPECT_TRUE(State(PlayerStatesEnum::PlayerIsInImmunityTime));
    RunFrames(30);
    EXPECT_FALSE(PlayerStats::_immunityTimeActivated);
    EXPECT_FALSE(State(PlayerStatesEnum::PlayerIsInImmunityTime));
}

TEST_F(PlayerLifeManagerTest, KillFlagEndsTheLevelAsLostWithContinueOnlyWhenTheSavePointStays) {
    auto& manager = AddGameOverManager();
    auto& continueWindow = AddObject("Continue");
    continueWindow.SetActive(false);
    manager.uIConfirmContinue = &continueWindow;
    // None of the options that delete save points is set, so this one survives the death, and that
    // is what lets the continue window open.
    SavePoints::SetSavePoint(1);
    auto& life = AddPlayer([](PlayerLifeManager& l) { l.killPlayerWhenHealth0 = true; });

    PlayerStats::SetHealth(-1.0f, true);
    life.RefreshLife();
    RunFrames(1);
    EXPECT_TRUE(State(PlayerStatesEnum::PlayerLoseLevel));
    EXPECT_TRUE(continueWindow.activeSelf());
    EXPECT_FALSE(manager.finishLevel);
}

TEST_F(PlayerLifeManagerTest, AfterAWinNothingCostsALifeOrProgress) {
    auto& manager = AddGameOverManager();
    auto& life = AddPlayer([](PlayerLifeManager& l) {
        l.killPlayerWhenHealth0 = true;
        l.deleteAllLevelsClearedWhenHealth0 = true;
    });
    manager.FinishTheGame("win", false);
    // An assertion, because without a cleared level the later check that it is still cleared would
    // prove nothing.
    ASSERT_TRUE(Levels::IsLevelCleared(firstLevel));

    PlayerStats::SetHealth(-1.0f, true);
    life.RefreshLife();
    EXPECT_EQ(PlayerStats::GetTotalLives(), 3);
    EXPECT_FALSE(State(PlayerStatesEnum::PlayerLoseOneLive));
    EXPECT_TRUE(Levels::IsLevelCleared(firstLevel));
    EXPECT_FALSE(State(PlayerStatesEnum::PlayerLoseLevel));
}

TEST_F(PlayerLifeManagerTest, FillIsHealthOfTheHealthAtLevelStartAndLivesShowWithThePattern) {
    // Written before the player is added, because the manager takes the health it finds at its
    // start as the full bar. 0.75 then fills 0.75 / 1.5 = 0.5 of it, where measuring against 3
    // would give 0.25.
    PlayerStats::SetHealth(1.5f);
    auto& canvas = AddObject("Canvas");
    auto& fill = canvas.AddComponent<platform::Image>();
    auto& livesText = AddObject("Lives").AddComponent<platform::Text>();
    auto& life = AddPlayer([&](PlayerLifeManager& l) {
        l.useHealthFilling = true;
        l.healthFillerImage = &fill;
        l.showTotalLives = true;
        l.totalLivesText = &livesText;
        l.formatTotalLives = "0";
    });
    EXPECT_FLOAT_EQ(life.initialLife, 1.5f);
    EXPECT_FLOAT_EQ(fill.fillAmount, 1.0f);
    EXPECT_EQ(livesText.text, " 3");
    PlayerStats::SetHealth(0.75f);
    life.RefreshLife();
    EXPECT_FLOAT_EQ(fill.fillAmount, 0.5f);
}

TEST_F(PlayerLifeManagerTest, FullLifeAtLevelStartWhenAsked) {
    PlayerStats::SetHealth(1.5f);
    AddPlayer([](PlayerLifeManager& l) { l.fillLenghtOfLife = true; });
    EXPECT_FLOAT_EQ(PlayerStats::GetHealth(), 3.0f);
}

TEST_F(PlayerLifeManagerTest, HealthIconsOnePerWholeOrPartOfAHealthPoint) {
    WriteData("templates/HealthIcon.json", R"({"objects": [{"name": "HealthIcon"}]})");
    auto& row = AddObject("Row");
    auto& life = AddPlayer([&](PlayerLifeManager& l) {
        l.useHealthCounter = true;
        l.healthCounterParent = &row;
        l.healthIconForLifeCounter.name = "HealthIcon";
    });
    // Any started point gets an icon, so 2.5 shows 3 and 0.2 shows 1. The values fall on one and
    // the same player, so icons have to be removed as well as added.
    const std::pair<float, int> cases[] = {{3.0f, 3}, {2.5f, 3}, {0.2f, 1}, {0.0f, 0}, {-0.5f, 0}};
    for (auto [health, icons] : cases) {
        SCOPED_TRACE(health);
        PlayerStats::SetHealth(health, true);
        // Keeps health 0 from counting as a death, which would refill the health to 3 and bring
        // three icons back.
        life.countHealth0 = true;
        life.RefreshLife();
        EXPECT_EQ(row.transform().childCount(), icons);
    }
}

TEST_F(PlayerLifeManagerTest, NoLivesWithoutCountingZeroIsReported) {
    // countLive0 is left at its default, so a player with 0 lives has none to play with. The
    // manager is expected to report this in the log.
    AddPlayer([](PlayerLifeManager& l) { l.defaultTotalLives = 0; });
    EXPECT_TRUE(platform::Log::Contains("Error: The player should have at less one live point or should count the live 0"));
}

} // namespace
