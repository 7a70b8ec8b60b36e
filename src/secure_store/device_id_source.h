#pragma once

#include <functional>
#include <string>

/// Where the secure store obtains the device's unique identifier.
///
/// By default the platform's device identifier (kept in the save folder); tests replace it
/// with a fixed text.
class DeviceIdSource {
public:
    using Provider = std::function<std::string()>;

    /// The identifier the current source gives.
    static std::string Read();
    /// Replaces the source; an empty provider restores the default.
    static void Set(Provider provider);
};
