/*
 * Lets walking enemies patrol, turn, jump a gap and chase the player over ground made of boxes,
 * and checks their speed, position and state flags. AIEnemyMovement drives the Rigidbody2D of its
 * object and keeps the flags in the Enemy beside it; for a chase, a TargetDetector in a separate
 * trigger zone supplies the target. Tests of behaviour over time run whole frames, while tests of
 * a single decision set the inputs and call Update() directly, so that physics cannot change them
 * first.
 */
#include <gtest/gtest.h>

#include "enemies/ai_enemy_movement.h"
#include "enemies/enemy.h"
#include "enemies/target_detector.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "support/combat_test.h"

namespace {

using TarnEnumerations::EnemyStatesEnum;
using testing_support::CombatTest;

class GroundPatrolTest : public CombatTest {
protected:
    static bool Flag(const AIEnemyMovement& walker, EnemyStatesEnum state) { return walker.GetComponent<Enemy>()->GetStateValue(state); }
    static float SpeedX(const AIEnemyMovement& walker) { return walker.GetComponent<platform::Rigidbody2D>()->velocity().x; }

    /// A trigger zone around `x` that sees the player, given to `walker` to chase with.
    TargetDetector& GiveDetector(AIEnemyMovement& walker, float width) {
        // The zone is a separate object placed at the walker's x at the time of the call. It is
        // not attached to the walker, so it stays there when the walker moves off.
        platform::GameObject& zone = AddObject("Zone");
        zone.transform().setPosition({Position(walker.gameObject()).x, 0.5f, 0.0f});
        zone.AddComponent<platform::BoxCollider2D>().setIsTrigger(true);
        zone.GetComponent<platform::BoxCollider2D>()->setSize({width, 2.0f});
        auto& detector = zone.AddComponent<TargetDetector>();
        detector.tagsOfTargets = {"Player"};
        // The zone was already active when the detector was added, so Awake() is run by hand once
        // the tags are set.
        detector.Awake();
        walker.followTarget = true;
        walker.targetDetector = &detector;
        return detector;
    }
};

TEST_F(GroundPatrolTest, AStateTableStartsWithEveryStateDownAndFacingFromTheStart) {
    const Enemy fresh;
    EXPECT_FALSE(fresh.activeEvents) << "built on first need";
    AddGround(-10.0f, 10.0f);
    // With constant movement off the walker does not patrol, so its facing flag has to come from
    // its setup and not from walking.
    AIEnemyMovement& walker = AddWalker("Walker", 0.0f, [](AIEnemyMovement& w) { w.constantMovement = false; });
    RunFrames(1);
    const Enemy& states = *walker.GetComponent<Enemy>();
    ASSERT_TRUE(states.activeEvents);
    EXPECT_TRUE(states.GetStateValue(EnemyStatesEnum::EnemyDirectionIsRight));
    for (EnemyStatesEnum state : {EnemyStatesEnum::EnemyDirectionIsLeft, EnemyStatesEnum::EnemyDie, EnemyStatesEnum::EnemyLoseHealthPoint,
                                  EnemyStatesEnum::EnemyAttack})
        EXPECT_FALSE(states.GetStateValue(state)) << static_cast<int>(state);
}

TEST_F(GroundPatrolTest, StandingStillIsBelowOneHundredthOfAUnitPerSecond) {
    AddGround(-10.0f, 10.0f);
    AIEnemyMovement& walker = AddWalker("Walker", 0.0f, [](AIEnemyMovement& w) { w.constantMovement = false; });
    // The limit applies to the speed without its sign and includes 0.01 itself: 0.005 and -0.005
    // count as standing, while 0.01 and -0.02 count as moving.
    const std::pair<float, bool> cases[] = {{0.0f, false}, {0.005f, false}, {-0.005f, false}, {0.01f, true}, {-0.02f, true}, {1.0f, true}};
    for (auto [speed, moving] : cases) {
        SCOPED_TRACE(speed);
        // Update() follows the velocity directly. A physics step in between could slow the walker
        // and blur the values next to the limit.
        walker.GetComponent<platform::Rigidbody2D>()->setVelocityX(speed);
        walker.Update();
        EXPECT_EQ(Flag(walker, EnemyStatesEnum::EnemyIsMoving), moving);
    }
}

TEST_F(GroundPatrolTest, APatrolTurnsAtAWallAndWalksBack) {
    AddGround(-20.0f, 20.0f);
    AddWall(3.0f);
    AIEnemyMovement& walker = AddWalker("Walker", 0.0f, [](AIEnemyMovement&) {});
    // The first reading is taken while the walker is still on its way to the wall at x = 3. The
    // next 60 frames give it a full second to reach the wall, turn and pick up speed the other
    // way.
    RunFrames(30);
    EXPECT_GT(SpeedX(walker), 1.9f) << "walks right at its patrol speed";
    RunFrames(60);
    EXPECT_TRUE(Flag(walker, EnemyStatesEnum::EnemyDirectionIsLeft));
    EXPECT_FALSE(Flag(walker, EnemyStatesEnum::EnemyDirectionIsRight));
    EXPECT_LT(walker.transform().localScale().x, 0.0f) << "mirrored";
    EXPECT_LT(SpeedX(walker), -1.9f);
    EXPECT_LT(Position(walker.gameObject()).x, 2.4f) << "it never walked into the wall";
}

TEST_F(GroundPatrolTest, APatrolTurnsAtALedgeOnlyWhileGrounded) {
    AddGround(-20.0f, 4.0f);
    AIEnemyMovement& walker = AddWalker("Walker", 0.0f, [](AIEnemyMovement&) {});
    // The ground ends at x = 4, and 150 frames are 2.5 seconds, enough to reach the edge and turn.
    // The height check matters as much as the direction, since a walker that turned too late would
    // be falling.
    RunFrames(150);
    EXPECT_TRUE(Flag(walker, EnemyStatesEnum::EnemyDirectionIsLeft)) << "turned at the end of the ground";
    EXPECT_NEAR(Position(walker.gameObject()).y, 0.5f, 0.05f) << "still on the ground";
    EXPECT_LT(Position(walker.gameObject()).x, 4.0f);

    // In the air there is no ground to turn at: it keeps going.
    AIEnemyMovement& flyer = AddWalker("Falling", 0.0f, [](AIEnemyMovement&) {});
    flyer.transform().setPosition({-15.0f, 6.0f, 0.0f});
    RunFrames(6);
    // Speed and isGrounded are set by hand just before a lone Update(), so the walker moves right
    // with no ground ahead and none below. The ledge turn must then be skipped, or a falling
    // walker would keep flipping in the air.
    flyer.GetComponent<platform::Rigidbody2D>()->setVelocity({2.0f, 0.0f});
    flyer.isGrounded = false;
    flyer.Update();
    EXPECT_TRUE(Flag(flyer, EnemyStatesEnum::EnemyDirectionIsRight));
}

TEST_F(GroundPatrolTest, AJumperLeapsTheGapAhead) {
    AddGround(-20.0f, 3.0f);
    // The two stretches of ground leave a gap from x = 3 to 5, which the jumper has to clear.
    AddGround(5.0f, 20.0f);
    AIEnemyMovement& jumper = AddWalker("Jumper", 0.0f, [](AIEnemyMovement& w) {
        // These two settings change what the end of the ground means: a place to take off instead
        // of a place to turn round.
        w.invertVelocityInLimit = false;
        w.jumpInLimit = true;
        w.jumpForce = 5.0f;
        w.movementSpeed = 3.0f;
    });
    // The peak is recorded frame by frame, because by the last frame the jumper is back at its
    // standing height of about 0.5 and the jump would no longer show.
    float highest = 0.0f;
    for (int frame = 0; frame < 180; ++frame) {
        RunFrames(1);
        highest = std::max(highest, Position(jumper.gameObject()).y);
    }
    EXPECT_GT(highest, 1.0f) << "it jumped";
    EXPECT_GT(Position(jumper.gameObject()).x, 5.5f) << "over the gap";
    EXPECT_NEAR(Position(jumper.gameObject()).y, 0.5f, 0.05f) << "and landed on the far side";
}

TEST_F(GroundPatrolTest, AChaseStartsWhenThePlayerIsSeenAndStopsWithinTheDistance) {
    AddGround(-30.0f, 30.0f);
    AIEnemyMovement& chaser = AddWalker("Chaser", 0.0f, [](AIEnemyMovement& w) {
        w.constantMovement = false;
        w.movementSpeedToFollow = 4.0f;
        w.distanceOfTarget = 1.5f;
    });
    // A width of 30 around x = 0 reaches from -15 to 15, so the player added later at -8 is inside
    // from the start and stays in view for the whole chase.
    GiveDetector(chaser, 30.0f);
    RunFrames(12);
    EXPECT_FALSE(chaser.startTracking) << "nobody seen yet";
    EXPECT_NEAR(SpeedX(chaser), 0.0f, 1e-3f);

    AddArmedPlayer(-8.0f, -1);
    // After 24 frames at 4 units per second the chaser has moved 1.6 units at most, far from its
    // stopping point near x = -6.5, so it should be at full chase speed.
    RunFrames(24);
    EXPECT_TRUE(chaser.startTracking);
    EXPECT_NEAR(SpeedX(chaser), -4.0f, 0.01f) << "toward the player at the chase speed";
    EXPECT_TRUE(Flag(chaser, EnemyStatesEnum::EnemyDirectionIsLeft));
    RunFrames(180);
    const float gap = Position(chaser.gameObject()).x - Position(*player).x;
    // The slack is the distance covered in six frames: 4 x 6/60 = 0.4 units. The chaser may
    // therefore stop anywhere up to 1.9 units away, and the next check makes sure it did not run
    // on to the player.
    EXPECT_LE(gap, 1.5f + 4.0f * 6.0f / 60.0f) << "stopped within the distance, give or take one decision";
    EXPECT_GT(gap, 1.0f);
    EXPECT_NEAR(SpeedX(chaser), 0.0f, 1e-3f);
}

TEST_F(GroundPatrolTest, TheTwoFollowTypesDifferOnceTheTargetLeavesTheZone) {
    for (auto type : {AIEnemyMovement::FollowType::FollowAlwaysIfDetects, AIEnemyMovement::FollowType::FollowOnlyIfIsInDetectionZone}) {
        SCOPED_TRACE(static_cast<int>(type));
        AddGround(-30.0f, 30.0f);
        AIEnemyMovement& chaser = AddWalker("Chaser", 0.0f, [&](AIEnemyMovement& w) {
            w.constantMovement = false;
            w.movementSpeedToFollow = 3.0f;
            w.followType = type;
        });
        // The zone covers x from -4 to 4. The player starts inside it at -3 and is later moved to
        // -25, outside the zone but still above the ground.
        GiveDetector(chaser, 8.0f);
        AddArmedPlayer(-3.0f, -1);
        RunFrames(12);
        ASSERT_TRUE(chaser.startTracking);
        player->transform().setPosition({-25.0f, 0.5f, 0.0f});
        RunFrames(24);
        const bool always = type == AIEnemyMovement::FollowType::FollowAlwaysIfDetects;
        EXPECT_EQ(chaser.startTracking, always);
        // Both types keep the target, so they differ only in whether tracking goes on: one keeps
        // running left at 3 units per second, the other gives up until the target is seen again.
        EXPECT_TRUE(chaser.targetToTrack == player) << "the target is remembered either way";
        if (always) {
            EXPECT_NEAR(SpeedX(chaser), -3.0f, 0.01f);
        }
        // Each pass builds its own scene, so the old one is removed at once. A leftover player,
        // zone or ground would take part in the next pass and could be the one Find() returns. The
        // chaser goes before the zone, because it holds a pointer to the zone's detector.
        engine->DestroyImmediate(*player);
        engine->DestroyImmediate(chaser.gameObject());
        for (auto* object : {platform::GameObject::Find("Zone"), platform::GameObject::Find("Ground")}) engine->DestroyImmediate(*object);
    }
}

TEST_F(GroundPatrolTest, AMissingProbePointIsOneErrorNamingTheEnemy) {
    AddGround(-10.0f, 10.0f);
    AddWalker("Blind", 0.0f, [](AIEnemyMovement& w) { w.frontGroundDetector.reset(); });
    // Thirty frames with a single error show that the missing probe is reported once and not on
    // each update.
    RunFrames(30);
    EXPECT_EQ(platform::Log::CountOf(platform::LogLevel::Error), 1u);
    EXPECT_TRUE(platform::Log::Contains("AIEnemyMovement on 'Blind': frontGroundDetector is not set"));
}

} // namespace
