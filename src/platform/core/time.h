#pragma once

#include <cstdint>

namespace platform {

/// Game time, read from anywhere; the frame loop advances it.
///
/// Game time (`time`, `deltaTime`) is scaled by `timeScale` and stands still while it is 0;
/// unscaled time always runs. During a physics step `deltaTime` is the fixed step.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static double time();
    static double unscaledTime();
    static float timeScale();
    static int64_t frameCount();
    /// Longest frame time counted: a stall is not replayed as a burst of catch-up steps.
    static float maximumDeltaTime();

    static void SetTimeScale(float scale);
    static void SetFixedDeltaTime(float seconds);
    static void SetMaximumDeltaTime(float seconds);

    /// Back to the start: time 0, scale 1, fixed step 0.02 s.
    static void Reset();
};

/// The frame loop's write access to the clock.
struct Clock {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1.0f;
    float maximumDeltaTime = 1.0f / 3.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    double fixedTime = 0.0;
    int64_t frameCount = 0;
    bool inFixedStep = false;

    static Clock& get();
};

} // namespace platform
