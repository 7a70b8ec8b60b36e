#pragma once

#include <optional>
#include <string>

#include "platform/device/platform_kind.h"

namespace platform {

/// The device the game runs on: its identifier and its kind of platform.
class Device {
public:
    /// The file in the save folder that keeps the identifier.
    static constexpr std::string_view identifierFileName = "device-id";

    /// This device's identifier: 32 random hexadecimal digits made on first use and kept in
    /// the save folder (`KeyValueStore::folder()`), so every later run finds the same one.
    /// Without a save folder it lasts for this run only.
    static const std::string& uniqueIdentifier();
    /// The identifier kept in the save folder, without making one: nothing when the folder
    /// holds none (tools that must leave the folder as it is).
    static std::optional<std::string> KeptIdentifier();

    /// The platform the game runs on, or the one being simulated.
    static PlatformKind platformKind();
    /// Runs as if on `kind` (tests, previews of a phone layout); nullopt is the real one again.
    static void SimulatePlatform(std::optional<PlatformKind> kind);
};

} // namespace platform
