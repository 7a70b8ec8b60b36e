#include "motion/platform_of_velocity.h"

#include "core/player_horizontal_movement.h"
#include "core/player_or_mount.h"
#include "core/player_states.h"
#include "motion/touchers.h"
#include "platform/core/game_object.h"
#include "platform/core/registry.h"
#include "platform/core/transform.h"
#include "platform/physics/collision2d.h"
#include "platform/physics/rigidbody2d.h"

using TarnEnumerations::DirectionsXAxisEnum;

void PlatformOfVelocity::Reflect(platform::Reflection<PlatformOfVelocity>& r) {
    PLATFORM_FIELD(r, sideToMove);
    PLATFORM_FIELD(r, velocityToAdd);
    PLATFORM_FIELD(r, retentionForTheOtheSide);
    PLATFORM_FIELD(r, velocityToAddIfCrouch);
}

platform::Vector2 PlatformOfVelocity::Direction() const {
    // Rotating the x axis makes the push follow a sloped belt; for a turn about z the result has
    // length 1, which `SetSpeedAlong` relies on.
    const platform::Vector3 right = transform().rotation() * platform::Vector3{1.0f, 0.0f, 0.0f};
    const platform::Vector2 axis{right.x, right.y};
    return sideToMove == DirectionsXAxisEnum::Right ? axis : -axis;
}

void PlatformOfVelocity::OnCollisionEnter2D(platform::Collision2D& collision) {
    if (!IsPlayerOrMount(collision.gameObject())) return;
    playerMovementInX = motion::RequireMovementOf(collision.gameObject(), *this);
    rigidbody2DCollided = collision.rigidbody();
    if (playerMovementInX && rigidbody2DCollided) Push(*playerMovementInX, *rigidbody2DCollided);
}

void PlatformOfVelocity::OnCollisionStay2D(platform::Collision2D& collision) {
    if (!IsPlayerOrMount(collision.gameObject())) return;
    // The component is looked up from this contact instead of the stored handle, so each touching
    // rider gets its own push.
    auto* movement = collision.gameObject().GetComponent<PlayerHorizontalMovement>();
    if (movement && collision.rigidbody()) Push(*movement, *collision.rigidbody());
}

void PlatformOfVelocity::Push(PlayerHorizontalMovement& movement, platform::Rigidbody2D& body) const {
    movement.constantReductionOfVelocity = false;
    movement.gradualVelocity = false;
    const platform::Vector2 direction = Direction();
    const float speed = body.velocity().x;
    // A body at rest counts as not resisting and is carried along.
    const bool againstThePush = sideToMove == DirectionsXAxisEnum::Left ? speed > 0.0f : speed < 0.0f;
    // With an `originalVelocity` of 5, a retention of 2 leaves 3, while a factor of 1.5 pushes at
    // 7.5.
    if (againstThePush) movement.velocity = movement.originalVelocity - retentionForTheOtheSide;
    else SetSpeedAlong(body, direction, movement.originalVelocity * velocityToAdd);
    // Runs last so that crouching replaces the speed set above, even for a rider moving against
    // the push. Here the value is added, not multiplied: 5 plus 3 gives 8.
    if (PlayerStates::IsRaised(TarnEnumerations::PlayerStatesEnum::PlayerIsCrouchedDown))
        SetSpeedAlong(body, direction, movement.originalVelocity + velocityToAddIfCrouch);
}

// Only the speed along the belt is set: what the body does across it (a jump off it, a fall)
// stays its own.
void PlatformOfVelocity::SetSpeedAlong(platform::Rigidbody2D& body, platform::Vector2 direction, float speed) {
    const platform::Vector2 velocity = body.velocity();
    // Removes the part of the velocity along the belt, then adds the wanted speed: (3, 4) on a
    // level belt at 7.5 becomes (7.5, 4).
    body.setVelocity(velocity - direction * glm::dot(velocity, direction) + direction * speed);
}

void PlatformOfVelocity::OnCollisionExit2D(platform::Collision2D& collision) {
    if (!IsPlayerOrMount(collision.gameObject())) return;
    auto* movement = collision.gameObject().GetComponent<PlayerHorizontalMovement>();
    if (!movement) return;
    movement->velocity = movement->originalVelocity;
    movement->constantReductionOfVelocity = movement->originalConstantReductionOfVelocity;
    movement->gradualVelocity = movement->originalGradualVelocity;
    movement->startToReduceVelocityInX = true;
}
