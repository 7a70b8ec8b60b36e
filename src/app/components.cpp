#include "app/components.h"

#include "platform/device/device_components.h"

namespace app {

void RegisterAllComponents() { platform::RegisterDeviceComponents(); }

} // namespace app
