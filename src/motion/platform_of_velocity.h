#pragma once

#include "catalogues/tarn_enumerations.h"
#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/reflection.h"

namespace platform {
class Rigidbody2D;
}
class PlayerHorizontalMovement;

/// A conveyor: pushes the player (or a mount) standing on it along its own right axis, or
/// against it; running against the push is slowed instead.
class PlatformOfVelocity : public platform::Behaviour {
public:
    TarnEnumerations::DirectionsXAxisEnum sideToMove = TarnEnumerations::DirectionsXAxisEnum::Left;
    /// Factor on the rider's `originalVelocity` for the push speed.
    float velocityToAdd = 0.0f;
    /// Speed taken off the rider's `velocity` while it runs against the push.
    float retentionForTheOtheSide = 0.0f;
    /// Added to `originalVelocity` for the push speed while the player is crouched.
    float velocityToAddIfCrouch = 0.0f;
    platform::Handle<PlayerHorizontalMovement> playerMovementInX;
    platform::Handle<platform::Rigidbody2D> rigidbody2DCollided;

    static void Reflect(platform::Reflection<PlatformOfVelocity>& r);

    void OnCollisionEnter2D(platform::Collision2D& collision) override;
    void OnCollisionStay2D(platform::Collision2D& collision) override;
    void OnCollisionExit2D(platform::Collision2D& collision) override;

private:
    platform::Vector2 Direction() const;
    void Push(PlayerHorizontalMovement& movement, platform::Rigidbody2D& body) const;
    static void SetSpeedAlong(platform::Rigidbody2D& body, platform::Vector2 direction, float speed);
};
