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
    PLATFORM_REGISTER_COMPONENT(PlayerStateRules, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(ActivateObjects_PlayerState, PlayerStateRules);
    PLATFORM_REGISTER_COMPONENT(DisableObjects_PlayerState, PlayerStateRules);
    PLATFORM_REGISTER_COMPONENT(InstantiateObjects_PlayerState, PlayerStateRules);
    PLATFORM_REGISTER_COMPONENT(ColorChanger_PlayerState, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(ShowMessage, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(ShowObjectDependingOnPlatform, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(ColorChangerOfSprites, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(BringToFront, platform::Behaviour);
}

} // namespace scene
