#include <gtest/gtest.h>

#include "core/movement_holds.h"
#include "core/player.h"
#include "mounts/dismount_of_player.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/ui/image.h"
#include "powers/jetpack_power.h"
#include "powers/power_by_default.h"
#include "powers_fixture.h"
#include "support/probe.h"

namespace {

using namespace powers_testing;

TEST_F(PowersTest, EachTimedPowerRaisesItsOwnStateForItsSavedDurationThenEnds) {
    const std::pair<PowersEnum, PlayerStatesEnum> crossings[] = {
        {PowersEnum::FlyingPower, PlayerStatesEnum::UsingPowerToFly},
        {PowersEnum::ObjectMagnet, PlayerStatesEnum::UsingPowerObjectMagnet},
        {PowersEnum::ScoreDuplicator, PlayerStatesEnum::UsingPowerScoreDuplicator},
        {PowersEnum::ProtectorShield, PlayerStatesEnum::UsingPowerProtectorShield},
        {PowersEnum::TrapsConverter, PlayerStatesEnum::UsingPowerTrapsConverter},
        {PowersEnum::KillerShield, PlayerStatesEnum::UsingPowerKillerShield},
        {PowersEnum::Jetpack, PlayerStatesEnum::UsingPowerJetpack},
    };
    // The killer shield on a timer shows this object, so it is set before the loop reaches that
    // power.
    powers->killerShieldToActivate = &AddObject("Shield");
    for (auto [power, state] : crossings) {
        SCOPED_TRACE(static_cast<int>(power));
        const float duration = PowerStats::GetTimeOfPower(power);
        Grant(power);
        EXPECT_TRUE(State(state));
        EXPECT_TRUE(powers->CountdownRuns(power));
        // For a 3 s power this runs 29 frames, or 2.9 s, and the two frames below bring it to 3.1
        // s. Stopping one frame short on each side keeps rounding in the summed frame times from
        // deciding the result.
        RunFrames(static_cast<int>(duration * 10) - 1, 0.1f);
        EXPECT_TRUE(State(state)) << "still on just before its time is up";
        RunFrames(2, 0.1f);
        EXPECT_FALSE(State(state));
        EXPECT_FALSE(powers->CountdownRuns(power));
        EXPECT_FLOAT_EQ(powers->TimeLeft(power), duration) << "the timer is full again for the next run";
    }
}

// The magnet and the duplicator switches are process-wide: a level won while they run must not
// leave the next level's player with them on (every coin would count twice).
TEST_F(PowersTest, TheNextLevelsPlayerStartsWithThePowerSwitchesOff) {
    Grant(PowersEnum::ScoreDuplicator, false);
    Grant(PowersEnum::ObjectMagnet, false);
    ASSERT_TRUE(PlayerPowers::ScoreDuplicatorActivated);
    ASSERT_TRUE(PlayerPowers::objectMangetActivated);
    engine->DestroyImmediate(*player);
    platform::GameObject& next = AddObject("Player", "Player");
    next.AddComponent<PlayerPowers>();
    RunFrames(1);
    EXPECT_FALSE(PlayerPowers::ScoreDuplicatorActivated);
    EXPECT_FALSE(PlayerPowers::objectMangetActivated);
}

TEST_F(PowersTest, FlyingChangesTheJumpAndItsEndGivesBackTheJumpsOwnSettings) {
    Grant(PowersEnum::FlyingPower);
    EXPECT_FLOAT_EQ(jump->jumpForce, 15.0f);
    EXPECT_FALSE(jump->activateDoubleJump);
    EXPECT_TRUE(jump->noLimitOfJumps);
    EXPECT_TRUE(PlayerPowers::startTimerToDisablePowerToFly);
    RunFrames(21, 0.1f);
    // These are the values the fixture gave the jump before the flight, not defaults of the class.
    EXPECT_FLOAT_EQ(jump->jumpForce, 8.0f);
    EXPECT_TRUE(jump->activateDoubleJump);
    EXPECT_FALSE(jump->noLimitOfJumps);
    EXPECT_FALSE(PlayerPowers::startTimerToDisablePowerToFly);
}

TEST_F(PowersTest, APowerStartedTwiceKeepsItsFirstCountdownAndShowsItsImageAgain) {
    auto& imageObject = AddObject("FlyCountdown");
    auto& image = imageObject.AddComponent<platform::Image>();
    powers->showCountdownOfPowerToFly = true;
    powers->imageCountdownToFly = &image;
    imageObject.SetActive(false);
    Grant(PowersEnum::FlyingPower);
    EXPECT_TRUE(imageObject.activeSelf());
    RunFrames(10, 0.1f);
    // Ten frames use 1 s of the 2 s flight, so the image shows the remaining half.
    EXPECT_NEAR(image.fillAmount, 0.5f, 1e-4f);
    // Hiding the image by hand proves that the second start shows it, rather than the first start
    // having left it on.
    imageObject.SetActive(false);
    Grant(PowersEnum::FlyingPower);
    EXPECT_TRUE(imageObject.activeSelf());
    EXPECT_NEAR(powers->TimeLeft(PowersEnum::FlyingPower), 1.0f, 1e-4f) << "not extended";
    // Together with the ten frames above this makes 2.1 s since the first start. Had the second
    // start reset the countdown, 0.9 s would still be left here.
    RunFrames(11, 0.1f);
    EXPECT_FALSE(Using(PowersEnum::FlyingPower));
    EXPECT_FALSE(imageObject.activeSelf());
}

TEST_F(PowersTest, ACountdownOfAPowerThatLastsNoTimeFillsItsImageWithNothing) {
    // The saved 3 s less 3 leaves a duration of 0. A plain ratio of time left to duration would
    // then be 0/0, which is not a number, so the fill has to be given as 0.
    PowerStats::UpgradeTimeOfPower(PowersEnum::ProtectorShield, -3.0f);
    auto& image = AddObject("ShieldCountdown").AddComponent<platform::Image>();
    powers->showCountdownOfPowerProtectorShield = true;
    powers->imageCountdownProtectorShield = &image;
    Grant(PowersEnum::ProtectorShield);
    RunFrames(1);
    EXPECT_EQ(image.fillAmount, 0.0f);
}

TEST_F(PowersTest, ACheckedActivationSpendsAChargeOnlyWhenThereIsOne) {
    const int stocks[] = {0, 2};
    for (int stock : stocks) {
        SCOPED_TRACE(stock);
        // AddQuantityOfPower adds to the stock, so the current amount is subtracted to land
        // exactly on the wanted one.
        PowerStats::AddQuantityOfPower(PowersEnum::ScoreDuplicator, stock - PowerStats::GetQuantityOfPower(PowersEnum::ScoreDuplicator));
        // The last flag asks for a check of the stock and the -1 is the price. A stock of 2 starts
        // the power and drops to 1; a stock of 0 starts nothing and must not fall to -1.
        powers->CallPower(PowersEnum::ScoreDuplicator, true, true, true, -1);
        EXPECT_EQ(Using(PowersEnum::ScoreDuplicator), stock > 0);
        EXPECT_EQ(PlayerPowers::ScoreDuplicatorActivated, stock > 0);
        EXPECT_EQ(PowerStats::GetQuantityOfPower(PowersEnum::ScoreDuplicator), stock > 0 ? stock - 1 : 0);
    }
}

TEST_F(PowersTest, ACallThatOnlyAddsChargesSwitchesThePowerOffAndItsLaterExpiryChangesNothing) {
    Grant(PowersEnum::ObjectMagnet);
    // With the activation flag false the call still adds its 3 charges, but it also ends the
    // magnet that is running.
    powers->CallPower(PowersEnum::ObjectMagnet, false, false, false, 3);
    EXPECT_EQ(PowerStats::GetQuantityOfPower(PowersEnum::ObjectMagnet), 3);
    EXPECT_FALSE(Using(PowersEnum::ObjectMagnet));
    EXPECT_FALSE(PlayerPowers::objectMangetActivated);
    EXPECT_TRUE(powers->CountdownRuns(PowersEnum::ObjectMagnet)) << "the countdown runs on";
    // The countdown started by Grant outlives the power; 3.1 s takes it past its end, which must
    // leave the stock of 3 alone.
    RunFrames(31, 0.1f);
    EXPECT_FALSE(powers->CountdownRuns(PowersEnum::ObjectMagnet));
    EXPECT_EQ(PowerStats::GetQuantityOfPower(PowersEnum::ObjectMagnet), 3);
}

TEST_F(PowersTest, AJetpackSwitchedOnTwiceHasOneThrustThatItsExpiryRemoves) {
    powers->disableJumpWithJetpack = true;
    powers->maxVelocityOfJetpack = 5.0f;
    powers->velocityToReachMaxVel = 0.75f;
    Grant(PowersEnum::Jetpack);
    Grant(PowersEnum::Jetpack);
    RunFrames(1);
    ASSERT_EQ(player->GetComponents<JetpackPower>().size(), 1u);
    EXPECT_FLOAT_EQ(player->GetComponent<JetpackPower>()->velocity, 0.75f);
    EXPECT_TRUE(MovementHolds::IsHeld(*jump));
    RunFrames(31, 0.1f);
    EXPECT_TRUE(player->GetComponents<JetpackPower>().empty());
    EXPECT_FALSE(MovementHolds::IsHeld(*jump));
}

TEST_F(PowersTest, AJetpackEndingWhileARideOrTheLevelEndHoldsTheJumpLeavesTheirHold) {
    powers->disableJumpWithJetpack = true;
    for (HoldReason reason : {HoldReason::Ride, HoldReason::LevelEnd}) {
        SCOPED_TRACE(platform::EnumName(reason));
        auto& other = AddObject("Other").AddComponent<testing_support::Probe>();
        Grant(PowersEnum::Jetpack);
        MovementHolds::Take(*jump, other, reason);
        RunFrames(31, 0.1f);
        EXPECT_FALSE(Using(PowersEnum::Jetpack));
        EXPECT_TRUE(MovementHolds::IsHeld(*jump));
        MovementHolds::Release(*jump, other, reason);
        EXPECT_FALSE(MovementHolds::IsHeld(*jump));
    }
}

TEST_F(PowersTest, SwitchingOffAPowerThatIsNotOnLeavesTheJumpAsItIs) {
    powers->disableJumpWithJetpack = true;
    jump->setEnabled(false);
    jump->jumpForce = 3.0f;
    const PowersEnum powersTouchingTheJump[] = {PowersEnum::Jetpack, PowersEnum::FlyingPower};
    // Ending a running jetpack would enable the jump and ending a flight would restore its force
    // of 8. Neither power was on, so the disabled jump and the force of 3 must both remain.
    for (PowersEnum power : powersTouchingTheJump) powers->CallPower(power, false, false, false, 0);
    EXPECT_FALSE(jump->enabled());
    EXPECT_FLOAT_EQ(jump->jumpForce, 3.0f);
}

TEST_F(PowersTest, TheTrapsConverterReplacesEachTrapOnceAndItsEndBringsThemBack) {
    WriteData("templates/CoinInsteadOfATrap.json", R"({"objects": [{"name": "Coin", "tag": "Coin"}]})");
    powers->replacementObject = {"CoinInsteadOfATrap"};
    // The repeated tag finds the same trap twice within one activation, and the second Grant
    // searches for it again; still only one replacement may be made.
    powers->tagOfObjectsToConvert = {"Trap", "Trap"};
    auto& spikes = AddObject("Spikes", "Trap");
    spikes.transform().setPosition({3.0f, 1.0f, 0.0f});
    // An object whose tag is not listed; it would add a second replacement if tags were ignored.
    AddObject("Slime", "Enemy");
    Grant(PowersEnum::TrapsConverter, false);
    Grant(PowersEnum::TrapsConverter, false);
    EXPECT_FALSE(spikes.activeSelf());
    ASSERT_EQ(powers->trapsConverter.instantiatedReplacementObject.size(), 1u) << "no second replacement of the same trap";
    const platform::GameObject* made = powers->trapsConverter.instantiatedReplacementObject[0].get();
    ASSERT_NE(made, nullptr);
    EXPECT_FLOAT_EQ(made->transform().position().x, 3.0f);
    powers->CallPower(PowersEnum::TrapsConverter, false, false, false, 0);
    // The frame lets the removal of the coin finish before the search by tag below.
    RunFrames(1);
    EXPECT_TRUE(spikes.activeSelf());
    EXPECT_TRUE(powers->trapsConverter.instantiatedReplacementObject.empty());
    EXPECT_TRUE(platform::GameObject::FindGameObjectsWithTag("Coin").empty());
}

TEST_F(PowersTest, TheKillerShieldShowsItsObjectOnlyOnATimer) {
    auto& shield = AddObject("Shield");
    shield.SetActive(false);
    powers->killerShieldToActivate = &shield;
    Grant(PowersEnum::KillerShield, false);
    EXPECT_TRUE(Using(PowersEnum::KillerShield));
    EXPECT_FALSE(shield.activeSelf());
    // The power is already on without a timer; this call must still show the object and start the
    // countdown.
    Grant(PowersEnum::KillerShield, true);
    EXPECT_TRUE(shield.activeSelf());
    RunFrames(31, 0.1f);
    EXPECT_FALSE(shield.activeSelf());
    EXPECT_FALSE(Using(PowersEnum::KillerShield));
}

TEST_F(PowersTest, ADefaultFlightStartsAfterTheJumpIsRecordedAndLastsTheLevel) {
    auto& other = AddObject("Hero2", "Player");
    other.AddComponent<platform::Rigidbody2D>();
    // The default power is added before the jump, yet the jump's own force of 6 and its double
    // jump must be recorded before the flight overwrites them with its own settings.
    other.AddComponent<PowerByDefault>();
    auto& otherPowers = other.AddComponent<PlayerPowers>();
    otherPowers.jumpForceToFly = 20.0f;
    auto& otherJump = other.AddComponent<PlayerJump>();
    otherJump.jumpForce = 6.0f;
    otherJump.activateDoubleJump = true;
    other.AddComponent<Player>();
    RunFrames(1);
    EXPECT_FLOAT_EQ(otherPowers.actualJumpForce, 6.0f);
    EXPECT_TRUE(otherJump.originalActivateDoubleJump) << "the jump recorded its own settings, not the flight's";
    EXPECT_FLOAT_EQ(otherJump.jumpForce, 20.0f);
    // Ten seconds is five times the saved duration of a flight, so no countdown can be running.
    // The stock of 0 below shows that the default flight costs no charge.
    RunFrames(100, 0.1f);
    EXPECT_TRUE(Using(PowersEnum::FlyingPower));
    EXPECT_EQ(PowerStats::GetQuantityOfPower(PowersEnum::FlyingPower), 0);
}

} // namespace
