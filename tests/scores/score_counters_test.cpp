/*
 * Follows a score gain from a touch, a contact or an enemy's death into the level's score, the
 * saved total and the best, and on to the texts that show them. The fixture sets up three score
 * types with different saving rules and a player whom new pickups overlap from the start. Types
 * kept for a win reach the total and the best only through FinishTheGame. Static flags tell the
 * displays and the win check that a score has changed, and because they outlive a scene the last
 * test checks that a level start clears old ones.
 */
#include <functional>

#include <gtest/gtest.h>

#include "core/player.h"
#include "flow/game_over_manager.h"
#include "flow/win_with_score.h"
#include "persistence/accumulated_score.h"
#include "persistence/level_score.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/ui/text.h"
#include "powers/player_powers.h"
#include "enemies/enemy.h"
#include "scores/score_increaser_on_collision.h"
#include "scores/score_increaser_on_enemy_dies.h"
#include "scores/score_increaser_on_trigger.h"
#include "scores/show_score.h"
#include "scores/show_total_score_of_world.h"
#include "support/level_test.h"

namespace {

using TarnSavedData::Scores::Accumulated;
using TarnSavedData::Scores::Score;

// These are positions in the ScoresData list written by the fixture, so the two must stay in the
// same order.
constexpr int coins = 0;
constexpr int gems = 1;
constexpr int stars = 2;
// Must be the name under which the running level saves its best, since tests store a best under it
// and expect play to raise it.
constexpr const char* thisLevel = "World 1 - Level 1";

/// A level of three score types, with physics and a player who has powers: coins count into
/// the total and the best while playing, gems only at a win, stars have a total of 7 before any
/// is stored. The duplicator doubles coins.
class ScoreCountersTest : public testing_support::LevelTest {
protected:
    ScoreCountersTest() {
        // With no gravity, bodies do not fall out of reach of the pickups while frames run.
        platform::PhysicsWorld::Install(*engine).setGravity({0.0f, 0.0f});
        WriteData("Data/ScoreTypesManager.json", R"({"ScoresData": [
            {"scoreName": "Coins", "accumulative": true, "saveBestByLevel": true},
            {"scoreName": "Gems", "accumulative": true, "accumulateOnlyIfWin": true, "saveBestByLevel": true, "saveBestOnlyIfWin": true},
            {"scoreName": "Stars", "accumulative": true, "defaultValue": 7}
        ]})");
        // The callback already uses `player`, so AddPlayer must have set it before calling back.
        AddPlayer([this](PlayerLifeManager&) {
            player->AddComponent<platform::BoxCollider2D>();
            powers = &player->AddComponent<PlayerPowers>();
            powers->ScoresToDuplicate = {coins};
        });
    }

    /// A trigger pickup over the player worth `value` of `type`.
    ScoreIncreaser_OnTrigger& Pickup(int type, float value) {
        // The counter, shared with Display, gives each object a name of its own.
        auto& pickup = AddObject("Pickup" + std::to_string(++m_pickups));
        auto& collider = pickup.AddComponent<platform::BoxCollider2D>();
        collider.setIsTrigger(true);
        auto& increaser = pickup.AddComponent<ScoreIncreaser_OnTrigger>();
        increaser.indexOfScoreSelected = type;
        increaser.valueToIncrease = value;
        return increaser;
    }
    /// A text showing kind `whatToShow` of `type`, configured by `configure`, then shown.
    platform::Text& Display(int whatToShow, int type, const std::function<void(ShowScore&)>& configure = {}) {
        auto& object = AddObject("Display" + std::to_string(++m_pickups));
        // The display stays off until it is configured, so its first refresh on activation already
        // uses the chosen kind, type and lists.
        object.SetActive(false);
        auto& text = object.AddComponent<platform::Text>();
        auto& display = object.AddComponent<ShowScore>();
        display.whatToShowSelected = whatToShow;
        display.indexOfScoreselected = type;
        if (configure) configure(display);
        object.SetActive(true);
        return text;
    }
    // Two short frames by default, in which the overlap with the player is noticed and the gain is
    // booked.
    void Step(int frames = 2) { RunFrames(frames, 0.02f); }

    // Set while the constructor adds the player, and not to be used once a test has destroyed the
    // component.
    PlayerPowers* powers = nullptr;

private:
    int m_pickups = 0;
};

TEST_F(ScoreCountersTest, TheDuplicatorDoublesOnlyTheListedTypesInTheLevelAndTheTotal) {
    powers->CallPower(TarnEnumerations::PowersEnum::ScoreDuplicator, true, false, false, 0);
    Pickup(coins, 5.0f);
    Pickup(stars, 5.0f);
    Step();
    // Coins are listed in ScoresToDuplicate, so 5 becomes 10 in both counters, while the stars
    // below stay at 5.
    EXPECT_FLOAT_EQ(Score::GetScoreOfLevel(coins), 10.0f);
    EXPECT_FLOAT_EQ(Accumulated::GetAccumulated(coins), 10.0f);
    EXPECT_FLOAT_EQ(Score::GetScoreOfLevel(stars), 5.0f);
    EXPECT_FLOAT_EQ(Accumulated::GetAccumulated(stars), 12.0f) << "its default of 7, plus 5";
}

TEST_F(ScoreCountersTest, APickupIsNotDoubledOnceThePlayersPowersAreGone) {
    // The static flag is raised by hand and the component then destroyed, so the flag alone must
    // not double a pickup made afterwards.
    PlayerPowers::ScoreDuplicatorActivated = true;
    engine->DestroyImmediate(*powers);
    auto& pickup = Pickup(coins, 5.0f);
    Step();
    EXPECT_FALSE(pickup.isDuplicable);
    EXPECT_FLOAT_EQ(Score::GetScoreOfLevel(coins), 5.0f);
}

TEST_F(ScoreCountersTest, BestsWhilePlayingRiseOnlyWhenBeatenAndOnlyIfWinTypesWaitForTheWin) {
    Score::SetBestScoreOfLevel(coins, thisLevel, 8.0f);
    Score::SetBestScoreOfLevel(gems, thisLevel, 3.0f);
    auto& manager = AddGameOverManager();
    // The level reaches 5 coins, below the stored best of 8. The second pickup makes it 10, which
    // beats it.
    Pickup(coins, 5.0f);
    Pickup(gems, 5.0f);
    Step();
    EXPECT_FLOAT_EQ(Score::GetBestScoreOfLevel(coins, thisLevel), 8.0f);
    Pickup(coins, 5.0f);
    Step();
    EXPECT_FLOAT_EQ(Score::GetBestScoreOfLevel(coins, thisLevel), 10.0f);
    EXPECT_FLOAT_EQ(Score::GetBestScoreOfLevel(gems, thisLevel), 3.0f) << "not before the win";
    EXPECT_FLOAT_EQ(Accumulated::GetAccumulated(gems), 0.0f);
    // Only now do the 5 gems replace the stored best of 3 and enter the total.
    manager.FinishTheGame("win", false);
    EXPECT_FLOAT_EQ(Score::GetBestScoreOfLevel(gems, thisLevel), 5.0f);
    EXPECT_FLOAT_EQ(Accumulated::GetAccumulated(gems), 5.0f);
}

TEST_F(ScoreCountersTest, ALostLevelAddsNothingToATotalKeptOnlyAtAWin) {
    auto& manager = AddGameOverManager();
    Pickup(gems, 5.0f);
    Step();
    // The same gain as in a won level, but the total stays at 0.
    manager.FinishTheGame("lose", false);
    EXPECT_FLOAT_EQ(Accumulated::GetAccumulated(gems), 0.0f);
}

TEST_F(ScoreCountersTest, AOnceOnlyPickupWaitingForItsDestructionGivesOnceAndAnotherGivesAtEveryTouch) {
    auto& once = Pickup(coins, 1.0f);
    once.canEnterOnlyOneTime = true;
    once.destroyWhenItIsObtained = true;
    once.delayToDestroy = 5.0f;
    // The component is destroyed during Step, so it is watched through a handle. The object itself
    // lives on, which keeps the plain reference below valid.
    const platform::Handle<ScoreIncreaser_OnTrigger> onceHandle = &once;
    platform::GameObject& onceObject = once.gameObject();
    auto& always = Pickup(stars, 1.0f);
    // Step lasts 0.04 s, far less than the 5 s delay.
    Step();
    EXPECT_FALSE(onceHandle) << "the pickup's score is gone from it at once";
    EXPECT_FALSE(onceObject.isDestroyed()) << "while it stays in sight for its delay";
    // The overlap gave the first star and this call gives the second. The mount adds none, so the
    // score ends at 2.
    always.Touched("Player");
    always.Touched("Mount");
    EXPECT_FLOAT_EQ(Score::GetScoreOfLevel(coins), 1.0f);
    EXPECT_FLOAT_EQ(Score::GetScoreOfLevel(stars), 2.0f) << "a mount nobody rides collects nothing";
}

TEST_F(ScoreCountersTest, AnEnemyGivesItsScoreOnceWhenItDiesDoubledUnderTheDuplicator) {
    powers->CallPower(TarnEnumerations::PowersEnum::ScoreDuplicator, true, false, false, 0);
    auto& beetle = AddObject("Beetle", "Enemy");
    auto& enemy = beetle.AddComponent<Enemy>();
    // No score type is chosen, and the gain is looked for under coins, the type with index 0.
    beetle.AddComponent<ScoreIncreaser_OnEnemyDies>().valueToIncrease = 3.0f;
    RunFrames(3);
    // Three frames with a living enemy give nothing, so the score depends on the death and not on
    // the start.
    EXPECT_FLOAT_EQ(Score::GetScoreOfLevel(coins), 0.0f);
    enemy.SetStateValue(TarnEnumerations::EnemyStatesEnum::EnemyDie, true);
    // Five frames pass after the death, yet the result is 3 doubled once, which is 6. A gain in
    // each frame would be far more.
    RunFrames(5);
    EXPECT_FLOAT_EQ(Score::GetScoreOfLevel(coins), 6.0f);
    const size_t errors = platform::Log::CountOf(platform::LogLevel::Error);
    AddObject("Lonely").AddComponent<ScoreIncreaser_OnEnemyDies>();
    RunFrames(2);
    EXPECT_EQ(platform::Log::CountOf(platform::LogLevel::Error), errors + 1) << "no enemy on its object";
}

TEST_F(ScoreCountersTest, EachGainLeavesThePickupsEffectWhereThePickupWas) {
    WriteData("templates/Spark.json", R"({"objects": [{"name": "Spark"}]})");
    auto& pickup = Pickup(coins, 1.0f);
    // Still within the player's reach but away from the origin, so an effect left at the default
    // position would fail the check.
    pickup.transform().setPosition({0.3f, 0.2f, 0.0f});
    pickup.obtainedEffect = {"Spark"};
    Step();
    const platform::GameObject* spark = platform::GameObject::Find("Spark");
    ASSERT_NE(spark, nullptr);
    EXPECT_FLOAT_EQ(spark->transform().position().x, 0.3f);
}

TEST_F(ScoreCountersTest, ACollisionPickupIsCollectedByItsContact) {
    auto& gem = AddObject("Gem");
    // The collider is not made a trigger, so the gain has to come from a solid contact.
    gem.AddComponent<platform::BoxCollider2D>();
    gem.AddComponent<ScoreIncreaser_OnCollision>().valueToIncrease = 4.0f;
    Step(5);
    EXPECT_FLOAT_EQ(Score::GetScoreOfLevel(coins), 4.0f);
}

TEST_F(ScoreCountersTest, DisplaysShowTheirValueAtOnceAndEveryChangeInTheFrameItHappens) {
    auto& total = Display(0, stars);
    auto& level = Display(1, coins);
    auto& best = Display(2, coins);
    RunFrames(1);
    EXPECT_EQ(total.text, "7");
    EXPECT_EQ(level.text, "0");
    Pickup(coins, 3.0f);
    Pickup(stars, 2.0f);
    Step();
    // The stars' default of 7 plus 2 gives 9. The coins' best starts below 3, so it follows the
    // level's score.
    EXPECT_EQ(total.text, "9");
    EXPECT_EQ(level.text, "3");
    EXPECT_EQ(best.text, "3");
    // The displays have taken up the change, so the request to refresh is down again.
    EXPECT_FALSE(ShowScore::refreshScores);
    EXPECT_TRUE(WinWithScore::verificateIfWin) << "the win test is asked to look";
}

TEST_F(ScoreCountersTest, AnUnlockedObjectStaysOnWhenTheValueDropsAndUnequalListsUnlockNothing) {
    auto& door = AddObject("Door");
    auto& chest = AddObject("Chest");
    door.SetActive(false);
    chest.SetActive(false);
    auto& text = Display(0, stars, [&](ShowScore& unlocking) {
        unlocking.activateObjects = true;
        // Value i unlocks object i. The total of 7 reaches the first value but not 100, so the
        // door opens and the chest stays off.
        unlocking.valuesToActivate = {7, 100};
        unlocking.objectsToActivate = {&door, &chest};
    });
    auto& display = *text.gameObject().GetComponent<ShowScore>();
    // No frame has run yet: activating the display was enough to unlock the door.
    EXPECT_TRUE(door.activeSelf());
    EXPECT_FALSE(chest.activeSelf());
    Accumulated::SetAccumulated(stars, 0.0f);
    // Raised by hand so that the display reads the new total of 0, which is below the door's 7.
    ShowScore::refreshScores = true;
    RunFrames(1);
    EXPECT_TRUE(door.activeSelf());
    // One value now faces two objects. The total of 0 would reach it, so the chest staying off and
    // the single new error come from the unequal lists.
    display.valuesToActivate = {0};
    const size_t errors = platform::Log::CountOf(platform::LogLevel::Error);
    ShowScore::refreshScores = true;
    RunFrames(1);
    EXPECT_FALSE(chest.activeSelf());
    EXPECT_EQ(platform::Log::CountOf(platform::LogLevel::Error), errors + 1);
}

TEST_F(ScoreCountersTest, TheWorldTotalSumsTheBestsOfTheWorldsLevels) {
    Score::SetBestScoreOfLevel(coins, "World 1 - Level 1", 4.0f);
    Score::SetBestScoreOfLevel(coins, "World 1 - Level 2", 6.0f);
    auto& object = AddObject("WorldTotal");
    auto& text = object.AddComponent<platform::Text>();
    object.AddComponent<ShowTotalScoreOfWorld>();
    // 4 and 6 from two levels of the same world, shown as soon as the component is added and
    // without a frame.
    EXPECT_EQ(text.text, "10");
}

TEST_F(ScoreCountersTest, ALevelStartForgetsScoreChecksRaisedInTheSceneBefore) {
    // 50 stars are already more than the 10 that win needs, so one check left over from the scene
    // before would finish the level at once.
    Accumulated::SetAccumulated(stars, 50.0f);
    ShowScore::refreshScores = true;
    ShowTotalScoreOfWorld::refreshScores = true;
    WinWithScore::verificateIfWin = true;
    auto& manager = AddGameOverManager();
    auto& win = AddObject("WinByStars").AddComponent<WinWithScore>();
    win.dataTypeSeleced = {0};
    win.indexOfScoreselected = {stars};
    win.minimumScore = {10};
    // Read before any frame runs, so the flags were lowered while the level was being set up and
    // not by a display.
    EXPECT_FALSE(ShowScore::refreshScores);
    EXPECT_FALSE(ShowTotalScoreOfWorld::refreshScores);
    RunFrames(2);
    EXPECT_FALSE(manager.finishLevel) << "a purchase in a menu does not win the level";
    Pickup(stars, 1.0f);
    Display(0, stars);
    Step();
    // One more frame lets the win check act on the change that Step brought about.
    RunFrames(1);
    EXPECT_TRUE(manager.finishLevel) << "a change of score in the level does";
}

} // namespace
