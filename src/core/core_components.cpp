#include "core/core_components.h"

#include "core/player.h"
#include "core/player_horizontal_movement.h"
#include "core/player_jump.h"

void RegisterCoreComponents() {
    PLATFORM_REGISTER_COMPONENT(Player, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(PlayerHorizontalMovement, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(PlayerJump, platform::Behaviour);
}
