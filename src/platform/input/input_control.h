#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

/// Sizes of the device tables.
inline constexpr int keyCount = 128;
inline constexpr int mouseButtonCount = 7;
inline constexpr int joystickCount = 4;
inline constexpr int joystickButtonCount = 20;
inline constexpr int joystickAxisCount = 28;

/// What an input name stands for: one key, mouse button, joystick button or joystick axis.
///
/// Names are resolved once into a control; reading a control is a plain array read.
struct InputControl {
    enum class Kind : uint8_t { None, Key, MouseButton, JoystickButton, Axis };
    Kind kind = Kind::None;
    /// For joystick buttons: 1 to 4 for one joystick, 0 for "any joystick".
    uint8_t joystick = 0;
    /// The key, button or axis number within its kind.
    uint8_t index = 0;

    bool isButton() const { return kind == Kind::Key || kind == Kind::MouseButton || kind == Kind::JoystickButton; }
    bool isAxis() const { return kind == Kind::Axis; }
    bool operator==(const InputControl&) const = default;
};

/// The control an input name stands for ("space", "mouse 0", "joystick 2 button 7", "X axis");
/// kind `None` for an unknown name.
InputControl FindInputControl(std::string_view name);

} // namespace platform
