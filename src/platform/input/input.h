#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/pointer.h"
#include "platform/input/device_in_use.h"
#include "platform/input/input_control.h"
#include "platform/input/touch.h"

namespace platform {

class InputDevices;

/// The input devices of the current frame, readable from anywhere.
///
/// Keys, mouse buttons and joystick buttons are read by name ("space", "left shift",
/// "alpha 1", "mouse 0", "joystick button 0", "joystick 2 button 7"), joystick axes by
/// name ("X axis", "3rd axis"). "Down" is true in the frame a button went down, "Up" in the
/// frame it came up. An unknown name is one error line (the first time it is asked for) and
/// reads as not held. Without an input module everything reads as idle.
class Input {
public:
    /// Held now.
    static bool GetKey(std::string_view name);
    /// Went down this frame.
    static bool GetKeyDown(std::string_view name);
    /// Came up this frame.
    static bool GetKeyUp(std::string_view name);
    /// From −1 to 1; with several joysticks, the one deflected furthest.
    static float GetAxis(std::string_view name);

    /// A key or button resolved once, for callers that read it every frame.
    static InputControl FindButton(std::string_view name);
    static InputControl FindAxis(std::string_view name);
    static bool GetKey(InputControl control);
    static bool GetKeyDown(InputControl control);
    static bool GetKeyUp(InputControl control);
    static float GetAxis(InputControl control);

    /// Fingers on the screen, in the order they came down.
    static std::span<const Touch> touches();
    /// Screen pixels, origin bottom left.
    static Vector2 mousePosition();
    /// The left mouse button counts as a finger (the input settings' `mouseAsTouch`).
    static bool mouseAsTouch();
    /// The kind of device the player used last; keys and mouse without an input module.
    static DeviceInUse deviceInUse();
    /// Every pointer of the frame (touches, and the mouse as id −1), for the UI.
    static std::vector<PointerState> Pointers();

private:
    friend class InputModule;
    static void Attach(const InputDevices* devices);
    static void Detach(const InputDevices* devices);
};

} // namespace platform
