#pragma once

#include <optional>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/reflection.h"

namespace platform {
class Collider2D;
class Rigidbody2D;
class Transform;
}

/// Makes the player character (or a ridden mount) jump when its jump control goes down. It is
/// grounded while a small circle at its feet overlaps the "Ground" layer, tested every physics
/// step. It jumps from the ground only, or once more in the air (double jump), or on every
/// press (flying, swimming). A jump sets the vertical speed rather than adding to it. When the
/// movement waits for a control to start running, the first press only starts the run. Three
/// options, off by default, make it forgiving: a grace time after walking off a ledge, a buffer
/// for a press just before landing, and a cut of the rise when the control is let go early.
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
    /// Seconds after walking off a ledge during which a press still jumps as from the ground
    /// (leaving the air jump for later); 0 for none.
    float groundGraceTime = 0.0f;
    /// Seconds before landing during which a press that could not jump is kept and jumps on
    /// landing; 0 for none.
    float jumpBufferTime = 0.0f;
    /// Factor on the upward speed when the jump control is let go while the jump still rises,
    /// so that a tap jumps lower than a long press; 1 keeps the speed.
    float jumpCutFactor = 1.0f;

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
    /// Resting on a collider that is not on the layer "Ground" leaves the character without
    /// jumps from it: one warning per such collider says why.
    void WarnOfGroundOffItsLayer();
    /// Performs the jump rules once; true when they gave a jump.
    bool TryJump();
    bool InGroundGrace() const;
    /// A press kept by the buffer jumps now that the character landed.
    void JumpIfBuffered();
    /// Slows the rise of the current jump by `jumpCutFactor`, once per jump.
    void CutTheRise();

    /// Seconds since the ground test last succeeded.
    float m_timeInTheAir = 0.0f;
    /// The character left the ground without jumping, so the grace time counts.
    bool m_leftGroundWithoutJumping = false;
    /// The character rises from a jump of this component.
    bool m_risingFromAJump = false;
    /// The rise of the current jump was cut.
    bool m_riseCut = false;
    /// Seconds since a press that could not jump, while the buffer keeps it.
    std::optional<float> m_bufferedPressAge;
    /// The colliders off the ground layer it was warned of standing on.
    std::vector<platform::Handle<platform::Collider2D>> m_warnedOfGround;
};
