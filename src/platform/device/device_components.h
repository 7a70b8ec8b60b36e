#pragma once

namespace platform {

/// Registers the component types of the device services.
void RegisterDeviceComponents();

} // namespace platform
