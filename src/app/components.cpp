#include "app/components.h"

#include "platform/animation/animation_components.h"
#include "platform/render/render_components.h"
#include "platform/ui/ui_components.h"

namespace app {

void RegisterAllComponents() {
    platform::RegisterRenderComponents();
    platform::RegisterAnimationComponents();
    platform::RegisterUiComponents();
}

} // namespace app
