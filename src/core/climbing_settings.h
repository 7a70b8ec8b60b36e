#pragma once

#include "platform/core/registry.h"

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
        r.Field("enableControlsForSides", &T::enableControlsForSides)
            .Field("velocityToGoUp", &T::velocityToGoUp)
            .Field("velocityToGoDown", &T::velocityToGoDown)
            .Field("velocityForSides", &T::velocityForSides)
            .Field("controlToGoUp", &T::controlToGoUp)
            .Field("controlToGoDown", &T::controlToGoDown)
            .Field("controlToGoLeft", &T::controlToGoLeft)
            .Field("controlToGoRight", &T::controlToGoRight);
    }
};
