#include "presentation/presentation_components.h"

#include "platform/core/registry.h"
#include "presentation/camera_movement_in_x.h"
#include "presentation/camera_movement_in_y.h"

void RegisterPresentationComponents() {
    PLATFORM_REGISTER_COMPONENT(CameraMovementInX, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(CameraMovementInY, platform::Behaviour);
}
