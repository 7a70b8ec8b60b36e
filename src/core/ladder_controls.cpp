#include "core/ladder_controls.h"

#include "core/player_jump.h"
#include "core/player_states.h"
#include "core/tags.h"
#include "input/input_controls.h"
#include "platform/core/layers.h"
#include "platform/core/registry.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/physics/physics2d.h"

using TarnEnumerations::PlayerStatesEnum;

void LadderControls::Reflect(platform::Reflection<LadderControls>& r) { ClimbingSettings::ReflectInto(r); }

void LadderControls::ClearClimbingDirections() {
    for (auto flag : {PlayerStatesEnum::PlayerMovesInLadderToUp, PlayerStatesEnum::PlayerMovesInLadderToDown, PlayerStatesEnum::PlayerMovesInLadderToLeft,
                      PlayerStatesEnum::PlayerMovesInLadderToRight})
        PlayerStates::SetPlayerStateValue(flag, false);
}

// Holding up and down together moves by the difference of the two speeds.
void LadderControls::Update() {
    const float dt = platform::Time::deltaTime();
    const bool down = InputControls::GetControl(controlToGoDown);
    const bool up = InputControls::GetControl(controlToGoUp);
    platform::Vector3 position = transform().position();
    if (down) position.y -= DownwardStep(velocityToGoDown * dt);
    if (up) position.y += velocityToGoUp * dt;
    transform().setPosition(position);
    PlayerStates::SetPlayerStateValue(PlayerStatesEnum::PlayerMovesInLadderToDown, down);
    PlayerStates::SetPlayerStateValue(PlayerStatesEnum::PlayerVelocityYNegative, down);
    PlayerStates::SetPlayerStateValue(PlayerStatesEnum::PlayerMovesInLadderToUp, up);
    PlayerStates::SetPlayerStateValue(PlayerStatesEnum::PlayerVelocityYPositive, up);
    bool sideways = false;
    if (enableControlsForSides) {
        sideways = ClimbSideways(controlToGoRight, 1.0f, PlayerStatesEnum::PlayerMovesInLadderToRight);
        sideways = ClimbSideways(controlToGoLeft, -1.0f, PlayerStatesEnum::PlayerMovesInLadderToLeft) || sideways;
    }
    PlayerStates::SetPlayerStateValue(PlayerStatesEnum::PlayerMovesInLadder, up || down || sideways);
}

// The climber's feet are its jump's ground checker: going down, they stop on the ground, where
// the climber stands.
float LadderControls::DownwardStep(float wanted) {
    const auto* jump = GetComponent<PlayerJump>();
    const platform::Transform* feet = jump ? jump->groundChecker.get() : nullptr;
    if (!feet) return wanted;
    const platform::Vector3 at = feet->position();
    const platform::RaycastHit2D ground =
        platform::Physics2D::Linecast({at.x, at.y}, {at.x, at.y - wanted}, platform::Layers::GetMask({layers::ground}));
    if (!ground) return wanted;
    reachedTheGround = true;
    return ground.distance;
}

bool LadderControls::ClimbSideways(int control, float direction, PlayerStatesEnum flag) {
    if (InputControls::GetControl(control)) {
        transform().Translate({direction * velocityForSides * platform::Time::deltaTime(), 0.0f, 0.0f});
        PlayerStates::SetPlayerStateValue(flag, true);
        PlayerStates::SetPlayerStateValue(PlayerStatesEnum::PlayerIsMovingInXAxis, true);
        return true;
    }
    // The flags are cleared on the frame of the release, not on every idle frame.
    if (InputControls::GetControlUp(control)) {
        PlayerStates::SetPlayerStateValue(flag, false);
        PlayerStates::SetPlayerStateValue(PlayerStatesEnum::PlayerIsMovingInXAxis, false);
    }
    return false;
}
