#include "core/core_components.h"

#include "core/player.h"
#include "core/player_horizontal_movement.h"
#include "core/player_jump.h"

void RegisterCoreComponents() {
    auto& registry = platform::ComponentRegistry::instance();
    registry.Register<Player, platform::Behaviour>("Player");
    registry.Register<PlayerHorizontalMovement, platform::Behaviour>("PlayerHorizontalMovement");
    registry.Register<PlayerJump, platform::Behaviour>("PlayerJump");
}
