#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/reflection.h"

namespace platform {
class Rigidbody2D;
class Transform;
}

/// Makes the player character (or a ridden mount) jump when its jump control goes down. It is
/// grounded while a small circle at its feet overlaps the "Ground" layer, tested every physics
/// step. It jumps from the ground only, or once more in the air (double jump), or on every
/// press (flying, swimming). A jump sets the vertical speed rather than adding to it. When the
/// movement waits for a control to start running, the first press only starts the run.
class PlayerJump : public platform::Behaviour {
public:
    /// Centre of the ground test, normally a child at the feet.
    platform::Handle<platform::Transform> groundChecker;
    /// World units.
    float radiusOfGroundChecker = 0.3f;
    /// The vertical speed a jump gives, units per second.
    float jumpForce = 0.0f;
    /// The jump control.
    int inputControl = 0;
    /// One extra jump is allowed in the air.
    bool activateDoubleJump = false;
    /// Every press jumps, grounded or not (only without the double jump).
    bool noLimitOfJumps = false;
    /// The first press already jumps, even when the movement waits for a control to start running.
    bool jumpWithTheFirstTime = false;

    /// The latest ground test; ladders and walls set it too.
    bool isGrounded = false;
    platform::Handle<platform::Rigidbody2D> thisRigidBody;
    /// The air jump of the current flight was used.
    bool isInDoubleJump = false;
    bool originalActivateDoubleJump = false;
    bool originalNoLimitOfJumps = false;
    /// Presses jump; until then a press only starts the run.
    bool startedToRun = false;

    static void Reflect(platform::Reflection<PlayerJump>& r);

    /// Jumps once as the jump rules allow.
    void ActivateJump();
    /// Sets the vertical speed to `forceToAdd`, keeping the horizontal one; nothing on a ladder.
    void AddVelocityToUp(float forceToAdd);

    void Start() override;
    void FixedUpdate() override;
    void Update() override;

private:
    bool TestGround() const;
};
