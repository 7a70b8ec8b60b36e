#include "core/core_components.h"

#include "core/ladder_controls.h"
#include "core/ladders.h"
#include "core/parkour_wall.h"
#include "core/player.h"
#include "core/player_horizontal_movement.h"
#include "core/player_jump.h"
#include "platform/core/registry.h"
#include "platform/ui/method_registry.h"

void RegisterCoreComponents() {
    PLATFORM_REGISTER_COMPONENT(Player, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(PlayerHorizontalMovement, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(PlayerJump, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(Ladders, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(LadderControls, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(ParkourWall, platform::Behaviour);
    // On-screen buttons drive the movement and the jump without a control.
    auto& methods = platform::MethodRegistry::instance();
    methods.Register("MovementRightStart", &PlayerHorizontalMovement::MovementRightStart);
    methods.Register("MovementLeftStart", &PlayerHorizontalMovement::MovementLeftStart);
    methods.Register("MovementRightStop", &PlayerHorizontalMovement::MovementRightStop);
    methods.Register("MovementLeftStop", &PlayerHorizontalMovement::MovementLeftStop);
    methods.Register("CrouchDownStart", &PlayerHorizontalMovement::CrouchDownStart);
    methods.Register("CrouchDownStop", &PlayerHorizontalMovement::CrouchDownStop);
    methods.Register("ActivateJump", &PlayerJump::ActivateJump);
    methods.Register("AddVelocityToUp", &PlayerJump::AddVelocityToUp);
}
