#include "platform/device/device_components.h"

#include "platform/core/registry.h"
#include "platform/device/placeholder_advertisement.h"

namespace platform {

void RegisterDeviceComponents() {
    ComponentRegistry::instance().Register<PlaceholderAdvertisement, Behaviour>("PlaceholderAdvertisement");
}

} // namespace platform
