#include <functional>

#include <gtest/gtest.h>

#include "core/player_states.h"
#include "flow/game_over_manager.h"
#include "life/player_life_manager.h"
#include "persistence/accumulated_score.h"
#include "persistence/level_score.h"
#include "persistence/player_stats.h"
#include "platform/core/log.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/physics_world.h"
#include "platform/store/key_value_store.h"
#include "platform/ui/text.h"
#include "support/level_test.h"
#include "timers/convert_text_of_number_to_time.h"
#include "timers/game_time_down.h"
#include "timers/game_time_down_increaser.h"
#include "timers/game_time_up_score.h"

namespace {

using TarnEnumerations::PlayerStatesEnum;
using TarnSavedData::Player::PlayerStats;
using TarnSavedData::Scores::Accumulated;
using TarnSavedData::Scores::Score;

// Indexes into the ScoresData list that the fixture writes, so the order there must match.
constexpr int seconds = 0;
constexpr int coins = 1;
constexpr const char* thisLevel = "World 1 - Level 1";

// 125.7 s is 2 minutes and 5.7 s, shown as 02:05 and not rounded to 02:06. Minutes run on past 59:
// 6000 s is 100:00, not an hour and 40 minutes.
TEST(TimeTextTest, EachFormatShowsTheTimeTruncated) {
    const struct {
        float time;
        TimeFormat format;
        const char* text;
    } cases[] = {
        {125.7f, TimeFormat::showMinutesAndSeconds, "02:05"},
        {125.7f, TimeFormat::showOnlySeconds, "125"},
        {125.78f, TimeFormat::ShowMinutesSecondsAndMilliseconds, "02:05:78"},
        {6000.0f, TimeFormat::showMinutesAndSeconds, "100:00"},
        {0.0f, TimeFormat::ShowMinutesSecondsAndMilliseconds, "00:00:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(TimeText(c.time, c.format), c.text) << c.time;
}

/// A level whose clocks start when the player first moves; score type 0 is a time (accumulated at once),
/// 1 coins (accumulated only at a win). The player has 3 health and 1 s of immunity; physics
/// has no gravity.
class LevelClocksTest : public testing_support::LevelTest {
protected:
    LevelClocksTest() {
        // Written before the player and the manager are added, so that whatever loads the score
        // types finds these two.
        WriteData("Data/ScoreTypesManager.json", R"({"ScoresData": [
            {"scoreName": "Seconds", "accumulative": true},
            {"scoreName": "Coins", "accumulative": true, "accumulateOnlyIfWin": true}
        ]})");
        platform::PhysicsWorld::Install(*engine).setGravity({0.0f, 0.0f});
        AddPlayer();
        manager = &AddGameOverManager();
    }

    /// A clock of type `T` configured by `configure` before its first frame, with its text.
    template <class T>
    T& Clock(const std::function<void(T&)>& configure) {
        auto& object = AddObject("Clock");
        // Inactive while it is put together, so the clock starts with its settings in place.
        // SetActive(true) below starts it, and the frame of length 0 lets it update without time
        // passing.
        object.SetActive(false);
        text = &object.AddComponent<platform::Text>();
        auto& clock = object.AddComponent<T>();
        clock.eventToStartTimer = PlayerStatesEnum::PlayerStartedToMove;
        clock.timeCounterText = text;
        configure(clock);
        object.SetActive(true);
        RunFrames(1, 0.0f);
        return clock;
    }
    GameTimeDown& CountDown(float limit, const std::function<void(GameTimeDown&)>& configure = {}) {
        return Clock<GameTimeDown>([&](GameTimeDown& clock) {
            clock.timeOfCounter = limit;
            clock.healthPointsToReduce = 1.0f;
            if (configure) configure(clock);
        });
    }

    GameOverManager* manager = nullptr;
    platform::Text* text = nullptr;
};

// The 5 s before the start state leave the 90 s untouched; 0.5 s after it 89.5 s are left, cut to
// 01:29. The 100 s that follow overrun the limit, so a hit repeated on later frames would take
// more than one point from the 3 health.
TEST_F(LevelClocksTest, ACountDownWaitsForItsStateThenRunsToZeroTakesHealthAndStaysAtZero) {
    auto& clock = CountDown(90.0f);
    EXPECT_EQ(text->text, "01:30");
    RunFrames(50, 0.1f);
    EXPECT_EQ(text->text, "01:30") << "not started";
    SetState(PlayerStatesEnum::PlayerStartedToMove, true);
    RunFrames(5, 0.1f);
    EXPECT_EQ(text->text, "01:29");
    EXPECT_FLOAT_EQ(Score::GetScoreOfLevel(seconds), 89.5f);
    RunFrames(1000, 0.1f);
    EXPECT_EQ(text->text, "00:00");
    EXPECT_TRUE(clock.finishTime);
    EXPECT_FLOAT_EQ(clock.timeOfCounter, 0.0f);
    EXPECT_FLOAT_EQ(Score::GetScoreOfLevel(seconds), 0.0f) << "never below zero";
    EXPECT_FLOAT_EQ(PlayerStats::GetHealth(), 2.0f) << "one hit, once";
    EXPECT_FLOAT_EQ(clock.originalTime, 90.0f);
}

// Neither the start state nor a frame with a length is needed: a limit of 0 takes effect while the
// clock is being built.
TEST_F(LevelClocksTest, ACountDownWithNoTimeHurtsAtTheStartAndAnAllHealthOneCostsALife) {
    CountDown(0.0f, [](GameTimeDown& clock) { clock.reduceAllHealth = true; });
    EXPECT_EQ(PlayerStats::GetTotalLives(), 2);
}

TEST_F(LevelClocksTest, AHitRefusedDuringImmunityComesOnceTheImmunityEnds) {
    // With 1 health the clock's one-point hit costs a life, so the lives show whether it landed.
    // Immunity goes on before the clock is made, because a limit of 0 strikes at once.
    PlayerStats::SetHealth(1.0f);
    PlayerStats::_immunityTimeActivated = true;
    auto& clock = CountDown(0.0f);
    EXPECT_FALSE(clock.finishTime) << "the time limit is still on";
    EXPECT_FLOAT_EQ(PlayerStats::GetHealth(), 1.0f);
    PlayerStats::_immunityTimeActivated = false;
    SetState(PlayerStatesEnum::PlayerStartedToMove, true);
    RunFrames(1);
    EXPECT_TRUE(clock.finishTime);
    EXPECT_EQ(PlayerStats::GetTotalLives(), 2);
}

TEST_F(LevelClocksTest, ACountDownStopsOnceTheLevelIsWonOrLost) {
    for (const char* end : {"win", "lose"}) {
        SCOPED_TRACE(end);
        auto& clock = CountDown(30.0f);
        GameOverManager& ending = AddGameOverManager();
        SetState(PlayerStatesEnum::PlayerStartedToMove, true);
        ending.FinishTheGame(end, false);
        RunFrames(100, 0.1f);
        EXPECT_FLOAT_EQ(clock.timeOfCounter, 30.0f);
        SetState(PlayerStatesEnum::PlayerWinLevel, false);
        SetState(PlayerStatesEnum::PlayerLoseLevel, false);
        engine->DestroyImmediate(clock.gameObject());
        engine->DestroyImmediate(ending.gameObject());
    }
}

TEST_F(LevelClocksTest, TimePickupsAddToTheCountDownButDoNotRestartAFinishedOne) {
    player->AddComponent<platform::BoxCollider2D>();
    auto& clock = CountDown(10.0f);
    auto& pickup = AddObject("Hourglass");
    pickup.AddComponent<platform::BoxCollider2D>().setIsTrigger(true);
    auto& increaser = pickup.AddComponent<GameTimeDown_Increaser>();
    increaser.timeToIncrease = 5.0f;
    increaser.destroyItWhenItIsObtained = true;
    // The pickup outlives its touch by 1 s, which leaves it there for the second touch made by
    // hand below. The clock has not started yet, so 10 + 5 is exactly 15.
    increaser.delayToDestroy = 1.0f;
    RunFrames(2, 0.02f);
    EXPECT_FLOAT_EQ(clock.timeOfCounter, 15.0f);
    increaser.Touched(GameTimeDown_Increaser::ActionToActive::OnTriggerEnter2D, "Player");
    EXPECT_FLOAT_EQ(clock.timeOfCounter, 15.0f) << "once, though it is still there";
    SetState(PlayerStatesEnum::PlayerStartedToMove, true);
    // 16 s are more than the 15 left, so the clock finishes; the 5 s added then stay as they are
    // through 2 s more of frames.
    RunFrames(160, 0.1f);
    ASSERT_TRUE(clock.finishTime);
    clock.timeOfCounter += 5.0f;
    RunFrames(20, 0.1f);
    EXPECT_FLOAT_EQ(clock.timeOfCounter, 5.0f);
}

// Each clock runs 40 frames of 0.1 s, and the frame that sees the win makes it 4.1 s; the 20
// frames after it add nothing. That result replaces a best of 3.0 when the biggest is kept, and
// one of 9.0 when the shortest is.
TEST_F(LevelClocksTest, ACountUpStoppedByTheWinKeepsTheBestAsItsRuleSays) {
    const struct {
        bool biggest;
        float stored;
        bool storedAtAll;
        float expected;
    } cases[] = {
        {true, 3.0f, true, 4.1f},  // longer beats a shorter best
        {true, 9.0f, true, 9.0f},
        {false, 9.0f, true, 4.1f},  // shorter beats a longer best
        {false, 3.0f, true, 3.0f},
        {false, 0.0f, false, 4.1f},  // no best yet: the first time is kept
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        if (c.storedAtAll) Score::SetBestScoreOfLevel(seconds, thisLevel, c.stored);
        auto& clock = Clock<GameTimeUpScore>([&](GameTimeUpScore& up) {
            up.whenStop = {PlayerStatesEnum::PlayerWinLevel};
            up.saveWhenWin = true;
            up.saveTheBiggestTime = c.biggest;
            up.saveTheShortestTime = !c.biggest;
        });
        SetState(PlayerStatesEnum::PlayerStartedToMove, true);
        RunFrames(40, 0.1f);
        SetState(PlayerStatesEnum::PlayerWinLevel, true);
        RunFrames(20, 0.1f);
        EXPECT_TRUE(clock.finishTime);
        // The frame that sees the win still counts.
        EXPECT_NEAR(Score::GetBestScoreOfLevel(seconds, thisLevel), c.expected, 1e-4f);
        EXPECT_EQ(text->text, "00:04");
        // A pass must leave nothing behind for the next: the emptied store is what lets the last
        // case start with no best at all.
        engine->DestroyImmediate(clock.gameObject());
        SetState(PlayerStatesEnum::PlayerWinLevel, false);
        SetState(PlayerStatesEnum::PlayerStartedToMove, false);
        platform::KeyValueStore::DeleteAll();
    }
}

// 2.0 s and the frame that sees the loss make 2.1; storing again at the win would raise the
// accumulated time.
TEST_F(LevelClocksTest, AResultStoredAtALossIsNotStoredAgainAtAWinAndOnlyWinTypesAreLeftToTheLevelEnd) {
    auto& clock = Clock<GameTimeUpScore>([](GameTimeUpScore& up) {
        up.saveWhenDie = true;
        up.saveWhenWin = true;
        up.saveTheBiggestTime = true;
    });
    SetState(PlayerStatesEnum::PlayerStartedToMove, true);
    RunFrames(20, 0.1f);
    SetState(PlayerStatesEnum::PlayerLoseLevel, true);
    RunFrames(5, 0.1f);
    EXPECT_TRUE(clock.bestScoreSaved);
    EXPECT_FLOAT_EQ(Accumulated::GetAccumulated(seconds), 2.1f);
    SetState(PlayerStatesEnum::PlayerWinLevel, true);
    RunFrames(5, 0.1f);
    EXPECT_FLOAT_EQ(Accumulated::GetAccumulated(seconds), 2.1f) << "stored once per scene";

    // The start and win states are still set from above, so this clock needs no new state. It
    // marks its result as saved, yet adds nothing to the accumulated coins.
    auto& coinClock = Clock<GameTimeUpScore>([](GameTimeUpScore& up) {
        up.ScoreType.Index = coins;
        up.saveWhenWin = true;
    });
    RunFrames(10, 0.1f);
    EXPECT_TRUE(coinClock.bestScoreSaved);
    EXPECT_FLOAT_EQ(Accumulated::GetAccumulated(coins), 0.0f) << "a type kept only at a win gets its score from the level end";
}

TEST_F(LevelClocksTest, TheConverterShowsANumberOfSecondsAsAClockAndReportsText) {
    auto& object = AddObject("BestTime");
    auto& shown = object.AddComponent<platform::Text>();
    // 75.5 s is 1 minute and 15.5 s, cut to 01:15.
    shown.text = "75.5";
    auto& converter = object.AddComponent<ConvertTextOfNumberToTime>();
    converter.timeCounterText = &shown;
    RunFrames(1);
    RunFrames(7, 0.02f);
    EXPECT_EQ(shown.text, "01:15");
    auto& other = AddObject("Broken");
    auto& broken = other.AddComponent<platform::Text>();
    broken.text = "best";
    other.AddComponent<ConvertTextOfNumberToTime>().timeCounterText = &broken;
    RunFrames(10, 0.02f);
    EXPECT_TRUE(platform::Log::Contains("String cannot be parsed. The text can have only numbers."));
    EXPECT_EQ(broken.text, "00:00");
}

} // namespace
