/*
 * Makes the placeholder advertisement known to the component registry, with `Behaviour` as its
 * base.
 */
#include "platform/device/device_components.h"

#include "platform/core/registry.h"
#include "platform/device/placeholder_advertisement.h"

namespace platform {

void RegisterDeviceComponents() {
    PLATFORM_REGISTER_COMPONENT(PlaceholderAdvertisement, Behaviour);
}

} // namespace platform
