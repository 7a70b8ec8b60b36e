#pragma once

#include <functional>
#include <optional>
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
    /// The identifier when there is one already, without making one (the platform's is made
    /// and kept in the save folder on first use).
    static std::optional<std::string> ReadKept();
    /// Replaces the source; an empty provider restores the default.
    static void Set(Provider provider);
};
