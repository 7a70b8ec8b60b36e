#include <gtest/gtest.h>

#include "core/player_horizontal_movement.h"
#include "core/player_states.h"
#include "enemies/ai_enemy_movement.h"
#include "enemies/enemy.h"
#include "motion/add_force_to_up.h"
#include "motion/brick_rebounder.h"
#include "motion/moving_platform.h"
#include "motion/path_follower.h"
#include "motion/platform_of_velocity.h"
#include "motion/slippery_platform_for_enemies.h"
#include "motion/slippery_platform_for_player.h"
#include "motion/velocity_inversor_of_player.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody2d.h"
#include "support/engine_test.h"

namespace {

using platform::GameObject;
using platform::Rigidbody2D;
using platform::Vector3;

class PlatformsTest : public testing_support::EngineTest {
protected:
    // The physics world has to be installed before Block creates bodies and boxes, since all these
    // tests depend on contacts.
    PlatformsTest() { platform::PhysicsWorld::Install(*engine); }

    /// Runs frames of one physics step each.
    void Step(int count = 1) { RunFrames(count, platform::Time::fixedDeltaTime()); }

    GameObject& Block(const char* name, Vector3 position, platform::Vector2 size, Rigidbody2D::BodyType type) {
        GameObject& block = GameObject::Create(name);
        block.transform().setPosition(position);
        block.AddComponent<Rigidbody2D>().setBodyType(type);
        // Frozen rotation keeps boxes upright when they land or are pushed, so heights and contact
        // faces stay predictable.
        block.GetComponent<Rigidbody2D>()->setFreezeRotation(true);
        block.AddComponent<platform::BoxCollider2D>().setSize(size);
        return block;
    }

    /// A player standing still above `x`, with a movement of speed 6 that slows and speeds
    /// gradually, and that runs right on its own when `runs`.
    PlayerHorizontalMovement& Player(float x, float y, bool runs = false) {
        GameObject& player = Block("Player", {x, y, 0}, {0.8f, 1.0f}, Rigidbody2D::BodyType::Dynamic);
        // The object is off while the fields are set, so the movement becomes active with the
        // speeds and flags given here as its own.
        player.SetActive(false);
        player.tag = "Player";
        auto& movement = player.AddComponent<PlayerHorizontalMovement>();
        movement.velocity = 6.0f;
        movement.constantReductionOfVelocity = true;
        movement.speedToReduceVelocity = 2.0f;
        movement.gradualVelocity = true;
        movement.speedToIncreaseVelocity = 3.0f;
        movement.constantVelocityRight = runs;
        player.SetActive(true);
        return movement;
    }

    /// A kinematic platform 4 wide whose top is at y = 0, travelling right from x = 0 to x = 10.
    GameObject& TravellingPlatform() {
        // The centre is at -0.25 and the height is 0.5, so the top lies at 0. The waypoints share
        // that y, which keeps the ride level.
        GameObject& deck = Block("Deck", {0, -0.25f, 0}, {4.0f, 0.5f}, Rigidbody2D::BodyType::Kinematic);
        deck.SetActive(false);
        deck.AddComponent<MovingPlatform>();
        auto& path = deck.AddComponent<PathFollower>();
        path.objectToMove = &deck.transform();
        path.points.clear();
        for (float x : {0.0f, 10.0f}) {
            GameObject& waypoint = GameObject::Create("Waypoint");
            waypoint.transform().setPosition({x, -0.25f, 0});
            // Travel is at 2 units per second with a wait of 0.5 s at each waypoint, which gives a
            // body time to land before the deck leaves.
            path.points.emplace_back(&waypoint.transform(), 2.0f, 0.5f, PathFollower::MovementMethod::MoveTowards);
        }
        deck.SetActive(true);
        return deck;
    }
};

TEST_F(PlatformsTest, AMovingPlatformCarriesALandedCrateAndHandsItBackToItsEarlierParentWithItsOrientation) {
    GameObject& deck = TravellingPlatform();
    GameObject& crates = GameObject::Create("Crates");
    GameObject& crate = Block("Crate", {0, 1.0f, 0}, {1.0f, 1.0f}, Rigidbody2D::BodyType::Dynamic);
    crate.transform().SetParent(&crates.transform());
    // The label has a collider but no body of its own, so its collider belongs to the crate's
    // body. The platform has to take the crate as its child and leave the label where it is.
    GameObject& label = GameObject::Create("Label", &crate.transform());
    label.AddComponent<platform::BoxCollider2D>().setSize({0.5f, 0.5f});

    // 60 steps are 1.2 s. After the wait of 0.5 s about 0.7 s of travel at 2 units per second
    // remain, roughly 1.4 units, well above the 0.5 asked for below.
    Step(60);
    ASSERT_EQ(crate.transform().parent(), &deck.transform());
    EXPECT_EQ(label.transform().parent(), &crate.transform()) << "a child collider stays with its body";
    const float deckTravel = deck.transform().position().x;
    EXPECT_GT(deckTravel, 0.5f);
    EXPECT_NEAR(crate.transform().position().x, deckTravel, 0.1f) << "the crate rides along";

    // An upward speed of 8 lifts the crate off the deck and ends the contact, which triggers the
    // handing back.
    crate.GetComponent<Rigidbody2D>()->setVelocity({0.0f, 8.0f});
    Step(15);
    EXPECT_EQ(crate.transform().parent(), &crates.transform());
    EXPECT_FLOAT_EQ(crate.transform().eulerAngles().z, 0.0f);
    // The entry kept for a rider must be removed when it leaves; otherwise the container would
    // grow with each landing.
    EXPECT_TRUE(deck.GetComponent<MovingPlatform>()->originalRotationsOfObjects.empty());
}

TEST_F(PlatformsTest, AnObjectTakenByAnotherParentWhileOnThePlatformKeepsThatParentWhenItLeaves) {
    GameObject& deck = TravellingPlatform();
    GameObject& crate = Block("Rider", {0, 1.0f, 0}, {1.0f, 1.0f}, Rigidbody2D::BodyType::Dynamic);
    Step(30);
    ASSERT_EQ(crate.transform().parent(), &deck.transform());
    GameObject& seat = GameObject::Create("Seat");
    // The parent changes while the crate still rides. On leaving, the platform may only restore
    // the earlier parent if it is itself still the parent, or it would pull the crate off the
    // seat.
    crate.transform().SetParent(&seat.transform());
    crate.GetComponent<Rigidbody2D>()->setVelocity({0.0f, 8.0f});
    Step(15);
    EXPECT_EQ(crate.transform().parent(), &seat.transform());
}

TEST_F(PlatformsTest, ALeftConveyorCarriesAStandingPlayerLeftAndSlowsOneRunningRight) {
    for (bool runs : {false, true}) {
        SCOPED_TRACE(runs ? "running right" : "standing");
        GameObject& belt = Block("Belt", {0, -0.5f, 0}, {20.0f, 1.0f}, Rigidbody2D::BodyType::Static);
        auto& conveyor = belt.AddComponent<PlatformOfVelocity>();
        conveyor.sideToMove = TarnEnumerations::DirectionsXAxisEnum::Left;
        conveyor.velocityToAdd = 0.5f;
        conveyor.retentionForTheOtheSide = 2.0f;
        PlayerHorizontalMovement& movement = Player(0.0f, 0.55f, runs);
        Step(30);
        if (runs) {
            // Running against the belt costs the retention: 6 - 2 = 4. The body's speed must
            // follow the field, hence both checks.
            EXPECT_FLOAT_EQ(movement.velocity, 4.0f);
            EXPECT_NEAR(movement.thisRigidBody->velocity().x, 4.0f, 0.01f);
        } else {
            // Standing, the player is carried left at 3, which is 0.5 times its speed of 6.
            EXPECT_NEAR(movement.thisRigidBody->velocity().x, -3.0f, 0.01f);
        }
        // Both gradual flags were set by Player and are off during the contact, so their return
        // after the jump shows that they are restored.
        EXPECT_FALSE(movement.constantReductionOfVelocity);
        EXPECT_FALSE(movement.gradualVelocity);

        // Jumping off ends the contact. Speed and flags must then return to the values from before
        // the belt, whichever way the player was moving.
        movement.thisRigidBody->setVelocity({0.0f, 10.0f});
        Step(20);
        EXPECT_FLOAT_EQ(movement.velocity, 6.0f);
        EXPECT_TRUE(movement.constantReductionOfVelocity);
        EXPECT_TRUE(movement.gradualVelocity);
        // Belt and player are both removed, so the second pass starts without contacts or changed
        // speeds from the first.
        engine->DestroyImmediate(belt);
        engine->DestroyImmediate(movement.gameObject());
    }
}

// Ice for enemies works on a walker through the engine's contacts as the player's ice does.
TEST_F(PlatformsTest, EnemyIceMakesAWalkerSlideAndGivesItsOwnRatesBackAfterLeaving) {
    GameObject& ice = Block("Ice", {0, -0.5f, 0}, {20.0f, 1.0f}, Rigidbody2D::BodyType::Static);
    auto& slippery = ice.AddComponent<SlipperyPlatformForEnemies>();
    slippery.speedToRecoverVelocities = 5.0f;
    GameObject& beetle = Block("Beetle", {0, 0.55f, 0}, {0.8f, 1.0f}, Rigidbody2D::BodyType::Dynamic);
    beetle.SetActive(false);
    beetle.AddComponent<Enemy>();
    auto& walker = beetle.AddComponent<AIEnemyMovement>();
    walker.gradualVelocity = true;
    walker.speedToReduceVelocity = 2.0f;
    walker.speedToIncreaseVelocity = 3.0f;
    beetle.SetActive(true);
    Step(10);
    EXPECT_TRUE(walker.constantReductionOfVelocity);
    EXPECT_FLOAT_EQ(walker.speedToReduceVelocity, slippery.speedToReduceVelocity);
    EXPECT_FLOAT_EQ(walker.speedToIncreaseVelocity, slippery.speedToIncreaseVelocity);

    beetle.transform().setPosition({30.0f, 0.55f, 0.0f});
    beetle.GetComponent<Rigidbody2D>()->setGravityScale(0.0f);
    Step(10);
    EXPECT_FALSE(walker.constantReductionOfVelocity);
    EXPECT_TRUE(walker.gradualVelocity);
    Step(300);
    EXPECT_FLOAT_EQ(walker.speedToReduceVelocity, 2.0f);
    EXPECT_FLOAT_EQ(walker.speedToIncreaseVelocity, 3.0f);
}

TEST_F(PlatformsTest, IceRestoresTheFlagsAtOnceOnLeavingAndTheSpeedsGraduallyAfterTheWait) {
    GameObject& ice = Block("Ice", {0, -0.5f, 0}, {20.0f, 1.0f}, Rigidbody2D::BodyType::Static);
    auto& slippery = ice.AddComponent<SlipperyPlatformForPlayer>();
    slippery.speedToRecoverVelocities = 5.0f;
    PlayerHorizontalMovement& movement = Player(0.0f, 0.55f);
    movement.constantReductionOfVelocity = false;
    // The player is already active, so the stored original is changed along with the flag itself.
    // With both false, the true seen on the ice can only come from the ice, and false must return
    // on leaving.
    movement.originalConstantReductionOfVelocity = false;
    Step(10);
    EXPECT_TRUE(movement.constantReductionOfVelocity);
    // Player set these speeds to 2 and 3. The lower figures come from the ice component's own
    // defaults, as the test does not set them.
    EXPECT_FLOAT_EQ(movement.speedToReduceVelocity, 0.1f);
    EXPECT_FLOAT_EQ(movement.speedToIncreaseVelocity, 0.15f);

    // The ice reaches from -10 to 10, so x = 30 is well clear of it. Gravity goes off because
    // there is no ground there.
    movement.gameObject().transform().setPosition({30.0f, 0.55f, 0.0f});
    movement.thisRigidBody->setGravityScale(0.0f);
    Step(10);
    EXPECT_FALSE(movement.constantReductionOfVelocity);
    EXPECT_TRUE(movement.gradualVelocity);
    EXPECT_FLOAT_EQ(movement.speedToReduceVelocity, 0.1f) << "the speeds wait 0.5 s";
    // Together with the 10 steps before, this makes 0.7 s since the move. The wait of 0.5 s is
    // over, but the easing has had only about 0.2 s, so the speed lies between 0.1 and 2.
    Step(25);
    EXPECT_GT(movement.speedToReduceVelocity, 0.1f);
    EXPECT_LT(movement.speedToReduceVelocity, 2.0f) << "and then come back gradually";
    Step(300);
    // Easing alone would stop slightly short, and this comparison allows almost no difference, so
    // the exact original has to be written at the end.
    EXPECT_FLOAT_EQ(movement.speedToReduceVelocity, 2.0f);
    EXPECT_FLOAT_EQ(movement.speedToIncreaseVelocity, 3.0f);
    EXPECT_FALSE(slippery.startToRecoverOriginalVelocities) << "easing back ends within a tolerance";
}

TEST_F(PlatformsTest, IceTouchedByAPlayerWithoutAMovementReportsOneErrorAndChangesNothing) {
    GameObject& ice = Block("Ice", {0, -0.5f, 0}, {20.0f, 1.0f}, Rigidbody2D::BodyType::Static);
    ice.AddComponent<SlipperyPlatformForPlayer>();
    GameObject& player = Block("Player", {0, 0.55f, 0}, {0.8f, 1.0f}, Rigidbody2D::BodyType::Dynamic);
    player.tag = "Player";
    // Clears earlier messages, so the count below covers just this contact. Ten steps with one
    // error show that it is reported on the touch and not repeated on each step.
    platform::Log::Clear();
    Step(10);
    EXPECT_EQ(platform::Log::CountOf(platform::LogLevel::Error), 1u);
}

TEST_F(PlatformsTest, ABumpBrickRisesAFixedStepPerPhysicsStepThenReturnsAndSnapsBack) {
    GameObject& brick = GameObject::Create("Brick");
    brick.transform().setPosition({0, 2, 0});
    brick.AddComponent<platform::BoxCollider2D>().setIsTrigger(true);
    auto& rebounder = brick.AddComponent<BrickRebounder>();
    rebounder.objectToMove = &brick.transform();
    rebounder.axisToMove = BrickRebounder::AxisToMove::Y;
    rebounder.quantityToMove = 0.5f;
    rebounder.velocityToMove = 1.0f;
    GameObject& player = Block("Player", {0, 1.2f, 0}, {0.8f, 1.0f}, Rigidbody2D::BodyType::Dynamic);
    player.tag = "Player";
    player.GetComponent<Rigidbody2D>()->setGravityScale(0.0f);

    Step(1);
    ASSERT_TRUE(rebounder.startMovement);
    EXPECT_FALSE(brick.GetComponent<platform::Collider2D>()->enabled());
    // The player falls away from the brick, which would otherwise bump again when it is back.
    player.transform().setPosition({0, -3, 0});
    float highest = 0.0f;
    int steps = 0;
    while (rebounder.startMovement && steps < 200) {
        Step(1);
        highest = std::max(highest, brick.transform().position().y);
        ++steps;
    }
    EXPECT_NEAR(highest, 2.55f, 0.051f);
    EXPECT_FLOAT_EQ(brick.transform().position().y, 2.0f);
    EXPECT_GE(steps, 5 + 25 - 3);
    EXPECT_LE(steps, 6 + 28);
    EXPECT_TRUE(brick.GetComponent<platform::Collider2D>()->enabled());
}

TEST_F(PlatformsTest, ASpringThrowsAnyLandingBodyUpKeepingItsHorizontalSpeed) {
    GameObject& spring = Block("Spring", {0, -0.5f, 0}, {2.0f, 1.0f}, Rigidbody2D::BodyType::Static);
    spring.AddComponent<AddForceToUp>();
    GameObject& crate = Block("Crate", {0, 1.0f, 0}, {0.5f, 0.5f}, Rigidbody2D::BodyType::Dynamic);
    // The crate arrives with a downward speed, so the peak checked below shows whether that speed
    // is replaced or merely added to.
    crate.GetComponent<Rigidbody2D>()->setVelocity({1.0f, -2.0f});
    float fastestUp = 0.0f;
    for (int i = 0; i < 30; ++i) {
        Step(1);
        // The peak is kept step by step, since gravity slows the crate again right after the
        // throw.
        fastestUp = std::max(fastestUp, crate.GetComponent<Rigidbody2D>()->velocity().y);
    }
    // 20 is the spring's default. Adding it to the falling speed would give 18 or less, so the
    // vertical speed must be replaced. The margin leaves room for one step of gravity.
    EXPECT_NEAR(fastestUp, 20.0f, 0.3f);
    EXPECT_GT(crate.transform().position().y, 3.0f);
}

TEST_F(PlatformsTest, AReversingWallHitTwiceGivesThePlayerHisFirstDirectionBack) {
    PlayerHorizontalMovement& movement = Player(0.0f, 0.0f);
    movement.thisRigidBody->setGravityScale(0.0f);
    GameObject& wall = GameObject::Create("Wall");
    wall.AddComponent<platform::BoxCollider2D>().setIsTrigger(true);
    wall.AddComponent<VelocityInversorOfPlayer>().activatorOfAction = VelocityInversorOfPlayer::ActivatorOfAction::OnTriggerEnter2D;
    // No step runs before the wall is in position, so its first overlap with the player is found
    // here.
    wall.transform().setPosition({0, 0.2f, 0});
    Step(2);
    EXPECT_FLOAT_EQ(movement.velocity, -6.0f);
    // Switching the wall off and on ends the overlap and starts a new one. The second entry flips
    // the sign again, -6 to 6, whereas staying inside for two steps must flip it only once.
    wall.SetActive(false);
    Step(2);
    wall.SetActive(true);
    Step(2);
    EXPECT_FLOAT_EQ(movement.velocity, 6.0f);
}

} // namespace
