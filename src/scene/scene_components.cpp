/*
 * Gives the component registry one entry for each scene component, pairing the class with the base
 * it is registered under. The entries hold no scene data; the work is one straight run of macro
 * calls, and a new component needs both its header above and an entry in the list.
 */
#include "scene/scene_components.h"

#include "platform/core/registry.h"
#include "scene/activate_objects_player_state.h"
#include "scene/bring_to_front.h"
#include "scene/button_enable_or_disable_object.h"
#include "scene/color_changer_of_sprites.h"
#include "scene/color_changer_player_state.h"
#include "scene/destroy_if_was_obtained_before.h"
#include "scene/disable_objects_player_state.h"
#include "scene/dont_destroy_on_load.h"
#include "scene/ignore_collisions.h"
#include "scene/instantiate_objects_player_state.h"
#include "scene/instantiate_with_key.h"
#include "scene/instantiate_with_key_on_collision.h"
#include "scene/instantiate_with_key_on_trigger.h"
#include "scene/level_generator.h"
#include "scene/move_object_with_key_on_trigger.h"
#include "scene/object_instantiator.h"
#include "scene/portal.h"
#include "scene/show_message.h"
#include "scene/show_object_depending_on_platform.h"
#include "scene/switch_of_component.h"
#include "scene/switch_of_object_with_key_on_trigger.h"
#include "scene/teleport_with_key_on_trigger.h"

namespace scene {

void RegisterSceneComponents() {
    // `PlayerStateRules` is abstract, so it cannot be created itself; its entry comes ahead of the
    // three that name it as their base.
    PLATFORM_REGISTER_COMPONENT(PlayerStateRules, platform::Behaviour);
    // `ObjectSwitchRules` has no entry of its own; this component and the next are registered
    // directly under `PlayerStateRules`.
    PLATFORM_REGISTER_COMPONENT(ActivateObjects_PlayerState, PlayerStateRules);
    PLATFORM_REGISTER_COMPONENT(DisableObjects_PlayerState, PlayerStateRules);
    PLATFORM_REGISTER_COMPONENT(InstantiateObjects_PlayerState, PlayerStateRules);
    // Registered under the plain behaviour base, unlike the other components here that end in
    // `_PlayerState`.
    PLATFORM_REGISTER_COMPONENT(ColorChanger_PlayerState, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(ShowMessage, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(ShowObjectDependingOnPlatform, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(ColorChangerOfSprites, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(BringToFront, platform::Behaviour);
    // The shared base of the trigger and collision variants, again entered ahead of them.
    PLATFORM_REGISTER_COMPONENT(InstantiateWithKey, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(InstantiateWithKey_OnTrigger, InstantiateWithKey);
    PLATFORM_REGISTER_COMPONENT(InstantiateWithKey_OnCollision, InstantiateWithKey);
    // This one and the other key-driven trigger components below are registered under the plain
    // behaviour base, not under `InstantiateWithKey`.
    PLATFORM_REGISTER_COMPONENT(MoveObjectWithKey_OnTrigger, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(SwitchOfObjectWithKey_OnTrigger, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(TeleportWithKey_OnTrigger, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(Portal, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(SwitchOfComponent, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(DestroyIfWasObtainedBefore, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(DontDestroyOnLoad, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(ObjectInstantiator, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(ButtonEnableOrDisableObject, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(IgnoreCollisions, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(LevelGenerator, platform::Behaviour);
}

} // namespace scene
