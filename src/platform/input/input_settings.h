#pragma once

#include "platform/core/reflection.h"

namespace platform {

/// How the input devices behave, from `data/settings/input.json` (every field optional).
struct InputSettings {
    /// The left mouse button also acts as a finger on the screen, for playing touch controls
    /// with a mouse.
    bool mouseAsTouch = false;
    /// Joystick deflections smaller than this (0 to 1) read as 0; beyond it the axis is scaled
    /// to run from 0 to 1 again. Resting sticks never quite report 0.
    float joystickDeadZone = 0.15f;

    static void Reflect(Reflection<InputSettings>& r);

    /// The settings of the data folder; the defaults when the file is absent, and one error
    /// line and the defaults when it is bad.
    static InputSettings Load();
};

} // namespace platform
