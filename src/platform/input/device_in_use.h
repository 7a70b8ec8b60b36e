#pragma once

namespace platform {

/// The kind of device the player used last: what the game's hints name.
enum class DeviceInUse { KeysAndMouse, TouchScreen, Controller };

} // namespace platform
