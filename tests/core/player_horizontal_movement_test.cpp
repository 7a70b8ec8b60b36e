/*
 * Checks how PlayerHorizontalMovement turns held controls or automatic running into the body's
 * horizontal speed, the facing scale and the shared player states. Mover builds a character with
 * free movement both ways at speed 5 and lets a test adjust the settings before the component
 * starts. The tests then press controls, run frames and read the result through SpeedX and ScaleX.
 * Where exact values are compared, frame times are powers of two so that sums carry no rounding
 * error.
 */
#include <gtest/gtest.h>

#include "core/player_horizontal_movement.h"
#include "platform/core/log.h"
#include "player_test_support.h"

namespace {

using namespace player_testing;
using Direction = TarnEnumerations::DirectionsXAxisEnum;
using How = PlayerHorizontalMovement::HowToChangeDirection;

class PlayerHorizontalMovementTest : public PlayerTest {
protected:
    /// A player whose movement `configure` sets up; free movement both ways at 5 by default.
    GameObject& Mover(const std::function<void(PlayerHorizontalMovement&)>& configure = {}) {
        // The component copies its configured values and body settings when it starts, so they
        // must be set inside this callback. Anything changed after Mover returns would be missing
        // from the stored originals.
        return Character([&](GameObject& character) {
            // Run for every mover, so states left by the previous case of a looped test do not
            // leak into the next.
            PlayerStates::InicializeStates();
            movement = &character.AddComponent<PlayerHorizontalMovement>();
            movement->velocity = 5.0f;
            movement->canMoveToLeft = movement->canMoveToRight = true;
            movement->inputControlToLeft = Left;
            movement->inputControlToRight = Right;
            movement->inputControlToCrouchDown = Crouch;
            movement->inputControlToStartConstantVelocity = StartRun;
            if (configure) configure(*movement);
        });
    }
    // Needs a character with a body, since it reads through the component's own reference to it.
    float SpeedX() const { return movement->thisRigidBody->velocity().x; }
    float ScaleX() const { return movement->transform().localScale().x; }

    PlayerHorizontalMovement* movement = nullptr;
};

TEST_F(PlayerHorizontalMovementTest, NewMovementHoldsNoValuesOfItsOwn) {
    // Made without a game object, so these are the bare defaults before any start-up code has
    // touched them.
    const PlayerHorizontalMovement fresh;
    EXPECT_EQ(fresh.currentDirection, Direction::Left);
    EXPECT_EQ(fresh.howToChangeDirection, How::WhenPressTheCorrespondingInputs);
    EXPECT_EQ(fresh.velocity, 0.0f);
    EXPECT_FALSE(fresh.canMoveToRight || fresh.canMoveToLeft || fresh.gradualVelocity || fresh.constantReductionOfVelocity);
    EXPECT_EQ(fresh.inputControlToRight, 0);
}

TEST_F(PlayerHorizontalMovementTest, HoldingADirectionMovesAtTheVelocityAndLettingGoStopsAtOnce) {
    Mover();
    // A vertical speed to watch: steering and stopping must leave it at 2.
    Body(movement->gameObject()).setVelocityY(2.0f);
    Press(Right);
    RunFrames(3);
    EXPECT_EQ(SpeedX(), 5.0f);
    Release(Right);
    // No frame runs between letting go of right and pressing left, so this is a direct swap from 5
    // to -5 without a stop.
    Press(Left);
    RunFrames(2);
    EXPECT_EQ(SpeedX(), -5.0f);
    Release(Left);
    RunFrames(1);
    EXPECT_EQ(SpeedX(), 0.0f);
    EXPECT_EQ(movement->thisRigidBody->velocity().y, 2.0f);
}

TEST_F(PlayerHorizontalMovementTest, GradualSpeedUpReachesTheVelocityExactlyWhenItsFactorReachesOne) {
    // Factor 2 per second: 1/8 per frame of 1/16 s, so the eighth frame (0.5 s) is at full speed.
    Mover([](PlayerHorizontalMovement& m) {
        m.gradualVelocity = true;
        m.speedToIncreaseVelocity = 2.0f;
    });
    Press(Right);
    float previous = 0.0f;
    // Frames 1 to 7 bring the factor from 1/8 to 7/8, so the speed must rise each time and stay
    // below 5.
    for (int frame = 1; frame < 8; ++frame) {
        RunFrames(1, 1.0f / 16.0f);
        EXPECT_GT(SpeedX(), previous) << frame;
        EXPECT_LT(SpeedX(), 5.0f) << frame;
        previous = SpeedX();
    }
    RunFrames(1, 1.0f / 16.0f);
    EXPECT_EQ(SpeedX(), 5.0f);
    EXPECT_EQ(movement->timerForGradualVelocity, 1.0f);
    Release(Right);
    RunFrames(1, 1.0f / 16.0f);
    // Letting go puts the factor back to zero, so the next press speeds up from the beginning.
    EXPECT_EQ(movement->timerForGradualVelocity, 0.0f);
}

TEST_F(PlayerHorizontalMovementTest, GradualSlowDownReachesZeroExactlyAndKeepsTheVerticalSpeed) {
    // Steps of 1/64 s with factor 4 per second: 1/16 per step, zero after 16 steps (0.25 s).
    Time::SetFixedDeltaTime(1.0f / 64.0f);
    Mover([](PlayerHorizontalMovement& m) {
        m.constantReductionOfVelocity = true;
        m.speedToReduceVelocity = 4.0f;
    });
    Press(Right);
    RunFrames(2, 1.0f / 64.0f);
    Release(Right);
    // This frame only starts the slow-down. Fifteen more leave some speed and the sixteenth ends
    // it, matching the 16 steps above.
    RunFrames(1, 1.0f / 64.0f);
    ASSERT_TRUE(movement->startToReduceVelocityInX);
    Body(movement->gameObject()).setVelocityY(3.0f);
    RunFrames(15, 1.0f / 64.0f);
    EXPECT_GT(SpeedX(), 0.0f);
    RunFrames(1, 1.0f / 64.0f);
    EXPECT_EQ(SpeedX(), 0.0f);
    EXPECT_FALSE(movement->startToReduceVelocityInX);
    EXPECT_EQ(movement->thisRigidBody->velocity().y, 3.0f);
}

TEST_F(PlayerHorizontalMovementTest, PressingADirectionCancelsASlowDown) {
    Mover([](PlayerHorizontalMovement& m) {
        m.constantReductionOfVelocity = true;
        // At a factor of 1 per second a full slow-down takes a second, so the player is still
        // moving after four frames.
        m.speedToReduceVelocity = 1.0f;
    });
    Press(Right);
    RunFrames(2);
    Release(Right);
    RunFrames(4);
    ASSERT_TRUE(movement->startToReduceVelocityInX);
    ASSERT_GT(SpeedX(), 0.0f);
    Press(Left);
    RunFrames(1);
    EXPECT_FALSE(movement->startToReduceVelocityInX);
    // Full speed the other way at once: what was left of the slow-down is dropped, not blended in.
    EXPECT_EQ(SpeedX(), -5.0f);
}

TEST_F(PlayerHorizontalMovementTest, WithBothDirectionsFreeOnlyAPressStartsTheMovement) {
    Mover();
    RunFrames(5);
    EXPECT_FALSE(State(PlayerStatesEnum::PlayerStartedToMove));
    Press(Left);
    RunFrames(1);
    EXPECT_TRUE(State(PlayerStatesEnum::PlayerStartedToMove));
}

TEST_F(PlayerHorizontalMovementTest, AutomaticRunningWaitsForTheStartControlWhenAsked) {
    Mover([](PlayerHorizontalMovement& m) {
        // A direction that runs by itself is not steered by hand, so its manual switch is turned
        // off.
        m.canMoveToRight = false;
        m.constantVelocityRight = true;
        m.startConstantVelocityWithInput = true;
    });
    RunFrames(5);
    EXPECT_FALSE(State(PlayerStatesEnum::PlayerStartedToMove));
    EXPECT_EQ(SpeedX(), 0.0f);
    // The control is pressed and let go again, yet the speed still holds ten frames later: it
    // starts the run and does not have to be held.
    Tap(StartRun);
    EXPECT_TRUE(State(PlayerStatesEnum::PlayerStartedToMove));
    EXPECT_EQ(SpeedX(), 5.0f);
    RunFrames(10);
    EXPECT_EQ(SpeedX(), 5.0f);
}

TEST_F(PlayerHorizontalMovementTest, AutomaticRunningWithoutAStartControlRunsFromTheFirstFrame) {
    Mover([](PlayerHorizontalMovement& m) {
        m.canMoveToLeft = false;
        m.constantVelocityLeft = true;
    });
    RunFrames(1);
    EXPECT_TRUE(State(PlayerStatesEnum::PlayerStartedToMove));
    EXPECT_EQ(SpeedX(), -5.0f);
}

TEST_F(PlayerHorizontalMovementTest, CrouchingHoldsStillOnTheGroundButNotInTheAirWhenAllowed) {
    struct Case {
        bool grounded;
        bool canMoveIfJumpingCrouched;
        float speed;
    };
    // On the ground crouching stops the player even with the permission set; in the air the
    // permission decides between 5 and 0.
    const Case cases[] = {{true, true, 0.0f}, {false, true, 5.0f}, {false, false, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.grounded) + " " + std::to_string(c.canMoveIfJumpingCrouched));
        // The last case's character has to go before movement is pointed at a new one. On the
        // first pass there is none yet.
        if (movement) DestroyImmediate(&movement->gameObject());
        Mover([&](PlayerHorizontalMovement& m) {
            m.playerCanCrouchDown = true;
            m.canMoveIfJumpingCrouched = c.canMoveIfJumpingCrouched;
        });
        // Must follow Mover, which initialises the states again and would wipe an earlier value.
        SetState(PlayerStatesEnum::PlayerIsGrounded, c.grounded);
        // Crouching gets a frame of its own before the direction is pressed, so the player is
        // already down when asked to move.
        Press(Crouch);
        RunFrames(1);
        EXPECT_TRUE(State(PlayerStatesEnum::PlayerIsCrouchedDown));
        Press(Right);
        RunFrames(1);
        EXPECT_EQ(SpeedX(), c.speed);
        Release(Crouch);
        Release(Right);
        RunFrames(1);
        EXPECT_FALSE(State(PlayerStatesEnum::PlayerIsCrouchedDown));
    }
}

TEST_F(PlayerHorizontalMovementTest, TurningFollowsTheWayOfChangingDirection) {
    struct Case {
        How how;
        float scaleAfterLeft;
    };
    // The player moves left at -5 in all three cases, but only the first mirrors the sprite on the
    // press. The velocity-based way has not turned it yet after this one frame.
    const Case cases[] = {{How::WhenPressTheCorrespondingInputs, -1.0f}, {How::None, 1.0f}, {How::DependingOnHisVelocity, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(platform::EnumName(c.how)));
        if (movement) DestroyImmediate(&movement->gameObject());
        Mover([&](PlayerHorizontalMovement& m) {
            // Starts facing right so that pressing left is a real change of direction.
            m.currentDirection = Direction::Right;
            m.howToChangeDirection = c.how;
        });
        RunFrames(1);
        EXPECT_TRUE(State(PlayerStatesEnum::PlayerDirectionIsRight));
        Press(Left);
        RunFrames(1);
        EXPECT_EQ(SpeedX(), -5.0f);
        EXPECT_EQ(ScaleX(), c.scaleAfterLeft);
    }
}

TEST_F(PlayerHorizontalMovementTest, PressingTheSameDirectionAgainMirrorsOnlyOnce) {
    Mover();  // faces left at positive scale
    RunFrames(1);
    // A turn flips the sign of the scale. Flipping on every press would bring it back to 1 on the
    // second pass, so the current direction has to be compared first.
    for (int press = 0; press < 2; ++press) {
        Tap(Right);
        RunFrames(1);
        EXPECT_EQ(ScaleX(), -1.0f) << press;
        EXPECT_EQ(movement->currentDirection, Direction::Right);
        EXPECT_TRUE(State(PlayerStatesEnum::PlayerDirectionIsRight));
        EXPECT_FALSE(State(PlayerStatesEnum::PlayerDirectionIsLeft));
    }
    Tap(Left);
    EXPECT_EQ(ScaleX(), 1.0f);
}

TEST_F(PlayerHorizontalMovementTest, KeepsTheConfiguredValuesAndTheBodySettingsForWhoeverChangesThem) {
    Mover([](PlayerHorizontalMovement& m) {
        m.speedToReduceVelocity = 3.0f;
        m.gradualVelocity = true;
        // Set on the body directly and before the component starts, so that these are the values
        // it stores. No frame is run before the checks.
        m.GetComponent<Rigidbody2D>()->setGravityScale(2.5f);
        m.GetComponent<Rigidbody2D>()->setLinearDrag(0.5f);
    });
    EXPECT_EQ(movement->originalVelocity, 5.0f);
    EXPECT_EQ(movement->originalSpeedToReduceVelocity, 3.0f);
    EXPECT_TRUE(movement->originalGradualVelocity);
    EXPECT_EQ(movement->originalRigidbodyGravity, 2.5f);
    EXPECT_EQ(movement->originalRigidbodyLinearDrag, 0.5f);
}

TEST_F(PlayerHorizontalMovementTest, OnAMountItWaitsDisabledForARider) {
    Character([&](GameObject& character) {
        // The tag is set before the component is added, since it decides that this object waits
        // for a rider. The component is still enabled at first and switches itself off in the
        // first frame.
        character.tag = "Mount";
        movement = &character.AddComponent<PlayerHorizontalMovement>();
    });
    EXPECT_TRUE(movement->enabled());
    RunFrames(1);
    EXPECT_FALSE(movement->enabled());
}

TEST_F(PlayerHorizontalMovementTest, WithoutABodyItSaysSoOnceAndMovesNothing) {
    PlayerStates::InicializeStates();
    // Built by hand because this object must have no Rigidbody2D. SpeedX cannot be used here for
    // the same reason.
    GameObject& character = GameObject::Create("Bodiless");
    movement = &character.AddComponent<PlayerHorizontalMovement>();
    movement->canMoveToRight = true;
    movement->inputControlToRight = Right;
    // With this on, letting go leads into the slow-down as well, so both the moving and the
    // stopping path run without a body. Six frames must still log a single error.
    movement->constantReductionOfVelocity = true;
    Press(Right);
    RunFrames(3);
    Release(Right);
    RunFrames(3);
    EXPECT_EQ(Log::CountOf(LogLevel::Error), 1u);
    EXPECT_TRUE(Log::Contains("PlayerHorizontalMovement on 'Bodiless': the object has no Rigidbody2D; it cannot move"));
}

} // namespace
