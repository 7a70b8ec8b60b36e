#include "presentation/presentation_components.h"

#include "platform/core/registry.h"
#include "presentation/animator_manager_of_enemy.h"
#include "presentation/animator_manager_of_player.h"
#include "presentation/animator_manager_on_collision.h"
#include "presentation/animator_manager_on_trigger.h"
#include "presentation/camera_movement_in_x.h"
#include "presentation/camera_movement_in_y.h"
#include "presentation/scroll_raw_image.h"
#include "presentation/scroll_texture.h"

void RegisterPresentationComponents() {
    // The base named is platform::Behaviour even for types that reach it through CameraFollower,
    // AnimatorManagerOnContact or ScrollingBackground. Those shared bases have no entry of their
    // own here; their fields are listed through each derived class's Reflect.
    PLATFORM_REGISTER_COMPONENT(CameraMovementInX, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(CameraMovementInY, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(AnimatorManagerOfPlayer, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(AnimatorManagerOfEnemy, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(AnimatorManagerOnCollision, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(AnimatorManagerOnTrigger, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(ScrollTexture, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(ScrollRawImage, platform::Behaviour);
}
