#include "core/player_jump.h"

#include "core/player_horizontal_movement.h"
#include "core/player_states.h"
#include "core/sibling_component.h"
#include "core/tags.h"
#include "input/input_controls.h"
#include "platform/core/layers.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/physics/physics2d.h"
#include "platform/physics/rigidbody2d.h"

using TarnEnumerations::PlayerStatesEnum;

void PlayerJump::Reflect(platform::Reflection<PlayerJump>& r) {
    r.Field("groundChecker", &PlayerJump::groundChecker)
        .Field("radiusOfGroundChecker", &PlayerJump::radiusOfGroundChecker)
        .Field("jumpForce", &PlayerJump::jumpForce)
        .Field("inputControl", &PlayerJump::inputControl)
        .Field("activateDoubleJump", &PlayerJump::activateDoubleJump)
        .Field("noLimitOfJumps", &PlayerJump::noLimitOfJumps)
        .Field("jumpWithTheFirstTime", &PlayerJump::jumpWithTheFirstTime);
}

// Without a movement there is no run to start, so presses jump from the first.
void PlayerJump::Start() {
    thisRigidBody = RequireSibling<platform::Rigidbody2D>(*this, "Rigidbody2D", "it cannot jump");
    originalActivateDoubleJump = activateDoubleJump;
    originalNoLimitOfJumps = noLimitOfJumps;
    const auto* movement = RequireSibling<PlayerHorizontalMovement>(*this, "PlayerHorizontalMovement", "every press jumps");
    startedToRun = jumpWithTheFirstTime || !movement || !movement->startConstantVelocityWithInput;
    if (!groundChecker) platform::Log::Error("PlayerJump on '" + name() + "': groundChecker is not set; it is never grounded");
    if (CompareTag(tags::mount)) setEnabled(false);
}

void PlayerJump::FixedUpdate() {
    isGrounded = TestGround();
    PlayerStates::SetPlayerStateValue(PlayerStatesEnum::PlayerIsGrounded, isGrounded);
    if (isGrounded) {
        isInDoubleJump = false;
        PlayerStates::SetPlayerStateValue(PlayerStatesEnum::IsTheSecondJump, false);
    }
}

bool PlayerJump::TestGround() const {
    const platform::Transform* checker = groundChecker.get();
    if (!checker) return false;
    const platform::Vector3 centre = checker->position();
    return platform::Physics2D::OverlapCircle({centre.x, centre.y}, radiusOfGroundChecker, platform::Layers::GetMask({layers::ground})) != nullptr;
}

void PlayerJump::Update() {
    if (!InputControls::GetControlDown(inputControl)) return;
    if (startedToRun) ActivateJump();
    else startedToRun = true;
}

void PlayerJump::ActivateJump() {
    if (activateDoubleJump) {
        if (isGrounded || !isInDoubleJump) {
            AddVelocityToUp(jumpForce);
            if (!isInDoubleJump && !isGrounded) {
                isInDoubleJump = true;
                PlayerStates::SetPlayerStateValue(PlayerStatesEnum::IsTheSecondJump, true);
            }
        }
    } else if (isGrounded) {
        AddVelocityToUp(jumpForce);
    }
    if (noLimitOfJumps && !activateDoubleJump) AddVelocityToUp(jumpForce);
}

void PlayerJump::AddVelocityToUp(float forceToAdd) {
    if (PlayerStates::IsRaised(PlayerStatesEnum::PlayerInLadder) || !thisRigidBody) return;
    thisRigidBody->setVelocityY(forceToAdd);
}
