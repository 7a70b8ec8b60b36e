#include "scene/scene_components.h"

#include "platform/core/registry.h"
#include "scene/activate_objects_player_state.h"
#include "scene/color_changer_player_state.h"
#include "scene/disable_objects_player_state.h"
#include "scene/instantiate_objects_player_state.h"

namespace scene {

void RegisterSceneComponents() {
    auto& registry = platform::ComponentRegistry::instance();
    registry.Register<PlayerStateRules, platform::Behaviour>("PlayerStateRules");
    registry.Register<ActivateObjects_PlayerState, PlayerStateRules>("ActivateObjects_PlayerState");
    registry.Register<DisableObjects_PlayerState, PlayerStateRules>("DisableObjects_PlayerState");
    registry.Register<InstantiateObjects_PlayerState, PlayerStateRules>("InstantiateObjects_PlayerState");
    registry.Register<ColorChanger_PlayerState, platform::Behaviour>("ColorChanger_PlayerState");
}

} // namespace scene
