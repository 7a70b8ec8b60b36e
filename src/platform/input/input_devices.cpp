#include "platform/input/input_devices.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

bool isJoystick(int joystick) { return joystick >= 1 && joystick <= joystickCount; }

} // namespace

void InputDevices::BeginFrame() {
    for (auto& key : m_keys) key.ClearEdges();
    for (auto& button : m_mouseButtons) button.ClearEdges();
    for (auto& joystick : m_joystickButtons)
        for (auto& button : joystick) button.ClearEdges();

    // Touches that ended were visible for one frame and go now, before the held-back ends are
    // applied. A tap within frame 1 reads `Began` in frame 1, `Ended` in frame 2 and is gone in
    // frame 3; the other order would drop it without an `Ended`.
    std::erase_if(m_touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (auto& touch : m_touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = Vector2(0.0f);
    }
    for (int fingerId : m_endsDue)
        if (Touch* touch = FindTouch(fingerId)) touch->phase = TouchPhase::Ended;
    m_endsDue.clear();

    m_mousePhase = m_mouseEndDue ? TouchPhase::Ended : TouchPhase::Stationary;
    m_mouseEndDue = false;
}

void InputDevices::SetKey(int key, bool down) {
    if (key < 0 || key >= keyCount) return;
    m_keys[key].Set(down);
    if (down) m_deviceInUse = DeviceInUse::KeysAndMouse;
}

void InputDevices::SetMouseButton(int button, bool down) {
    if (button < 0 || button >= mouseButtonCount || m_mouseButtons[button].held == down) return;
    m_mouseButtons[button].Set(down);
    if (down) m_deviceInUse = DeviceInUse::KeysAndMouse;
    if (button != 0) return;
    UpdateMousePointer(down);
    if (!m_mouseAsTouch) return;
    if (down) {
        m_mouseFinger = FreeFingerId();
        BeginTouch(m_mouseFinger, m_mousePosition);
    } else if (m_mouseFinger >= 0) {
        EndTouch(m_mouseFinger, m_mousePosition);
        m_mouseFinger = -1;
    }
}

// A release in the same frame as the press leaves `Began` standing and only notes the end, which
// `BeginFrame` turns into `Ended`.
void InputDevices::UpdateMousePointer(bool down) {
    if (down) m_mousePhase = TouchPhase::Began;
    else if (m_mousePhase == TouchPhase::Began) m_mouseEndDue = true;
    else m_mousePhase = TouchPhase::Ended;
}

void InputDevices::MoveMouse(Vector2 position) {
    // The first report counts as a move whatever its position, since there is no earlier one to
    // compare with.
    const bool moved = !m_hasMouse || position != m_mousePosition;
    m_mousePosition = position;
    m_hasMouse = true;
    if (!moved) return;
    // Only `Stationary` gives way to `Moved`; replacing `Began` or `Ended` would hide a press or
    // release from this frame.
    if (m_mousePhase == TouchPhase::Stationary) m_mousePhase = TouchPhase::Moved;
    if (m_mouseFinger >= 0) MoveTouch(m_mouseFinger, position);
}

void InputDevices::SetJoystickButton(int joystick, int button, bool down) {
    if (!isJoystick(joystick) || button < 0 || button >= joystickButtonCount) return;
    m_joystickButtons[joystick - 1][button].Set(down);
    if (down) m_deviceInUse = DeviceInUse::Controller;
}

void InputDevices::SetJoystickAxis(int joystick, int axis, float value) {
    if (!isJoystick(joystick) || axis < 0 || axis >= joystickAxisCount) return;
    float& held = m_joystickAxes[joystick - 1][axis];
    held = std::isfinite(value) ? std::clamp(value, -1.0f, 1.0f) : 0.0f;
    // A stick pushed well past its rest, not one that drifts.
    if (std::abs(held) > 0.5f) m_deviceInUse = DeviceInUse::Controller;
}

void InputDevices::ReleaseJoystick(int joystick) {
    if (!isJoystick(joystick)) return;
    // Goes through `Set` rather than resetting the state, so buttons still held report their
    // release this frame.
    for (auto& button : m_joystickButtons[joystick - 1]) button.Set(false);
    m_joystickAxes[joystick - 1].fill(0.0f);
}

void InputDevices::SetButton(InputControl control, bool down) {
    switch (control.kind) {
    case InputControl::Kind::Key: SetKey(control.index, down); break;
    case InputControl::Kind::MouseButton: SetMouseButton(control.index, down); break;
    // A control for "any joystick" carries 0, which is no real joystick, so the report goes to the
    // first one; reading the same control finds it there.
    case InputControl::Kind::JoystickButton: SetJoystickButton(std::max<int>(control.joystick, 1), control.index, down); break;
    case InputControl::Kind::Axis:
    case InputControl::Kind::None: break;
    }
}

// The pointer goes into `m_touches` and is valid only until a touch is added or removed.
Touch* InputDevices::FindTouch(int fingerId) {
    const auto found = std::find_if(m_touches.begin(), m_touches.end(), [&](const Touch& t) { return t.fingerId == fingerId; });
    return found == m_touches.end() ? nullptr : &*found;
}

void InputDevices::BeginTouch(int fingerId, Vector2 position) {
    if (fingerId != m_mouseFinger) m_deviceInUse = DeviceInUse::TouchScreen;
    std::erase(m_endsDue, fingerId);
    if (Touch* touch = FindTouch(fingerId)) {
        *touch = Touch{fingerId, position, Vector2(0.0f), TouchPhase::Began};
        return;
    }
    m_touches.push_back(Touch{fingerId, position, Vector2(0.0f), TouchPhase::Began});
}

void InputDevices::MoveTouch(int fingerId, Vector2 position) {
    Touch* touch = FindTouch(fingerId);
    if (!touch || touch->phase == TouchPhase::Ended) return;
    // Several moves in one frame add up: from x 10 to 13 and then 15 gives a delta of 5.
    touch->deltaPosition += position - touch->position;
    touch->position = position;
    if (touch->phase == TouchPhase::Stationary) touch->phase = TouchPhase::Moved;
}

void InputDevices::EndTouch(int fingerId, Vector2 position) {
    // Takes in the last stretch of movement before the phase changes, because an ended touch no
    // longer moves.
    MoveTouch(fingerId, position);
    Touch* touch = FindTouch(fingerId);
    if (!touch || touch->phase == TouchPhase::Ended) return;
    if (touch->phase == TouchPhase::Began) {
        // Listed once even if the end is reported twice in the frame.
        if (std::find(m_endsDue.begin(), m_endsDue.end(), fingerId) == m_endsDue.end()) m_endsDue.push_back(fingerId);
    } else {
        touch->phase = TouchPhase::Ended;
    }
}

// Returns the lowest number not in use: with 0 and 2 taken, 1. A touch that has ended still holds
// its number until the next `BeginFrame`.
int InputDevices::FreeFingerId() const {
    for (int id = 0;; ++id) {
        const bool used = std::any_of(m_touches.begin(), m_touches.end(), [&](const Touch& t) { return t.fingerId == id; });
        if (!used) return id;
    }
}

ButtonState InputDevices::button(InputControl control) const {
    switch (control.kind) {
    // An index can be as high as 255, beyond the 128 keys, so it is checked before the read.
    case InputControl::Kind::Key: return control.index < keyCount ? m_keys[control.index] : ButtonState{};
    case InputControl::Kind::MouseButton: return control.index < mouseButtonCount ? m_mouseButtons[control.index] : ButtonState{};
    case InputControl::Kind::JoystickButton: {
        if (control.index >= joystickButtonCount) return {};
        if (isJoystick(control.joystick)) return m_joystickButtons[control.joystick - 1][control.index];
        // For "any joystick" the states are merged, so one joystick's hold and another's release
        // can both show in the same frame.
        ButtonState any;
        for (const auto& joystick : m_joystickButtons) any = any | joystick[control.index];
        return any;
    }
    case InputControl::Kind::Axis:
    case InputControl::Kind::None: return {};
    }
    return {};
}

float InputDevices::axis(int axisIndex, int joystick) const {
    if (axisIndex < 0 || axisIndex >= joystickAxisCount) return 0.0f;
    if (isJoystick(joystick)) return m_joystickAxes[joystick - 1][axisIndex];
    // Compares by distance from 0 but keeps the sign: −0.8 wins over 0.5. On a tie the
    // lower-numbered joystick stays.
    float furthest = 0.0f;
    for (const auto& axes : m_joystickAxes)
        if (std::abs(axes[axisIndex]) > std::abs(furthest)) furthest = axes[axisIndex];
    return furthest;
}

std::vector<PointerState> InputDevices::Pointers() const {
    std::vector<PointerState> pointers;
    pointers.reserve(m_touches.size() + 1);
    for (const Touch& touch : m_touches) pointers.push_back({touch.fingerId, touch.position, touch.phase});
    // When the mouse acts as a finger it is already among the touches; adding it here would give
    // one press two pointers.
    if (m_hasMouse && !m_mouseAsTouch) pointers.push_back({-1, m_mousePosition, m_mousePhase});
    return pointers;
}

} // namespace platform
