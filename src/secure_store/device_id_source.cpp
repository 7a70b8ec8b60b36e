#include "secure_store/device_id_source.h"

#include "platform/device/device.h"

namespace {

std::string platformIdentifier() { return platform::Device::uniqueIdentifier(); }

DeviceIdSource::Provider& provider() {
    static DeviceIdSource::Provider source = platformIdentifier;
    return source;
}

} // namespace

std::string DeviceIdSource::Read() { return provider()(); }

void DeviceIdSource::Set(Provider replacement) { provider() = replacement ? std::move(replacement) : Provider(platformIdentifier); }
