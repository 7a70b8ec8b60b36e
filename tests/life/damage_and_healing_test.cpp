#include <gtest/gtest.h>

#include "core/player_states.h"
#include "flow/game_over_manager.h"
#include "life/player_life_increase_on_enter.h"
#include "life/player_life_increase_on_stay.h"
#include "life/player_life_manager.h"
#include "life/player_life_reductor.h"
#include "mounts/dismount_of_player.h"
#include "mounts/mount_life_manager.h"
#include "persistence/player_stats.h"
#include "platform/core/time.h"
#include "support/level_test.h"

namespace {

using Mode = PlayerLifeReductor::ActivatorOfAction;
using TarnEnumerations::PlayerStatesEnum;
using TarnSavedData::Player::PlayerStats;

class DamageTest : public testing_support::LevelTest {
protected:
    DamageTest() { AddPlayer(); }

    PlayerLifeReductor& AddHazard(Mode mode, float healthToReduce = 1.0f) {
        auto& hazard = AddObject("Hazard").AddComponent<PlayerLifeReductor>();
        hazard.actionActivator = mode;
        hazard.healthToReduce = healthToReduce;
        return hazard;
    }
    // Hands the event, the player object and the tag straight to the hazard, so neither object
    // needs a collider and no physics step has to run.
    void Touch(PlayerLifeReductor& hazard, ContactEvent event) { hazard.Touched(event, *player, "Player"); }

    /// A mount being ridden, with `health`.
    MountLifeManager& AddRiddenMount(float health) {
        auto& mount = AddObject("Mount", "Mount");
        auto& life = mount.AddComponent<MountLifeManager>();
        life.health = health;
        life.initialHealth = health;
        // Both the static mount reference and the riding flag are set here. The reference outlives
        // this call, and a test can reset it later to make the same object a mount nobody rides.
        DismountOfPlayer::currentMount = &mount;
        SetState(PlayerStatesEnum::PlayerIsRidingAMount, true);
        return life;
    }
};

// Crosses the four one-shot modes with the four events, 16 pairs in all. The two arrays list their
// entries in matching order, so only the pairs with m == e may hurt: OnCollisionExit2D at index 1
// belongs to ContactEnds at index 1. Reordering one array alone breaks the expectation.
TEST_F(DamageTest, EachModeHurtsOnItsOwnEventOnly) {
    const Mode onceModes[] = {Mode::OnCollisionEnter2D, Mode::OnCollisionExit2D, Mode::OnTriggerEnter2D, Mode::OnTriggerExit2D};
    const ContactEvent events[] = {ContactEvent::ContactBegins, ContactEvent::ContactEnds, ContactEvent::OverlapBegins,
                                   ContactEvent::OverlapEnds};
    for (int m = 0; m < 4; ++m) {
        for (int e = 0; e < 4; ++e) {
            SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(onceModes[m]) << ", event " << e);
            PlayerStats::SetHealth(3.0f);
            // A matching pass ends with 2 health and immunity running. Unless both are reset, the
            // next matching mode would have its hit refused and look as if it ignored its own
            // event.
            PlayerStats::_immunityTimeActivated = false;
            auto& hazard = AddHazard(onceModes[m]);
            Touch(hazard, events[e]);
            EXPECT_FLOAT_EQ(PlayerStats::GetHealth(), m == e ? 2.0f : 3.0f);
            engine->DestroyImmediate(hazard.gameObject());
        }
    }
}

TEST_F(DamageTest, StayModesDrainPerSecondFromTheTouchToItsEnd) {
    const std::pair<Mode, std::pair<ContactEvent, ContactEvent>> cases[] = {
        {Mode::OnCollisionStay2D, {ContactEvent::ContactBegins, ContactEvent::ContactEnds}},
        {Mode::OnTriggerStay2D, {ContactEvent::OverlapBegins, ContactEvent::OverlapEnds}},
    };
    for (const auto& [mode, touch] : cases) {
        SCOPED_TRACE(static_cast<int>(mode));
        PlayerStats::SetHealth(3.0f);
        auto& hazard = AddHazard(mode, 2.0f);
        Touch(hazard, touch.first);
        EXPECT_TRUE(State(PlayerStatesEnum::PlayerIsInConstantReductionOfLife));
        // 25 frames of 0.02 s make half a second, which at 2 health per second takes exactly one
        // point, 3 to 2. The check allows a small error because the loss is summed from many float
        // steps.
        RunFrames(25, 0.02f);
        EXPECT_NEAR(PlayerStats::GetHealth(), 2.0f, 1e-3f);
        Touch(hazard, touch.second);
        EXPECT_FALSE(State(PlayerStatesEnum::PlayerIsInConstantReductionOfLife));
        // Another 0.2 s would cost 0.4 more if the drain were still running, so an unchanged 2
        // proves that the end event stopped it.
        RunFrames(10, 0.02f);
        EXPECT_NEAR(PlayerStats::GetHealth(), 2.0f, 1e-3f);
        EXPECT_FALSE(PlayerStats::_immunityTimeActivated) << "a drain sets no immunity";
        engine->DestroyImmediate(hazard.gameObject());
    }
}

TEST_F(DamageTest, ADrainOfNothingLeavesTheDrainFlagDown) {
    Touch(AddHazard(Mode::OnTriggerStay2D, 0.0f), ContactEvent::OverlapBegins);
    EXPECT_FALSE(State(PlayerStatesEnum::PlayerIsInConstantReductionOfLife));
}

TEST_F(DamageTest, DrainFlagStaysUpWhileAnotherDrainRuns) {
    auto& first = AddHazard(Mode::OnTriggerStay2D, 0.1f);
    auto& second = AddHazard(Mode::OnTriggerStay2D, 0.1f);
    Touch(first, ContactEvent::OverlapBegins);
    Touch(second, ContactEvent::OverlapBegins);
    // The flag is shared by all running drains, so the end of one may not lower it while the
    // second still takes health.
    Touch(first, ContactEvent::OverlapEnds);
    EXPECT_TRUE(State(PlayerStatesEnum::PlayerIsInConstantReductionOfLife));
    // No OverlapEnds is sent for the second hazard. Its destruction has to end the drain by
    // itself, or the flag would stay up with nothing left to lower it.
    engine->DestroyImmediate(second.gameObject());
    EXPECT_FALSE(State(PlayerStatesEnum::PlayerIsInConstantReductionOfLife)) << "a destroyed hazard drains no more";
}

TEST_F(DamageTest, DrainsPauseWhileTheLevelIsLostAndTheirEndStillCounts) {
    auto& hazard = AddHazard(Mode::OnTriggerStay2D, 1.0f);
    Touch(hazard, ContactEvent::OverlapBegins);
    SetState(PlayerStatesEnum::PlayerLoseLevel, true);
    // Two seconds at 1 per second would take 2 of the 3 points, so full health here shows that the
    // drain is paused.
    RunFrames(100, 0.02f);
    EXPECT_FLOAT_EQ(PlayerStats::GetHealth(), 3.0f);
    // The end arrives while the drain is paused and must still be recorded. Otherwise lowering the
    // lost flag would resume a drain the player has already left.
    Touch(hazard, ContactEvent::OverlapEnds);
    SetState(PlayerStatesEnum::PlayerLoseLevel, false);
    RunFrames(10, 0.02f);
    EXPECT_FLOAT_EQ(PlayerStats::GetHealth(), 3.0f);
    EXPECT_FALSE(hazard.startConstantLifeReductionPlayer);
}

TEST_F(DamageTest, HazardsDoNothingOnceTheLevelIsWonOrLost) {
    for (PlayerStatesEnum over : {PlayerStatesEnum::PlayerWinLevel, PlayerStatesEnum::PlayerLoseLevel}) {
        // Lowers the flag raised by the previous pass, so that the second pass tests the lost
        // state alone.
        PlayerStates::InicializeStates();
        SetState(over, true);
        auto& hazard = AddHazard(Mode::OnTriggerEnter2D);
        // The strongest hit available: if it got through it would cost a life and refill the
        // health, which is why the lives are checked as well as the health.
        hazard.reduceAllHealth = true;
        Touch(hazard, ContactEvent::OverlapBegins);
        EXPECT_FLOAT_EQ(PlayerStats::GetHealth(), 3.0f);
        EXPECT_EQ(PlayerStats::GetTotalLives(), 3);
    }
}

TEST_F(DamageTest, ShieldsStopAHitEntirelyUnlessIgnored) {
    SetState(PlayerStatesEnum::UsingPowerProtectorShield, true);
    auto& hazard = AddHazard(Mode::OnTriggerEnter2D);
    Touch(hazard, ContactEvent::OverlapBegins);
    EXPECT_FLOAT_EQ(PlayerStats::GetHealth(), 3.0f);
    // A blocked hit may not start immunity either. If it did, the second touch below would be
    // refused for that reason and would say nothing about ignoreShields.
    EXPECT_FALSE(PlayerStats::_immunityTimeActivated);
    EXPECT_FALSE(State(PlayerStatesEnum::PlayerLoseHealthPoint));
    hazard.ignoreShields = true;
    Touch(hazard, ContactEvent::OverlapBegins);
    EXPECT_FLOAT_EQ(PlayerStats::GetHealth(), 2.0f);
}

TEST_F(DamageTest, ImmunityAfterAHit) {
    auto& first = AddHazard(Mode::OnTriggerEnter2D);
    auto& second = AddHazard(Mode::OnTriggerEnter2D);
    Touch(first, ContactEvent::OverlapBegins);
    Touch(second, ContactEvent::OverlapBegins);
    EXPECT_FLOAT_EQ(PlayerStats::GetHealth(), 2.0f) << "the second hit falls in the immunity";

    auto& onExit = AddHazard(Mode::OnTriggerExit2D);
    // The first hit raised this flag. It is lowered by hand so that the check below can only see
    // what the exit hit does.
    SetState(PlayerStatesEnum::PlayerLoseHealthPoint, false);
    Touch(onExit, ContactEvent::OverlapEnds);
    EXPECT_FLOAT_EQ(PlayerStats::GetHealth(), 2.0f);
    EXPECT_TRUE(State(PlayerStatesEnum::PlayerLoseHealthPoint)) << "an exit hit during immunity still shows";

    // 5 points against a health of 2 would leave -3. That killing loss is refused whole during
    // immunity, so health stays at 2 and is not cut to 0.
    auto& ignoring = AddHazard(Mode::OnTriggerEnter2D, 5.0f);
    ignoring.ignoreImmunityTime = true;
    Touch(ignoring, ContactEvent::OverlapBegins);
    EXPECT_FLOAT_EQ(PlayerStats::GetHealth(), 2.0f) << "ignoring immunity wounds, it does not kill";
    // Unlike the large hit above, this one ends in a lost life: the count goes from 3 to 2 and the
    // health starts again at 3.
    ignoring.reduceAllHealth = true;
    Touch(ignoring, ContactEvent::OverlapBegins);
    EXPECT_EQ(PlayerStats::GetTotalLives(), 2) << "taking all health kills through immunity";
    EXPECT_FLOAT_EQ(PlayerStats::GetHealth(), 3.0f);
}

TEST_F(DamageTest, DamageToTheRiddenMountGoesToTheMountOrThePlayer) {
    auto& mountLife = AddRiddenMount(10.0f);
    auto& hazard = AddHazard(Mode::OnTriggerEnter2D, 4.0f);
    hazard.Touched(ContactEvent::OverlapBegins, mountLife.gameObject(), "Mount");
    EXPECT_FLOAT_EQ(mountLife.health, 6.0f);
    EXPECT_FLOAT_EQ(PlayerStats::GetHealth(), 3.0f);
    EXPECT_TRUE(PlayerStats::_immunityTimeActivated) << "a hit on the mount starts the immunity";
    hazard.Touched(ContactEvent::OverlapBegins, mountLife.gameObject(), "Mount");
    EXPECT_FLOAT_EQ(mountLife.health, 6.0f) << "within it the mount is not hurt again";

    PlayerStats::_immunityTimeActivated = false;
    hazard.sendDamagesToThePlayer = true;
    hazard.healthToReduce = 1.0f;
    hazard.Touched(ContactEvent::OverlapBegins, mountLife.gameObject(), "Mount");
    EXPECT_FLOAT_EQ(mountLife.health, 6.0f);
    EXPECT_FLOAT_EQ(PlayerStats::GetHealth(), 2.0f);

    PlayerStats::_immunityTimeActivated = false;
    hazard.sendDamagesToThePlayer = false;
    DismountOfPlayer::currentMount.reset();
    hazard.Touched(ContactEvent::OverlapBegins, mountLife.gameObject(), "Mount");
    EXPECT_FLOAT_EQ(mountLife.health, 6.0f) << "a mount nobody rides is never hurt";
}

TEST_F(DamageTest, AMountDrainStopsWhenTheMountIsDestroyed) {
    auto& mountLife = AddRiddenMount(10.0f);
    auto& hazard = AddHazard(Mode::OnTriggerStay2D, 1.0f);
    hazard.Touched(ContactEvent::OverlapBegins, mountLife.gameObject(), "Mount");
    RunFrames(50, 0.02f);
    EXPECT_NEAR(mountLife.health, 9.0f, 1e-3f);
    // The mount goes without an OverlapEnds event, so the hazard has to notice the loss in its own
    // frames and lower both its drain and the player's flag. From here on mountLife refers to a
    // destroyed component and must not be read.
    engine->DestroyImmediate(mountLife.gameObject());
    RunFrames(5, 0.02f);
    EXPECT_FALSE(hazard.startConstantLifeReductionMount);
    EXPECT_FALSE(State(PlayerStatesEnum::PlayerIsInConstantReductionOfLife));
}

TEST_F(DamageTest, HealingPickupsAndZones) {
    auto& pickup = AddObject("Heart").AddComponent<PlayerLifeIncrease_OnEnter>();
    pickup.howManyIncrease = 1.0f;
    pickup.destroyItWhenGetIt = true;
    RunFrames(1);
    pickup.Touched(PlayerLifeIncrease_OnEnter::ActionActivator::OnTriggerEnter2D, "Player");
    EXPECT_FLOAT_EQ(PlayerStats::GetHealth(), 3.0f) << "nothing above a full life";
    RunFrames(1);
    EXPECT_EQ(platform::GameObject::Find("Heart"), nullptr) << "destroyed all the same";

    PlayerStats::SetHealth(2.5f);
    auto& heart = AddObject("Heart2").AddComponent<PlayerLifeIncrease_OnEnter>();
    heart.howManyIncrease = 1.0f;
    RunFrames(1);
    heart.Touched(PlayerLifeIncrease_OnEnter::ActionActivator::OnCollisionEnter2D, "Player");
    EXPECT_FLOAT_EQ(PlayerStats::GetHealth(), 2.5f) << "another event collects nothing";
    heart.Touched(PlayerLifeIncrease_OnEnter::ActionActivator::OnTriggerEnter2D, "Mount");
    // Fullness is tested before the gain is added and the sum is not capped: 2.5 is below 3, so
    // the whole point is added and gives 3.5. The "Mount" tag collects for the player too.
    EXPECT_FLOAT_EQ(PlayerStats::GetHealth(), 3.5f) << "no upper bound below a full life";

    heart.whatIncrease = PlayerLifeIncrease_OnEnter::WhatIncrease::Lives;
    // Lives are whole numbers and the fraction is dropped, so 1.9 adds one life, 3 to 4, and not
    // two.
    heart.howManyIncrease = 1.9f;
    heart.Touched(PlayerLifeIncrease_OnEnter::ActionActivator::OnTriggerEnter2D, "Player");
    EXPECT_EQ(PlayerStats::GetTotalLives(), 4);

    PlayerStats::SetHealth(1.0f);
    auto& zone = AddObject("Spring").AddComponent<PlayerLifeIncrease_OnStay>();
    zone.howManyIncrease = 10.0f;
    // One call stands for one physics step. The zone gives its amount times the fixed step, so
    // howManyIncrease is a rate per second and not a gain per call.
    zone.Staying(PlayerLifeIncrease_OnStay::ActionActivator::OnTriggerStay2D, *player, "Player");
    EXPECT_FLOAT_EQ(PlayerStats::GetHealth(), 1.0f + 10.0f * platform::Time::fixedDeltaTime());
}

} // namespace
