#pragma once

#include "platform/core/reflection.h"

/// How a ladder is climbed: speeds and controls, set on the ladder and handed to the climber.
struct ClimbingSettings {
    /// The climber may also move sideways.
    bool enableControlsForSides = false;
    float velocityToGoUp = 0.0f;
    float velocityToGoDown = 0.0f;
    float velocityForSides = 0.0f;
    int controlToGoUp = 0;
    int controlToGoDown = 0;
    int controlToGoLeft = 0;
    int controlToGoRight = 0;

    template <class T>
    static void ReflectInto(platform::Reflection<T>& r) {
        PLATFORM_FIELD(r, enableControlsForSides);
        PLATFORM_FIELD(r, velocityToGoUp);
        PLATFORM_FIELD(r, velocityToGoDown);
        PLATFORM_FIELD(r, velocityForSides);
        PLATFORM_FIELD(r, controlToGoUp);
        PLATFORM_FIELD(r, controlToGoDown);
        PLATFORM_FIELD(r, controlToGoLeft);
        PLATFORM_FIELD(r, controlToGoRight);
    }
};
