#include <gtest/gtest.h>

#include "core/ladder_controls.h"
#include "core/ladders.h"
#include "core/movement_holds.h"
#include "core/parkour_wall.h"
#include "core/player_horizontal_movement.h"
#include "core/player_jump.h"
#include "player_test_support.h"
#include "support/probe.h"

namespace {

using namespace player_testing;

/// Up is the jump control and down the crouch control on these ladders.
class LaddersTest : public PlayerTest {
protected:
    LaddersTest() {
        world.setGravity({0.0f, -9.81f});
        Ground();
        GameObject& zone = GameObject::Create("Ladder");
        // Centre 3 and height 6 put the zone between y 0 and 6, and its width reaches from x -0.5
        // to 0.5.
        zone.transform().setPosition({0.0f, 3.0f, 0.0f});
        auto& box = zone.AddComponent<BoxCollider2D>();
        box.setSize({1.0f, 6.0f});
        box.setIsTrigger(true);
        ladder = &zone.AddComponent<Ladders>();
        ladder->velocityToGoUp = 2.0f;
        ladder->velocityToGoDown = 3.0f;
        ladder->controlToGoUp = Jump;
        ladder->controlToGoDown = Crouch;
        ladder->controlToGoLeft = Left;
        ladder->controlToGoRight = Right;
        ladder->centerCharacterInLadder = true;
        // Starts 0.3 off the centre line but inside the zone, so that being pulled to x 0 can be
        // seen.
        player = &Character([](GameObject& character) { character.AddComponent<PlayerHorizontalMovement>(); }, {0.3f, 0.5f});
        // Lets the character settle and the zone notice it before a test presses anything.
        RunFrames(10);
    }

    // LadderControls is on the player only during a climb, so its presence is the sign of one.
    bool Climbing() const { return player->GetComponent<LadderControls>() != nullptr; }

    Ladders* ladder = nullptr;
    GameObject* player = nullptr;
};

TEST_F(LaddersTest, StandingInTheZoneDoesNotClimbAndPressingUpDoesAtTheLadderSpeedTowardsItsCentre) {
    EXPECT_FALSE(Climbing());
    Press(Jump);
    RunFrames(1);
    ASSERT_TRUE(Climbing());
    EXPECT_TRUE(State(PlayerStatesEnum::PlayerInLadder));
    EXPECT_TRUE(Body(*player).isKinematic());
    EXPECT_TRUE(MovementHolds::IsHeld(*player->GetComponent<PlayerHorizontalMovement>()));
    const float y = player->transform().position().y;
    RunFrames(30);
    Release(Jump);
    EXPECT_NEAR(player->transform().position().y - y, 2.0f * 30.0f / 60.0f, 0.05f);
    EXPECT_FLOAT_EQ(player->transform().position().x, 0.0f) << "pulled onto the centre line";
    EXPECT_TRUE(State(PlayerStatesEnum::PlayerMovesInLadderToUp));
}

TEST_F(LaddersTest, LeavingTheZoneLetsGoAtOnceClearingEveryClimbingFlag) {
    Press(Jump);
    RunFrames(20);
    ASSERT_TRUE(Climbing());
    // Moved out with the up control still held, so the climb ends while its movement flags are in
    // use.
    player->transform().setPosition({5.0f, 2.0f, 0.0f});
    RunFrames(2);
    EXPECT_FALSE(Climbing());
    EXPECT_FALSE(Body(*player).isKinematic()) << "gravity is back";
    EXPECT_TRUE(player->GetComponent<PlayerHorizontalMovement>()->enabled());
    for (auto flag : {PlayerStatesEnum::PlayerInLadder, PlayerStatesEnum::PlayerMovesInLadder, PlayerStatesEnum::PlayerMovesInLadderToUp,
                      PlayerStatesEnum::PlayerMovesInLadderToDown, PlayerStatesEnum::PlayerMovesInLadderToLeft,
                      PlayerStatesEnum::PlayerMovesInLadderToRight})
        EXPECT_FALSE(State(flag)) << static_cast<int>(flag);
    Release(Jump);
}

TEST_F(LaddersTest, ASidePressGetsOffOnlyWhenGrounded) {
    // The airborne pass must come first: it leaves the player climbing, and the grounded pass then
    // takes the same player off.
    for (bool grounded : {false, true}) {
        SCOPED_TRACE(grounded ? "grounded" : "in the air");
        Tap(Jump);
        ASSERT_TRUE(Climbing());
        // Set after the tap, whose frames could change the grounded state, and right before the
        // side press that depends on it.
        SetState(PlayerStatesEnum::PlayerIsGrounded, grounded);
        Press(Left);
        RunFrames(1);
        Release(Left);
        EXPECT_EQ(Climbing(), !grounded);
    }
}

TEST_F(LaddersTest, ARiderIsIgnoredButGettingOffTheZoneWhileRidingStillLetsGo) {
    Tap(Jump);
    ASSERT_TRUE(Climbing());
    // Riding begins in mid-climb. Ignoring riders altogether would skip the exit from the zone and
    // leave the player a climber for good.
    SetState(PlayerStatesEnum::PlayerIsRidingAMount, true);
    player->transform().setPosition({5.0f, 2.0f, 0.0f});
    RunFrames(2);
    EXPECT_FALSE(Climbing());
    player->transform().setPosition({0.0f, 2.0f, 0.0f});
    RunFrames(2);
    Tap(Jump);
    EXPECT_FALSE(Climbing()) << "a rider does not climb";
}

TEST_F(LaddersTest, GettingOffReleasesOnlyTheLaddersHoldAndLeavesAWonLevelsBodyAsItIs) {
    auto* movement = player->GetComponent<PlayerHorizontalMovement>();
    movement->setEnabled(false);
    Tap(Jump);
    ASSERT_TRUE(Climbing());
    player->transform().setPosition({5.0f, 2.0f, 0.0f});
    RunFrames(2);
    EXPECT_FALSE(movement->enabled()) << "it was off before the ladder";
    EXPECT_FALSE(MovementHolds::IsHeld(*movement));

    movement->setEnabled(true);
    player->transform().setPosition({0.0f, 2.0f, 0.0f});
    RunFrames(2);
    Tap(Jump);
    ASSERT_TRUE(Climbing());
    auto& levelEnd = GameObject::Create("LevelEnd").AddComponent<testing_support::Probe>();
    MovementHolds::Take(*movement, levelEnd, HoldReason::LevelEnd);
    SetState(PlayerStatesEnum::PlayerWinLevel, true);
    player->transform().setPosition({5.0f, 2.0f, 0.0f});
    RunFrames(2);
    EXPECT_FALSE(Climbing());
    EXPECT_TRUE(MovementHolds::IsHeld(*movement)) << "the level end still holds it";
    EXPECT_TRUE(Body(*player).isKinematic()) << "a won level keeps the body as the ladder left it";
}

/// A ladder whose foot stands on a thin floor over nothing (up is Jump, down is Crouch), and a
/// player with a jump whose ground checker is at its feet, standing on the floor.
class LadderFloorTest : public PlayerTest {
protected:
    LadderFloorTest() {
        world.setGravity({0.0f, -9.81f});
        GameObject& floor = GameObject::Create("Floor");
        floor.layer = Layers::NameToLayer("Ground");
        floor.transform().setPosition({0.0f, floorTop - 0.1f, 0.0f});
        floor.AddComponent<BoxCollider2D>().setSize({6.0f, 0.2f});
        GameObject& zone = GameObject::Create("Ladder");
        zone.transform().setPosition({0.0f, floorTop + 3.0f, 0.0f});
        auto& box = zone.AddComponent<BoxCollider2D>();
        box.setSize({1.0f, 6.0f});
        box.setIsTrigger(true);
        auto& ladder = zone.AddComponent<Ladders>();
        ladder.velocityToGoUp = 2.0f;
        ladder.velocityToGoDown = 3.0f;
        ladder.controlToGoUp = Jump;
        ladder.controlToGoDown = Crouch;
        ladder.controlToGoLeft = Left;
        ladder.controlToGoRight = Right;
        player = &Character([](GameObject& character) {
            GameObject& feet = GameObject::Create("GroundChecker", &character.transform());
            feet.transform().setLocalPosition({0.0f, -0.5f, 0.0f});
            auto& jump = character.AddComponent<PlayerJump>();
            jump.groundChecker = &feet.transform();
            jump.radiusOfGroundChecker = 0.1f;
            jump.inputControl = StartRun;
        }, {0.0f, floorTop + 0.5f});
        RunFrames(30);
    }

    bool Climbing() const { return player->GetComponent<LadderControls>() != nullptr; }
    float Feet() const { return player->transform().position().y - 0.5f; }

    static constexpr float floorTop = 3.0f;
    GameObject* player = nullptr;
};

// Down goes at the down speed, and stops on the floor: the player gets off the ladder and stands.
TEST_F(LadderFloorTest, ClimbingDownGoesAtTheDownSpeedAndStopsStandingOnTheFloor) {
    Press(Jump);
    RunFrames(60);
    Release(Jump);
    ASSERT_TRUE(Climbing());
    ASSERT_NEAR(Feet(), floorTop + 2.0f, 0.05f);
    Press(Crouch);
    RunFrames(20);
    EXPECT_NEAR(Feet(), floorTop + 2.0f - 3.0f * 20.0f / 60.0f, 0.05f) << "the down speed, not the up speed";
    RunFrames(60);
    EXPECT_FALSE(Climbing());
    EXPECT_FALSE(State(PlayerStatesEnum::PlayerInLadder));
    EXPECT_FALSE(Body(*player).isKinematic());
    RunFrames(60);
    Release(Crouch);
    EXPECT_NEAR(Feet(), floorTop, 0.05f) << "standing on the floor, not under it";
}

TEST_F(LadderFloorTest, PressingDownAtTheFootLeavesThePlayerStanding) {
    Press(Crouch);
    RunFrames(120);
    Release(Crouch);
    EXPECT_FALSE(Climbing());
    EXPECT_NEAR(Feet(), floorTop, 0.05f);
}

/// A wall to the player's right: touching it clings, the jump control jumps off to the left.
class ParkourWallTest : public PlayerTest {
protected:
    ParkourWallTest() {
        world.setGravity({0.0f, -9.81f});
        GameObject& wallObject = GameObject::Create("Wall");
        // The wall's near face is at x 0.5 and it reaches from y -20 to 20. No ground is made in
        // this fixture, so the player slides without landing.
        wallObject.transform().setPosition({1.0f, 0.0f, 0.0f});
        wallObject.AddComponent<BoxCollider2D>().setSize({1.0f, 40.0f});
        wall = &wallObject.AddComponent<ParkourWall>();
        // Negative because the wall is on the right: the jump has to push away from it.
        wall->forceToAddInX = -4.0f;
        wall->forceToAddInY = 7.0f;
        wall->inputControlOfJump.Index = Jump;
        wall->velocityToSlideDown = 1.5f;
        player = &Character([](GameObject& character) {
            character.AddComponent<PlayerHorizontalMovement>();
            character.AddComponent<PlayerJump>();
        }, {-0.1f, 5.0f});
        Body(*player).setVelocity({3.0f, 0.0f});
    }

    void RunUntilClinging() {
        // Gives up after 60 frames of 0.01 s, so a player that never touches the wall fails the
        // check instead of hanging the test.
        for (int i = 0; i < 60 && !wall->isInCollider; ++i) RunFrames(1, 0.01f);
        ASSERT_TRUE(wall->isInCollider);
    }

    ParkourWall* wall = nullptr;
    GameObject* player = nullptr;
};

TEST_F(ParkourWallTest, ClingingSlidesDownAtTheWallSpeedOnlyAfterAMoment) {
    RunUntilClinging();
    EXPECT_TRUE(State(PlayerStatesEnum::PlayerIsInParkourWall));
    EXPECT_FALSE(wall->canSlideDown);
    // 0.03 s is still inside the delay; the ten frames further down bring the total to 0.13 s,
    // well past it.
    RunFrames(3, 0.01f);
    EXPECT_FALSE(wall->canSlideDown) << "no slide in the first 0.05 s";
    RunFrames(10, 0.01f);
    EXPECT_TRUE(wall->canSlideDown);
    EXPECT_NEAR(Body(*player).velocity().y, -1.5f, 0.2f);
}

TEST_F(ParkourWallTest, AWallJumpThrowsThePlayerOffAndASecondPressWithinHalfASecondDoesNothing) {
    RunUntilClinging();
    RunFrames(10, 0.01f);
    Tap(Jump, 0.01f);
    EXPECT_FLOAT_EQ(Body(*player).velocity().x, -4.0f);
    EXPECT_FALSE(wall->canJump);
    EXPECT_TRUE(MovementHolds::IsHeld(*player->GetComponent<PlayerHorizontalMovement>()));
    Body(*player).setVelocity({3.0f, 0.0f});
    RunFrames(5, 0.01f);
    Tap(Jump, 0.01f);
    EXPECT_NE(Body(*player).velocity().x, -4.0f);
}

TEST_F(ParkourWallTest, TheMovementComesBackAfterTheJumpEvenWhenTheWallIsGone) {
    RunUntilClinging();
    RunFrames(10, 0.01f);
    Tap(Jump, 0.01f);
    auto* movement = player->GetComponent<PlayerHorizontalMovement>();
    ASSERT_TRUE(MovementHolds::IsHeld(*movement));
    engine->DestroyImmediate(wall->gameObject());
    EXPECT_FALSE(MovementHolds::IsHeld(*movement));
}

TEST_F(ParkourWallTest, ARiderOrAClimberDoesNotCling) {
    for (auto state : {PlayerStatesEnum::PlayerIsRidingAMount, PlayerStatesEnum::PlayerInLadder}) {
        SetState(state, true);
        // isInCollider is set for riders and climbers too, so it tells of contact and not of
        // clinging; the missing jump is what shows the difference.
        RunUntilClinging();
        RunFrames(10, 0.01f);
        Tap(Jump, 0.01f);
        EXPECT_NE(Body(*player).velocity().x, -4.0f);
        SetState(state, false);
    }
}

} // namespace
