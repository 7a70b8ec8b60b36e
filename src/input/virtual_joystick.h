#pragma once

#include "input/input_controls.h"
#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/reflection.h"

namespace platform {
class Image;
}

/// A round on-screen pad with a knob (the image of its first child) that acts as up to four
/// direction buttons, right, left, up and down, each bound to an input control.
///
/// A finger on the pad moves the knob with it, kept on the pad's rim; each frame a deflection
/// past the dead zone presses the direction it points to and releases the opposite one. Coming
/// back inside the dead zone keeps the last direction pressed until the finger lifts. The pad's
/// pivot is expected at its centre. Acts only while the catalogue's `useControlsInUI` is on.
class VirtualJoystick : public platform::Behaviour {
public:
    /// The deflection a direction needs, in pad radii (0 to 1); exactly the dead zone is not enough.
    float joystickDeadZone = 0.0f;
    bool useAxisXPositive = false;
    bool useAxisXNegative = false;
    bool useAxisYPositive = false;
    bool useAxisYNegative = false;
    int inputControlUp = 0;
    int inputControlDown = 0;
    int inputControlRight = 0;
    int inputControlLeft = 0;

    platform::Handle<platform::Image> bgImg;
    platform::Handle<platform::Image> joystickImg;
    /// The finger's deflection: x across, z up, y always 0; at most 1 long.
    platform::Vector3 inputVector{0.0f};
    /// Per direction: released, so that entering it gives a down edge.
    bool enterInDownJoystickAxisXPositive = true;
    bool enterInDownJoystickAxisXNegative = true;
    bool enterInDownJoystickAxisYPositive = true;
    bool enterInDownJoystickAxisYNegative = true;

    static void Reflect(platform::Reflection<VirtualJoystick>& r);

    void Start() override;
    void Update() override;
    void OnPointerDown(const platform::PointerEventData& event) override;
    void OnDrag(const platform::PointerEventData& event) override;
    void OnPointerUp(const platform::PointerEventData& event) override;

private:
    /// One direction of the pad: the control it drives and whether it is released.
    struct Direction {
        bool used;
        int control;
        InputControls::Source source;
        bool& released;
    };
    Direction Right() { return {useAxisXPositive, inputControlRight, InputControls::Source::VirtualJoystickRight, enterInDownJoystickAxisXPositive}; }
    Direction Left() { return {useAxisXNegative, inputControlLeft, InputControls::Source::VirtualJoystickLeft, enterInDownJoystickAxisXNegative}; }
    Direction Up() { return {useAxisYPositive, inputControlUp, InputControls::Source::VirtualJoystickUp, enterInDownJoystickAxisYPositive}; }
    Direction Down() { return {useAxisYNegative, inputControlDown, InputControls::Source::VirtualJoystickDown, enterInDownJoystickAxisYNegative}; }

    /// Presses the direction the deflection points to, past the dead zone, and lets go of the other.
    void Steer(float deflection, Direction positive, Direction negative) const;
    /// Presses `entered`, giving a down edge when it was released; releases `left` with an up edge when it was held.
    static void Enter(Direction entered, Direction left);
    void MoveKnob() const;
};
