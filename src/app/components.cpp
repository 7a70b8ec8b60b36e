#include "app/components.h"

#include "platform/render/render_components.h"

namespace app {

void RegisterAllComponents() { platform::RegisterRenderComponents(); }

} // namespace app
