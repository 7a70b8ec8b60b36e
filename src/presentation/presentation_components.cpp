#include "presentation/presentation_components.h"

#include "presentation/animator_manager_of_enemy.h"
#include "presentation/animator_manager_of_player.h"
#include "presentation/animator_manager_on_collision.h"
#include "presentation/animator_manager_on_trigger.h"
#include "presentation/camera_movement_in_x.h"
#include "presentation/camera_movement_in_y.h"
#include "presentation/scroll_raw_image.h"
#include "presentation/scroll_texture.h"

void RegisterPresentationComponents() {
    auto& registry = platform::ComponentRegistry::instance();
    registry.Register<CameraMovementInX, platform::Behaviour>("CameraMovementInX");
    registry.Register<CameraMovementInY, platform::Behaviour>("CameraMovementInY");
    registry.Register<AnimatorManagerOfPlayer, platform::Behaviour>("AnimatorManagerOfPlayer");
    registry.Register<AnimatorManagerOfEnemy, platform::Behaviour>("AnimatorManagerOfEnemy");
    registry.Register<AnimatorManagerOnCollision, platform::Behaviour>("AnimatorManagerOnCollision");
    registry.Register<AnimatorManagerOnTrigger, platform::Behaviour>("AnimatorManagerOnTrigger");
    registry.Register<ScrollTexture, platform::Behaviour>("ScrollTexture");
    registry.Register<ScrollRawImage, platform::Behaviour>("ScrollRawImage");
}
