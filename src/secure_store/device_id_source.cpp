/*
 * Routes each identifier read to the replacing provider when one is set, otherwise to the platform
 * device.
 */
#include "secure_store/device_id_source.h"

#include "platform/device/device.h"

namespace {

/// The replacing source; none while the platform's identifier is used.
DeviceIdSource::Provider& replacement() {
    static DeviceIdSource::Provider source;
    return source;
}

} // namespace

std::string DeviceIdSource::Read() { return replacement() ? replacement()() : platform::Device::uniqueIdentifier(); }

std::optional<std::string> DeviceIdSource::ReadKept() {
    // A replacing source always counts as having an identifier, so this never returns nothing
    // while one is set.
    if (replacement()) return replacement()();
    return platform::Device::KeptIdentifier();
}

void DeviceIdSource::Set(Provider provider) { replacement() = std::move(provider); }
