#include "app/components.h"

#include "platform/physics/physics_components.h"

namespace app {

void RegisterAllComponents() { platform::RegisterPhysicsComponents(); }

} // namespace app
