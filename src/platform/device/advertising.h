#pragma once

#include <memory>

#include "platform/device/advertising_service.h"

namespace platform {

/// The advertising service the game uses.
class Advertising {
public:
    /// The service in use: the desktop placeholder unless another one was installed.
    static AdvertisingService& service();
    /// Installs `service` (a platform's own, or a recording one in tests); nullptr brings back
    /// the desktop placeholder.
    static void Use(std::unique_ptr<AdvertisingService> service);
};

} // namespace platform
