#include "scene/scene_components.h"

#include "platform/core/registry.h"
#include "scene/activate_objects_player_state.h"
#include "scene/bring_to_front.h"
#include "scene/color_changer_of_sprites.h"
#include "scene/color_changer_player_state.h"
#include "scene/disable_objects_player_state.h"
#include "scene/instantiate_objects_player_state.h"
#include "scene/show_message.h"
#include "scene/show_object_depending_on_platform.h"

namespace scene {

void RegisterSceneComponents() {
    auto& registry = platform::ComponentRegistry::instance();
    registry.Register<PlayerStateRules, platform::Behaviour>("PlayerStateRules");
    registry.Register<ActivateObjects_PlayerState, PlayerStateRules>("ActivateObjects_PlayerState");
    registry.Register<DisableObjects_PlayerState, PlayerStateRules>("DisableObjects_PlayerState");
    registry.Register<InstantiateObjects_PlayerState, PlayerStateRules>("InstantiateObjects_PlayerState");
    registry.Register<ColorChanger_PlayerState, platform::Behaviour>("ColorChanger_PlayerState");
    registry.Register<ShowMessage, platform::Behaviour>("ShowMessage");
    registry.Register<ShowObjectDependingOnPlatform, platform::Behaviour>("ShowObjectDependingOnPlatform");
    registry.Register<ColorChangerOfSprites, platform::Behaviour>("ColorChangerOfSprites");
    registry.Register<BringToFront, platform::Behaviour>("BringToFront");
}

} // namespace scene
