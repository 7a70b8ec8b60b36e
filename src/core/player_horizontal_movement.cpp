#include "core/player_horizontal_movement.h"

#include "core/movement_holds.h"
#include "core/player_states.h"
#include "core/sibling_component.h"
#include "core/tags.h"
#include "input/input_controls.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/registry.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/physics/rigidbody2d.h"

using TarnEnumerations::DirectionsXAxisEnum;
using TarnEnumerations::PlayerStatesEnum;

// Lists the settings only; the timers, the crouch and slow-down flags and the original values are
// run-time state and stay out.
void PlayerHorizontalMovement::Reflect(platform::Reflection<PlayerHorizontalMovement>& r) {
    PLATFORM_FIELD(r, currentDirection);
    PLATFORM_FIELD(r, howToChangeDirection);
    PLATFORM_FIELD(r, velocity);
    PLATFORM_FIELD(r, constantReductionOfVelocity);
    PLATFORM_FIELD(r, speedToReduceVelocity);
    PLATFORM_FIELD(r, gradualVelocity);
    PLATFORM_FIELD(r, speedToIncreaseVelocity);
    PLATFORM_FIELD(r, constantVelocityRight);
    PLATFORM_FIELD(r, constantVelocityLeft);
    PLATFORM_FIELD(r, startConstantVelocityWithInput);
    PLATFORM_FIELD(r, inputControlToStartConstantVelocity);
    PLATFORM_FIELD(r, canMoveToRight);
    PLATFORM_FIELD(r, inputControlToRight);
    PLATFORM_FIELD(r, canMoveToLeft);
    PLATFORM_FIELD(r, inputControlToLeft);
    PLATFORM_FIELD(r, playerCanCrouchDown);
    PLATFORM_FIELD(r, inputControlToCrouchDown);
    PLATFORM_FIELD(r, canMoveIfCrouchDown);
    PLATFORM_FIELD(r, canMoveIfJumpingCrouched);
}

// The copies are taken here, before Start and Update run, so they hold the configured values and
// not ones changed during play.
void PlayerHorizontalMovement::Awake() {
    originalVelocity = velocity;
    originalSpeedToReduceVelocity = speedToReduceVelocity;
    originalSpeedToIncreaseVelocity = speedToIncreaseVelocity;
    originalConstantReductionOfVelocity = constantReductionOfVelocity;
    originalGradualVelocity = gradualVelocity;
    originalRotation = transform().rotation();
    thisRigidBody = RequireSibling<platform::Rigidbody2D>(*this, "Rigidbody2D", "it cannot move");
    // Without a body the saved gravity and drag stay 0.
    if (thisRigidBody) {
        originalRigidbodyGravity = thisRigidBody->gravityScale();
        originalRigidbodyLinearDrag = thisRigidBody->linearDrag();
    }
}

// Raises the facing flag without mirroring, because the sprite already looks that way at its
// present scale. TurnTo relies on this flag: were neither raised, the first turn would mirror the
// character even towards the side it already faces.
void PlayerHorizontalMovement::Start() {
    if (currentDirection == DirectionsXAxisEnum::Left) PlayerStates::SetPlayerStateValue(PlayerStatesEnum::PlayerDirectionIsLeft, true);
    if (currentDirection == DirectionsXAxisEnum::Right) PlayerStates::SetPlayerStateValue(PlayerStatesEnum::PlayerDirectionIsRight, true);
    if (CompareTag(tags::mount)) setEnabled(false);
}

void PlayerHorizontalMovement::Update() {
    if (MovementHolds::IsHeld(*this)) return;
    StartConstantVelocity();
    ReadDirectionControls();
    ReadCrouchControl();
}

void PlayerHorizontalMovement::StartConstantVelocity() {
    // Starts by itself only if at least one direction is closed to the player; with both open, the
    // flag waits for MovementStart.
    if (!PlayerStates::IsRaised(PlayerStatesEnum::PlayerStartedToMove) &&
        (!startConstantVelocityWithInput || InputControls::GetControlDown(inputControlToStartConstantVelocity)) &&
        (!canMoveToLeft || !canMoveToRight)) {
        PlayerStates::SetPlayerStateValue(PlayerStatesEnum::PlayerStartedToMove, true);
    }
    if (!PlayerStates::IsRaised(PlayerStatesEnum::PlayerStartedToMove)) return;
    // Applied again each frame, so the run recovers after something else changes the speed. If
    // both directions are set, the right one is written last.
    if (constantVelocityLeft) ChangeVelocity(-velocity);
    if (constantVelocityRight) ChangeVelocity(velocity);
}

void PlayerHorizontalMovement::SwapDirectionsAtTheNextPress() { m_swapPending = !m_swapPending; }

void PlayerHorizontalMovement::ApplyPendingSwap() {
    if (!m_swapPending) return;
    const bool pressed = InputControls::GetControlDown(inputControlToLeft) || InputControls::GetControlDown(inputControlToRight);
    const bool held = InputControls::GetControl(inputControlToLeft) || InputControls::GetControl(inputControlToRight);
    if (held && !pressed) return;
    velocity = -velocity;
    m_swapPending = false;
}

void PlayerHorizontalMovement::ReadDirectionControls() {
    ApplyPendingSwap();
    if (!constantVelocityLeft && canMoveToLeft) {
        if (InputControls::GetControl(inputControlToLeft)) MovementLeftStart();
        if (InputControls::GetControlUp(inputControlToLeft)) MovementLeftStop();
    }
    if (!constantVelocityRight && canMoveToRight) {
        if (InputControls::GetControl(inputControlToRight)) MovementRightStart();
        if (InputControls::GetControlUp(inputControlToRight)) MovementRightStop();
    }
}

void PlayerHorizontalMovement::ReadCrouchControl() {
    if (!playerCanCrouchDown) return;
    if (InputControls::GetControl(inputControlToCrouchDown)) CrouchDownStart();
    if (InputControls::GetControlUp(inputControlToCrouchDown)) CrouchDownStop();
}

void PlayerHorizontalMovement::MovementRightStart() { MovementStart(DirectionsXAxisEnum::Right); }
void PlayerHorizontalMovement::MovementLeftStart() { MovementStart(DirectionsXAxisEnum::Left); }
void PlayerHorizontalMovement::MovementRightStop() { MovementStop(); }
void PlayerHorizontalMovement::MovementLeftStop() { MovementStop(); }

void PlayerHorizontalMovement::MovementStart(DirectionsXAxisEnum direction) {
    if (howToChangeDirection == HowToChangeDirection::WhenPressTheCorrespondingInputs) TurnTo(direction);
    if (!PlayerStates::IsRaised(PlayerStatesEnum::PlayerStartedToMove)) PlayerStates::SetPlayerStateValue(PlayerStatesEnum::PlayerStartedToMove, true);
    // Ends a slow-down still running; otherwise FixedUpdate would keep pulling the speed to zero
    // against the held control.
    startToReduceVelocityInX = false;
    ChangeVelocity(direction == DirectionsXAxisEnum::Right ? velocity : -velocity);
}

void PlayerHorizontalMovement::MovementStop() {
    // The next start then speeds up from a factor of zero instead of jumping close to full speed.
    if (gradualVelocity) timerForGradualVelocity = 0.0f;
    if (constantReductionOfVelocity) {
        // The factor restarts here and not in MovementStart, so each release begins a fresh
        // slow-down.
        velocityTimeOfReduction = 0.0f;
        startToReduceVelocityInX = true;
    } else if (thisRigidBody) {
        thisRigidBody->setVelocityX(0.0f);
    }
}

// Runs on each frame the control is held, so where crouching stops movement the slow-down is
// requested again even after FixedUpdate has finished one.
void PlayerHorizontalMovement::CrouchDownStart() {
    PlayerStates::SetPlayerStateValue(PlayerStatesEnum::PlayerIsCrouchedDown, true);
    playerIsCrouched = true;
    if (!canMoveIfCrouchDown) {
        startToReduceVelocityInX = true;
        velocityTimeOfReduction /= 2.0f;
    }
}

// Does not cancel a slow-down in progress; that ends at zero speed or when a direction starts.
void PlayerHorizontalMovement::CrouchDownStop() {
    PlayerStates::SetPlayerStateValue(PlayerStatesEnum::PlayerIsCrouchedDown, false);
    playerIsCrouched = false;
}

void PlayerHorizontalMovement::TurnTo(DirectionsXAxisEnum direction) {
    const bool right = direction == DirectionsXAxisEnum::Right;
    const PlayerStatesEnum facing = right ? PlayerStatesEnum::PlayerDirectionIsRight : PlayerStatesEnum::PlayerDirectionIsLeft;
    // The flag, not currentDirection, tells whether to mirror, so calling this every frame with
    // the same direction flips once at most. A scale of 1.5 becomes -1.5 and keeps its size.
    if (!PlayerStates::IsRaised(facing)) {
        platform::Vector3 scale = transform().localScale();
        scale.x = -scale.x;
        transform().setLocalScale(scale);
    }
    // Both flags are written together so that exactly one is up after a turn.
    PlayerStates::SetPlayerStateValue(PlayerStatesEnum::PlayerDirectionIsRight, right);
    PlayerStates::SetPlayerStateValue(PlayerStatesEnum::PlayerDirectionIsLeft, !right);
    currentDirection = direction;
}

bool PlayerHorizontalMovement::crouchHoldsStill() const { return playerCanCrouchDown && playerIsCrouched && !canMoveIfCrouchDown; }

void PlayerHorizontalMovement::ChangeVelocity(float targetSpeed) {
    if (!thisRigidBody) return;
    // A crouch that holds still blocks new speed, except in the air when canMoveIfJumpingCrouched
    // allows it. The speed the body already has is left alone here.
    if (crouchHoldsStill() && !(canMoveIfJumpingCrouched && !PlayerStates::IsRaised(PlayerStatesEnum::PlayerIsGrounded))) return;
    float speed = targetSpeed;
    if (gradualVelocity) {
        // Interpolates from the present speed, not from the speed at the start, so the gain
        // compounds. With target 6, a rate of 2 and frames of 0.1 s, the factors 0.2 and 0.4 take
        // the speed from 0 to 1.2 and then 3.12.
        timerForGradualVelocity += platform::Time::deltaTime() * speedToIncreaseVelocity;
        speed = platform::lerp(thisRigidBody->velocity().x, targetSpeed, timerForGradualVelocity);
    }
    thisRigidBody->setVelocityX(speed);
}

// Only the horizontal speed is reduced; the vertical one is the physics' business.
void PlayerHorizontalMovement::FixedUpdate() {
    if (!startToReduceVelocityInX || !thisRigidBody || MovementHolds::IsHeld(*this)) return;
    velocityTimeOfReduction += platform::Time::fixedDeltaTime() * speedToReduceVelocity;
    const float speed = platform::lerp(thisRigidBody->velocity().x, 0.0f, velocityTimeOfReduction);
    thisRigidBody->setVelocityX(speed);
    if (speed == 0.0f) startToReduceVelocityInX = false;
}
