#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/pointer.h"
#include "platform/input/button_state.h"
#include "platform/input/device_in_use.h"
#include "platform/input/input_control.h"
#include "platform/input/touch.h"

namespace platform {

/// The state of every input device in the current frame: keys, mouse, joysticks, touches.
///
/// Sources (SDL, a scripted timeline) report what happened since the last frame through the
/// writers after `BeginFrame`; the edges they make (pressed, released, began, ended) last until
/// the next `BeginFrame`. Joysticks are numbered 1 to 4.
class InputDevices {
public:
    /// Ends the previous frame: clears the edges, drops ended touches, marks the rest stationary.
    void BeginFrame();

    // Writers, called by sources ---------------------------------------------------------------
    void SetKey(int key, bool down);
    /// Button 0 is the left button; with mouse-as-touch it also drives a touch.
    void SetMouseButton(int button, bool down);
    void MoveMouse(Vector2 position);
    void SetJoystickButton(int joystick, int button, bool down);
    void SetJoystickAxis(int joystick, int axis, float value);
    /// A joystick went away: its buttons come up and its axes return to 0.
    void ReleaseJoystick(int joystick);
    /// Presses or releases a key, mouse button or joystick button; "any joystick" means joystick 1.
    void SetButton(InputControl control, bool down);

    void BeginTouch(int fingerId, Vector2 position);
    void MoveTouch(int fingerId, Vector2 position);
    void EndTouch(int fingerId, Vector2 position);
    /// The lowest finger number no current touch uses.
    int FreeFingerId() const;

    /// The left mouse button also acts as a finger (desktop play of a touch game).
    void SetMouseAsTouch(bool enabled) { m_mouseAsTouch = enabled; }
    bool mouseAsTouch() const { return m_mouseAsTouch; }
    /// The device of the last key, button or stick pushed, or finger put down; keys at first.
    DeviceInUse deviceInUse() const { return m_deviceInUse; }

    // Readers -----------------------------------------------------------------------------------
    /// A key or button; for "any joystick" the buttons of all joysticks together.
    ButtonState button(InputControl control) const;
    /// An axis from −1 to 1: of one joystick, or for joystick 0 the one deflected furthest.
    float axis(int axisIndex, int joystick = 0) const;
    /// Current touches in the order they began.
    std::span<const Touch> touches() const { return m_touches; }
    Vector2 mousePosition() const { return m_mousePosition; }
    /// A mouse has reported a position since the start.
    bool hasMouse() const { return m_hasMouse; }
    /// Touches, then the mouse (id −1) unless it acts as a finger; for the UI.
    std::vector<PointerState> Pointers() const;

private:
    Touch* FindTouch(int fingerId);
    void UpdateMousePointer(bool down);

    std::array<ButtonState, keyCount> m_keys{};
    std::array<ButtonState, mouseButtonCount> m_mouseButtons{};
    std::array<std::array<ButtonState, joystickButtonCount>, joystickCount> m_joystickButtons{};
    std::array<std::array<float, joystickAxisCount>, joystickCount> m_joystickAxes{};

    std::vector<Touch> m_touches;
    /// Touches that ended in the frame they began: they end in the next frame, so that every
    /// touch is seen beginning.
    std::vector<int> m_endsDue;

    Vector2 m_mousePosition{0.0f};
    bool m_hasMouse = false;
    bool m_mouseAsTouch = false;
    int m_mouseFinger = -1;
    TouchPhase m_mousePhase = TouchPhase::Stationary;
    bool m_mouseEndDue = false;
    DeviceInUse m_deviceInUse = DeviceInUse::KeysAndMouse;
};

} // namespace platform
