#include "core/player_jump.h"

#include <algorithm>
#include <cmath>

#include "core/movement_holds.h"
#include "core/player_horizontal_movement.h"
#include "core/player_states.h"
#include "core/sibling_component.h"
#include "core/tags.h"
#include "input/input_controls.h"
#include "platform/core/layers.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/physics2d.h"
#include "platform/physics/rigidbody2d.h"

using TarnEnumerations::PlayerStatesEnum;

void PlayerJump::Reflect(platform::Reflection<PlayerJump>& r) {
    PLATFORM_FIELD(r, groundChecker);
    PLATFORM_FIELD(r, radiusOfGroundChecker);
    PLATFORM_FIELD(r, jumpForce);
    PLATFORM_FIELD(r, inputControl);
    PLATFORM_FIELD(r, activateDoubleJump);
    PLATFORM_FIELD(r, noLimitOfJumps);
    PLATFORM_FIELD(r, jumpWithTheFirstTime);
    PLATFORM_FIELD(r, groundGraceTime);
    PLATFORM_FIELD(r, jumpBufferTime);
    PLATFORM_FIELD(r, jumpCutFactor);
}

// Without a movement there is no run to start, so presses jump from the first.
void PlayerJump::Start() {
    thisRigidBody = RequireSibling<platform::Rigidbody2D>(*this, "Rigidbody2D", "it cannot jump");
    // Kept so that a temporary change of these two rules can be undone.
    originalActivateDoubleJump = activateDoubleJump;
    originalNoLimitOfJumps = noLimitOfJumps;
    const auto* movement = RequireSibling<PlayerHorizontalMovement>(*this, "PlayerHorizontalMovement", "every press jumps");
    // Only a movement that waits for its start control, with jumpWithTheFirstTime off, makes the
    // first press start the run.
    startedToRun = jumpWithTheFirstTime || !movement || !movement->startConstantVelocityWithInput;
    if (!groundChecker) platform::Log::Error("PlayerJump on '" + name() + "': groundChecker is not set; it is never grounded");
    if (CompareTag(tags::mount)) setEnabled(false);
}

void PlayerJump::FixedUpdate() {
    if (MovementHolds::IsHeld(*this)) return;
    isGrounded = TestGround();
    PlayerStates::SetPlayerStateValue(PlayerStatesEnum::PlayerIsGrounded, isGrounded);
    if (m_risingFromAJump && (!thisRigidBody || thisRigidBody->velocity().y <= 0.0f)) m_risingFromAJump = false;
    if (isGrounded) {
        isInDoubleJump = false;
        PlayerStates::SetPlayerStateValue(PlayerStatesEnum::IsTheSecondJump, false);
        m_timeInTheAir = 0.0f;
        // Still touching the ground just after a jump is no ground to walk off.
        m_leftGroundWithoutJumping = !m_risingFromAJump;
        JumpIfBuffered();
    } else {
        m_timeInTheAir += platform::Time::fixedDeltaTime();
        WarnOfGroundOffItsLayer();
    }
}

bool PlayerJump::TestGround() const {
    const platform::Transform* checker = groundChecker.get();
    if (!checker) return false;
    const platform::Vector3 centre = checker->position();
    return platform::Physics2D::OverlapCircle({centre.x, centre.y}, radiusOfGroundChecker, platform::Layers::GetMask({layers::ground})) != nullptr;
}

void PlayerJump::WarnOfGroundOffItsLayer() {
    // Resting: no vertical speed for longer than a jump's turn at its top takes.
    constexpr float restingSpeed = 0.05f;
    constexpr float restingSeconds = 0.2f;
    const platform::Transform* checker = groundChecker.get();
    if (!checker || !thisRigidBody || m_timeInTheAir < restingSeconds || std::abs(thisRigidBody->velocity().y) > restingSpeed) return;
    // Mounts, ladders and parkour walls hold the character up and give it jumps of their own.
    for (const PlayerStatesEnum holder : {PlayerStatesEnum::PlayerIsRidingAMount, PlayerStatesEnum::PlayerInLadder, PlayerStatesEnum::PlayerIsInParkourWall})
        if (PlayerStates::IsRaised(holder)) return;
    const platform::Vector3 centre = checker->position();
    for (platform::Collider2D* collider : platform::Physics2D::OverlapCircleAll({centre.x, centre.y}, radiusOfGroundChecker)) {
        if (collider->isTrigger() || collider->attachedRigidbody() == thisRigidBody.get()) continue;
        const auto warned = std::find_if(m_warnedOfGround.begin(), m_warnedOfGround.end(), [&](const auto& h) { return h.get() == collider; });
        if (warned != m_warnedOfGround.end()) continue;
        m_warnedOfGround.emplace_back(collider);
        platform::Log::Warning("'" + name() + "' stands on '" + collider->name() + "', which is on the layer '" +
                               platform::Layers::LayerToName(collider->gameObject().layer) + "': only colliders on the layer '" +
                               std::string(layers::ground) + "' are ground to jump from");
    }
}

void PlayerJump::Update() {
    if (MovementHolds::IsHeld(*this)) return;
    if (m_bufferedPressAge) {
        *m_bufferedPressAge += platform::Time::deltaTime();
        if (*m_bufferedPressAge > jumpBufferTime) m_bufferedPressAge.reset();
    }
    if (InputControls::GetControlUp(inputControl)) CutTheRise();
    if (!InputControls::GetControlDown(inputControl)) return;
    if (!startedToRun) {
        startedToRun = true;
        return;
    }
    if (!TryJump() && jumpBufferTime > 0.0f) m_bufferedPressAge = 0.0f;
}

void PlayerJump::ActivateJump() { TryJump(); }

// With the double jump on, a press in the air uses up the air jump, while one on the ground or in
// the grace time leaves it available. Without it, only ground or grace counts, unless there is no
// limit.
bool PlayerJump::TryJump() {
    const bool grounded = isGrounded || InGroundGrace();
    bool jumped = false;
    if (activateDoubleJump) {
        if (grounded || !isInDoubleJump) {
            AddVelocityToUp(jumpForce);
            jumped = true;
            if (!isInDoubleJump && !grounded) {
                isInDoubleJump = true;
                PlayerStates::SetPlayerStateValue(PlayerStatesEnum::IsTheSecondJump, true);
            }
        }
    } else if (grounded) {
        AddVelocityToUp(jumpForce);
        jumped = true;
    }
    // Sets the same speed again after a ground jump, which adds no height since speeds are
    // replaced, not summed.
    if (noLimitOfJumps && !activateDoubleJump) {
        AddVelocityToUp(jumpForce);
        jumped = true;
    }
    if (jumped) {
        // Closes the grace time, or a second press soon after take-off would count as a ground
        // jump.
        m_leftGroundWithoutJumping = false;
        m_bufferedPressAge.reset();
        // On a ladder AddVelocityToUp does nothing, so there is no rise to cut.
        m_risingFromAJump = !PlayerStates::IsRaised(PlayerStatesEnum::PlayerInLadder);
        m_riseCut = false;
    }
    return jumped;
}

// With a grace of 0.05 s and steps of 0.02 s, presses at 0.02 and 0.04 pass and 0.06 fails. A
// grace of 0 already fails at the first step in the air.
bool PlayerJump::InGroundGrace() const { return m_leftGroundWithoutJumping && m_timeInTheAir <= groundGraceTime; }

void PlayerJump::JumpIfBuffered() {
    if (!m_bufferedPressAge || !TryJump()) return;
    // A tap kept by the buffer was let go before the landing: it is a short jump.
    if (!InputControls::GetControl(inputControl)) CutTheRise();
}

void PlayerJump::CutTheRise() {
    if (!m_risingFromAJump || m_riseCut || jumpCutFactor >= 1.0f || !thisRigidBody) return;
    const float upward = thisRigidBody->velocity().y;
    // With a factor of 0.5, an upward speed of 6 becomes 3.
    if (upward > 0.0f) thisRigidBody->setVelocityY(upward * jumpCutFactor);
    m_riseCut = true;
}

void PlayerJump::AddVelocityToUp(float forceToAdd) {
    if (PlayerStates::IsRaised(PlayerStatesEnum::PlayerInLadder) || !thisRigidBody) return;
    // Replaces the fall speed, so an air jump of 10 while falling at 8 gives 10, not 2.
    thisRigidBody->setVelocityY(forceToAdd);
}
