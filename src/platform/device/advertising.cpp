/*
 * Keeps the one advertising service of the process in a single slot, filled on first request, so
 * callers need no set-up step.
 */
#include "platform/device/advertising.h"

#include "platform/device/desktop_advertising.h"

namespace platform {

namespace {

std::unique_ptr<AdvertisingService>& installed() {
    static std::unique_ptr<AdvertisingService> service;
    return service;
}

} // namespace

// A reference from an earlier call dangles once `Use` replaces the service, so fetch it anew for
// each use.
AdvertisingService& Advertising::service() {
    auto& service = installed();
    if (!service) service = std::make_unique<DesktopAdvertising>();
    return *service;
}

void Advertising::Use(std::unique_ptr<AdvertisingService> service) { installed() = std::move(service); }

} // namespace platform
