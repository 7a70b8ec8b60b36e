#pragma once

#include <functional>
#include <string>

/// Where the secure store obtains the device's unique identifier.
///
/// By default it reads the machine's identifier (`/etc/machine-id`); the platform's device
/// service replaces the source at start-up, and tests replace it with a fixed text.
class DeviceIdSource {
public:
    using Provider = std::function<std::string()>;

    /// The identifier the current source gives.
    static std::string Read();
    /// Replaces the source; an empty provider restores the default.
    static void Set(Provider provider);
};
