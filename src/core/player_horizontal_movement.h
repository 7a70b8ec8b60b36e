#pragma once

#include "catalogues/tarn_enumerations.h"
#include "platform/core/behaviour.h"
#include "platform/core/enum_names.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/reflection.h"

namespace platform {
class Rigidbody2D;
}

/// Moves the player character (or a ridden mount) left and right by setting the horizontal
/// speed of its body: free movement by two controls, automatic running in one direction
/// (optionally started by a control), gradual speed-up and slow-down, and crouching. It turns
/// the character to face its way by mirroring the horizontal scale, and keeps copies of its
/// tunable values so that water, platforms and powers can change them and put them back.
class PlayerHorizontalMovement : public platform::Behaviour {
public:
    /// When the character turns to face its way.
    PLATFORM_NESTED_ENUM(HowToChangeDirection,
        /// When a direction starts moving.
        WhenPressTheCorrespondingInputs = 0,
        /// The player hub turns it by the sign of its speed.
        DependingOnHisVelocity = 1,
        /// Never.
        None = 2);

    /// The way the character faces; at level start, the facing of its sprite at positive scale.
    TarnEnumerations::DirectionsXAxisEnum currentDirection = TarnEnumerations::DirectionsXAxisEnum::Left;
    HowToChangeDirection howToChangeDirection = HowToChangeDirection::WhenPressTheCorrespondingInputs;
    /// Target horizontal speed, units per second; the direction adds the sign.
    float velocity = 0.0f;
    /// Letting go of a direction slows down gradually instead of stopping at once.
    bool constantReductionOfVelocity = false;
    /// Per second: how fast the slow-down's interpolation factor grows.
    float speedToReduceVelocity = 0.0f;
    /// Starting to move speeds up gradually.
    bool gradualVelocity = false;
    /// Per second: how fast the speed-up's interpolation factor grows.
    float speedToIncreaseVelocity = 0.0f;
    /// Run right (or left) on its own; that direction's control is ignored.
    bool constantVelocityRight = false;
    bool constantVelocityLeft = false;
    /// Running on its own waits for a press of `inputControlToStartConstantVelocity`.
    bool startConstantVelocityWithInput = false;
    int inputControlToStartConstantVelocity = 0;
    bool canMoveToRight = false;
    int inputControlToRight = 0;
    bool canMoveToLeft = false;
    int inputControlToLeft = 0;
    bool playerCanCrouchDown = false;
    int inputControlToCrouchDown = 0;
    /// Horizontal movement goes on while crouched.
    bool canMoveIfCrouchDown = false;
    /// Crouched in the air, movement is allowed even when `canMoveIfCrouchDown` is off.
    bool canMoveIfJumpingCrouched = false;

    /// The slow-down of the physics steps is running.
    bool startToReduceVelocityInX = false;
    /// The slow-down's interpolation factor.
    float velocityTimeOfReduction = 0.0f;
    platform::Handle<platform::Rigidbody2D> thisRigidBody;
    /// The speed-up's interpolation factor; only a stop resets it.
    float timerForGradualVelocity = 0.0f;
    /// The crouch control is held.
    bool playerIsCrouched = false;
    /// The configured values and the body's settings at creation, for whoever changes them
    /// for a while to put them back.
    float originalVelocity = 0.0f;
    float originalSpeedToReduceVelocity = 0.0f;
    float originalSpeedToIncreaseVelocity = 0.0f;
    bool originalConstantReductionOfVelocity = false;
    bool originalGradualVelocity = false;
    float originalRigidbodyGravity = 0.0f;
    float originalRigidbodyLinearDrag = 0.0f;
    platform::Quaternion originalRotation{1.0f, 0.0f, 0.0f, 0.0f};

    static void Reflect(platform::Reflection<PlayerHorizontalMovement>& r);

    /// Moves right (or left) this frame, turning first when the inputs turn the character.
    void MovementRightStart();
    void MovementLeftStart();
    /// Ends moving in that direction: at once, or by the gradual slow-down.
    void MovementRightStop();
    void MovementLeftStop();
    /// Crouches or stands up without a control.
    void CrouchDownStart();
    void CrouchDownStop();
    /// Faces `direction`: mirrors the object when it faced the other way, and sets the facing
    /// flags and `currentDirection`.
    void TurnTo(TarnEnumerations::DirectionsXAxisEnum direction);
    /// Swaps left and right (negates `velocity`) at the next press of a direction, or once no
    /// direction is held: a direction held meanwhile keeps its way. A second call before then
    /// takes the swap back.
    void SwapDirectionsAtTheNextPress();

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void ApplyPendingSwap();
    void StartConstantVelocity();
    void ReadDirectionControls();
    void ReadCrouchControl();
    void MovementStart(TarnEnumerations::DirectionsXAxisEnum direction);
    void MovementStop();
    void ChangeVelocity(float targetSpeed);
    /// Crouched where crouching stops movement.
    bool crouchHoldsStill() const;

    bool m_swapPending = false;
};
