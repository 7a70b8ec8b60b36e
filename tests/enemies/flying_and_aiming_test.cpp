/*
 * Runs a flying chaser and an aiming component against a trigger zone that finds their target. The
 * zone's TargetDetector links them: it locates an object by tag, AIFlyingEnemy then moves its own
 * transform toward that object and LookAtTarget turns toward it. The zone is built before the bat
 * or aimer that points to its detector. Components that need settings are configured on an
 * inactive object and activated afterwards, so they wake with their fields filled in.
 */
#include <gtest/gtest.h>

#include "enemies/ai_flying_enemy.h"
#include "enemies/enemy.h"
#include "enemies/look_at_target.h"
#include "enemies/target_detector.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "support/combat_test.h"

namespace {

using TarnEnumerations::EnemyStatesEnum;
using TarnEnumerations::PlayerStatesEnum;
using testing_support::CombatTest;

class FlyingAndAimingTest : public CombatTest {
protected:
    // The ground reaches 30 units to either side, so it still lies under a player who is moved far
    // out of the zone, such as to x = 20 or 25.
    FlyingAndAimingTest() { AddGround(-30.0f, 30.0f); }

    /// A zone around the origin, 2 `halfWidth` wide, that sees the player.
    TargetDetector& AddZone(float halfWidth) {
        platform::GameObject& zone = AddObject("Zone");
        zone.transform().setPosition({0.0f, 1.0f, 0.0f});
        zone.AddComponent<platform::BoxCollider2D>().setIsTrigger(true);
        // The box is centred on the object: a halfWidth of 5 covers x from -5 to 5, and the height
        // of 6 around y = 1 covers -2 to 4. A target has to be within both ranges to be seen.
        zone.GetComponent<platform::BoxCollider2D>()->setSize({2.0f * halfWidth, 6.0f});
        zone.SetActive(false);
        zone.AddComponent<TargetDetector>().tagsOfTargets = {"Player"};
        zone.SetActive(true);
        return *zone.GetComponent<TargetDetector>();
    }

    /// A bat at `position` (no body: it flies by moving its position) chasing through `zone`.
    AIFlyingEnemy& AddBat(platform::Vector3 position, TargetDetector* zone, const std::function<void(AIFlyingEnemy&)>& configure) {
        platform::GameObject& bat = AddObject("Bat", "Enemy");
        bat.SetActive(false);
        bat.transform().setPosition(position);
        bat.AddComponent<Enemy>();
        auto& flying = bat.AddComponent<AIFlyingEnemy>();
        flying.targetDetector = zone;
        flying.followInX = true;
        flying.followInY = true;
        flying.currentDirection = TarnEnumerations::DirectionsXAxisEnum::Right;
        // The test's settings come after the defaults above, so they can override them, and before
        // activation, so the components wake with the final values.
        configure(flying);
        bat.SetActive(true);
        return flying;
    }
};

TEST_F(FlyingAndAimingTest, MoveTowardsStepsAtMostItsSpeedAndLerpCoversTheWholeWayWhenTheFactorReachesOne) {
    TargetDetector& zone = AddZone(10.0f);
    AddArmedPlayer(4.0f, -1);
    AIFlyingEnemy& steady = AddBat({0.0f, 0.5f, 0.0f}, &zone, [](AIFlyingEnemy& f) {
        f.movementType = AIFlyingEnemy::MovementType::MoveTowards;
        f.velocityOfMovement = 2.0f;
    });
    // This bat leaves movementType at its default, the Lerp kind, where speed times delta time is
    // the fraction of the remaining way covered in a frame.
    AIFlyingEnemy& eager = AddBat({0.0f, 0.5f, 0.0f}, &zone, [](AIFlyingEnemy& f) { f.velocityOfMovement = 2.0f; });
    RunFrames(2);
    const platform::Vector3 steadyBefore = Position(steady.gameObject());
    // Called by hand between frames, this makes a single step with the last delta time: 2 units
    // per second over 1/60 s is about 0.033 units.
    steady.MoveEnemyToTarget(0.0f, 0.0f);
    EXPECT_NEAR(Position(steady.gameObject()).x - steadyBefore.x, 2.0f / 60.0f, 1e-4f);

    // The cap on delta time is raised so that the 0.5 s frame counts in full. A clipped frame
    // would keep the factor below 1 and leave the eager bat short of the player.
    platform::Time::SetMaximumDeltaTime(1.0f);
    RunFrames(1, 0.5f);
    EXPECT_NEAR(Position(eager.gameObject()).x, Position(*player).x, 1e-3f) << "0.5 s x 2 is a factor of 1";
    EXPECT_TRUE(eager.GetComponent<Enemy>()->GetStateValue(EnemyStatesEnum::EnemyIsMoving));
    // The limit adds the step made by hand, 2/60, to the long frame's 2 x 0.5 = 1 unit, with a
    // little room for rounding.
    EXPECT_LE(Position(steady.gameObject()).x - steadyBefore.x, 1.0f + 2.0f / 60.0f + 1e-3f) << "at most 1 unit in half a second";
}

TEST_F(FlyingAndAimingTest, DirectlyAboveItsTargetABatDoesNotMove) {
    TargetDetector& zone = AddZone(10.0f);
    AddArmedPlayer(0.0f, -1);
    AIFlyingEnemy& bat = AddBat({0.0f, 3.0f, 0.0f}, &zone, [](AIFlyingEnemy& f) { f.velocityOfMovement = 2.0f; });
    RunFrames(3);
    // The player gets the bat's own x, so the horizontal distance is exactly zero while the
    // heights still differ. Calling Update() directly keeps physics from shifting either of them
    // before the check, and the bat must hold its height too although followInY is on.
    player->transform().setPosition({Position(bat.gameObject()).x, 0.5f, 0.0f});
    const platform::Vector3 before = Position(bat.gameObject());
    bat.Update();
    EXPECT_EQ(Position(bat.gameObject()), before);
}

TEST_F(FlyingAndAimingTest, ZoneOnlyFollowingStopsWhenTheZoneEmptiesAndResumesTowardTheRememberedTarget) {
    TargetDetector& zone = AddZone(5.0f);
    AddArmedPlayer(3.0f, -1);
    AIFlyingEnemy& bat = AddBat({0.0f, 3.0f, 0.0f}, &zone, [](AIFlyingEnemy& f) {
        f.velocityOfMovement = 1.0f;
        f.trackingType = AIFlyingEnemy::FollowType::FollowOnlyIfIsInDetectionZone;
        f.ySeparation = 1.5f;
    });
    RunFrames(10);
    ASSERT_TRUE(bat.startTracking);
    // The zone spans x from -5 to 5, so 20 is well outside, and the frames that follow let the
    // detector notice that its target has left.
    player->transform().setPosition({20.0f, 0.5f, 0.0f});
    RunFrames(5);
    EXPECT_FALSE(bat.startTracking);
    EXPECT_FALSE(bat.GetComponent<Enemy>()->GetStateValue(EnemyStatesEnum::EnemyIsMoving));
    // The parked position is compared exactly after 20 more frames, so even a slight drift of a
    // waiting bat would fail the test.
    const platform::Vector3 parked = Position(bat.gameObject());
    RunFrames(20);
    EXPECT_EQ(Position(bat.gameObject()), parked);

    // This spot is inside the zone again but on the other side of the bat, which had been heading
    // for x = 3. It therefore has to turn left as well as resume.
    player->transform().setPosition({-3.0f, 0.5f, 0.0f});
    RunFrames(30);
    EXPECT_TRUE(bat.startTracking);
    EXPECT_LT(Position(bat.gameObject()).x, parked.x) << "back after the player";
    EXPECT_TRUE(bat.GetComponent<Enemy>()->GetStateValue(EnemyStatesEnum::EnemyDirectionIsLeft));
    EXPECT_LT(bat.transform().localScale().x, 0.0f) << "turned to face it";
}

TEST_F(FlyingAndAimingTest, InvertedSeparationKeepsTheBatBehindThePlayer) {
    TargetDetector& zone = AddZone(10.0f);
    AddArmedPlayer(2.0f, -1);
    AIFlyingEnemy& bat = AddBat({-4.0f, 2.0f, 0.0f}, &zone, [](AIFlyingEnemy& f) {
        // At 60 the Lerp factor is 60 x 1/60 = 1, so the bat covers the whole remaining way in
        // each frame and five frames are ample to settle.
        f.velocityOfMovement = 60.0f;
        f.invertXSeparation = true;
        f.xSeparation = 1.5f;
    });
    RunFrames(5);
    EXPECT_NEAR(Position(bat.gameObject()).x, 2.0f - 1.5f, 0.05f) << "the player faces right: behind it is to the left";
}

TEST_F(FlyingAndAimingTest, WithoutADetectorOrStateTableOneErrorNamesTheEnemyAndNothingIsReadEachFrame) {
    AddBat({0.0f, 3.0f, 0.0f}, nullptr, [](AIFlyingEnemy&) {});
    platform::GameObject& turret = AddObject("Turret");
    turret.SetActive(false);
    // ObjectOfEnemy makes the component look for an Enemy, and the turret has neither that nor a
    // detector, so this one object accounts for two of the three errors.
    turret.AddComponent<LookAtTarget>().whatTypeOfObjectIsThis = LookAtTarget::ObjectType::ObjectOfEnemy;
    turret.SetActive(true);
    // Over 60 frames, an error repeated in each of them would push the count far past 3.
    RunFrames(60);
    EXPECT_TRUE(platform::Log::Contains("AIFlyingEnemy on 'Bat': it has no TargetDetector in its AIFlyingEnemy component"));
    EXPECT_TRUE(platform::Log::Contains("LookAtTarget on 'Turret': targetDetector is not set"));
    EXPECT_EQ(platform::Log::CountOf(platform::LogLevel::Error), 3u) << "the bat, the turret's detector and its enemy, once each";
}

TEST_F(FlyingAndAimingTest, AnAimedObjectTurnsTowardTheTargetAndBackWithoutOne) {
    TargetDetector& zone = AddZone(10.0f);
    platform::GameObject& barrel = AddObject("Barrel");
    barrel.SetActive(false);
    barrel.transform().setPosition({0.0f, 1.0f, 0.0f});
    // Starting at 10 degrees rather than 0 lets the last check tell a return to the original angle
    // from a plain reset to zero.
    barrel.transform().setLocalEulerAngles({0.0f, 0.0f, 10.0f});
    auto& aim = barrel.AddComponent<LookAtTarget>();
    aim.currentDirection = TarnEnumerations::DirectionsXAxisEnum::Right;
    aim.targetDetector = &zone;
    aim.velocityToLookAt = 50.0f;
    barrel.SetActive(true);
    AddArmedPlayer(-3.0f, -1);
    // Seen from the barrel at (0, 1), the player at (-3, 4) is 3 units left and 3 up, which is an
    // angle of 135 degrees. The body is made kinematic so that gravity does not pull the player
    // down and change that angle.
    player->transform().setPosition({-3.0f, 4.0f, 0.0f});
    player->GetComponent<platform::Rigidbody2D>()->setIsKinematic(true);
    RunFrames(40);
    EXPECT_NEAR(aim.angleToLook, 135.0f, 1.0f) << "up and to the left";
    EXPECT_NEAR(barrel.transform().eulerAngles().z, 135.0f, 2.0f);

    // The zone ends at x = 10, so from here on the aimer has no target and must turn back to its
    // starting angle.
    player->transform().setPosition({25.0f, 0.5f, 0.0f});
    RunFrames(60);
    EXPECT_NEAR(barrel.transform().localEulerAngles().z, 10.0f, 0.5f) << "back to where it started";
}

TEST_F(FlyingAndAimingTest, AnObjectOfThePlayerAimsOnlyAtTargetsInFrontOfIt) {
    TargetDetector& zone = AddZone(10.0f);
    platform::GameObject& hand = AddObject("Hand");
    hand.transform().setPosition({0.0f, 1.0f, 0.0f});
    auto& aim = hand.AddComponent<LookAtTarget>();
    aim.whatTypeOfObjectIsThis = LookAtTarget::ObjectType::ObjectOfPlayer;
    aim.targetDetector = &zone;
    AddEnemy("Behind", -4.0f, 1.0f);
    // AddZone set the detector to look for the player. The tag is replaced before the first frame
    // runs, so that the enemy is what it locates.
    zone.tagsOfTargets = {"Enemy"};
    RunFrames(3);
    // The facing flags are set after the frames, and AngleCalculator() is called directly, so
    // nothing runs between setting the direction and reading the angle.
    SetState(PlayerStatesEnum::PlayerDirectionIsRight, true);
    SetState(PlayerStatesEnum::PlayerDirectionIsLeft, false);
    ASSERT_TRUE(zone.locatedTarget);
    EXPECT_EQ(aim.AngleCalculator(), 0.0f) << "the target is behind the player";
    SetState(PlayerStatesEnum::PlayerDirectionIsRight, false);
    SetState(PlayerStatesEnum::PlayerDirectionIsLeft, true);
    // About 7.1 degrees is the slope of a target half a unit lower and 4 units away: atan(0.5 /
    // 4).
    EXPECT_NEAR(aim.AngleCalculator(), -7.1f, 0.3f) << "facing it: the small angle down to it, in the mirrored frame";
}

} // namespace
