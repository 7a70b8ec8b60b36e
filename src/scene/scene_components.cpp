#include "scene/scene_components.h"

#include "platform/core/registry.h"
#include "scene/activate_objects_player_state.h"
#include "scene/bring_to_front.h"
#include "scene/color_changer_of_sprites.h"
#include "scene/color_changer_player_state.h"
#include "scene/destroy_if_was_obtained_before.h"
#include "scene/disable_objects_player_state.h"
#include "scene/dont_destroy_on_load.h"
#include "scene/instantiate_objects_player_state.h"
#include "scene/instantiate_with_key.h"
#include "scene/instantiate_with_key_on_collision.h"
#include "scene/instantiate_with_key_on_trigger.h"
#include "scene/level_generator.h"
#include "scene/move_object_with_key_on_trigger.h"
#include "scene/portal.h"
#include "scene/show_message.h"
#include "scene/show_object_depending_on_platform.h"
#include "scene/switch_of_object_with_key_on_trigger.h"
#include "scene/teleport_with_key_on_trigger.h"

namespace scene {

void RegisterSceneComponents() {
    auto& registry = platform::ComponentRegistry::instance();
    registry.Register<PlayerStateRules, platform::Behaviour>("PlayerStateRules");
    registry.Register<ActivateObjects_PlayerState, PlayerStateRules>("ActivateObjects_PlayerState");
    registry.Register<DisableObjects_PlayerState, PlayerStateRules>("DisableObjects_PlayerState");
    registry.Register<InstantiateObjects_PlayerState, PlayerStateRules>("InstantiateObjects_PlayerState");
    registry.Register<ColorChanger_PlayerState, platform::Behaviour>("ColorChanger_PlayerState");
    registry.Register<InstantiateWithKey, platform::Behaviour>("InstantiateWithKey");
    registry.Register<InstantiateWithKey_OnTrigger, InstantiateWithKey>("InstantiateWithKey_OnTrigger");
    registry.Register<InstantiateWithKey_OnCollision, InstantiateWithKey>("InstantiateWithKey_OnCollision");
    registry.Register<MoveObjectWithKey_OnTrigger, platform::Behaviour>("MoveObjectWithKey_OnTrigger");
    registry.Register<SwitchOfObjectWithKey_OnTrigger, platform::Behaviour>("SwitchOfObjectWithKey_OnTrigger");
    registry.Register<TeleportWithKey_OnTrigger, platform::Behaviour>("TeleportWithKey_OnTrigger");
    registry.Register<Portal, platform::Behaviour>("Portal");
    registry.Register<DestroyIfWasObtainedBefore, platform::Behaviour>("DestroyIfWasObtainedBefore");
    registry.Register<DontDestroyOnLoad, platform::Behaviour>("DontDestroyOnLoad");
    registry.Register<LevelGenerator, platform::Behaviour>("LevelGenerator");
    registry.Register<ShowMessage, platform::Behaviour>("ShowMessage");
    registry.Register<ShowObjectDependingOnPlatform, platform::Behaviour>("ShowObjectDependingOnPlatform");
    registry.Register<ColorChangerOfSprites, platform::Behaviour>("ColorChangerOfSprites");
    registry.Register<BringToFront, platform::Behaviour>("BringToFront");
}

} // namespace scene
