#include "presentation/presentation_components.h"

#include "presentation/camera_movement_in_x.h"
#include "presentation/camera_movement_in_y.h"
#include "presentation/show_object_depending_on_platform.h"

void RegisterPresentationComponents() {
    auto& registry = platform::ComponentRegistry::instance();
    registry.Register<CameraMovementInX, platform::Behaviour>("CameraMovementInX");
    registry.Register<CameraMovementInY, platform::Behaviour>("CameraMovementInY");
    registry.Register<ShowObjectDependingOnPlatform, platform::Behaviour>("ShowObjectDependingOnPlatform");
}
