#include "scene/scene_components.h"

#include "platform/core/registry.h"
#include "scene/bring_to_front.h"
#include "scene/color_changer_of_sprites.h"
#include "scene/show_message.h"
#include "scene/show_object_depending_on_platform.h"

namespace scene {

void RegisterSceneComponents() {
    auto& registry = platform::ComponentRegistry::instance();
    registry.Register<ShowMessage, platform::Behaviour>("ShowMessage");
    registry.Register<ShowObjectDependingOnPlatform, platform::Behaviour>("ShowObjectDependingOnPlatform");
    registry.Register<ColorChangerOfSprites, platform::Behaviour>("ColorChangerOfSprites");
    registry.Register<BringToFront, platform::Behaviour>("BringToFront");
}

} // namespace scene
