/*
 * Reads and adjusts the one Clock of the process, which the frame loop writes to directly.
 */
#include "platform/core/time.h"

#include <algorithm>

namespace platform {

Clock& Clock::get() {
    static Clock clock;
    return clock;
}

// With the default settings this gives 0.02 during a fixed step, whatever the frame took.
float Time::deltaTime() {
    const Clock& c = Clock::get();
    return c.inFixedStep ? c.fixedDeltaTime : c.deltaTime;
}
float Time::unscaledDeltaTime() { return Clock::get().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return Clock::get().fixedDeltaTime; }
double Time::time() { return Clock::get().time; }
double Time::unscaledTime() { return Clock::get().unscaledTime; }
float Time::timeScale() { return Clock::get().timeScale; }
int64_t Time::frameCount() { return Clock::get().frameCount; }
float Time::maximumDeltaTime() { return Clock::get().maximumDeltaTime; }

// A negative scale becomes 0, so game time cannot be set to run backwards.
void Time::SetTimeScale(float scale) { Clock::get().timeScale = std::max(0.0f, scale); }
// The lower bound keeps the step above zero.
void Time::SetFixedDeltaTime(float seconds) { Clock::get().fixedDeltaTime = std::max(0.0001f, seconds); }
void Time::SetMaximumDeltaTime(float seconds) { Clock::get().maximumDeltaTime = std::max(0.0001f, seconds); }

// Also undoes changed settings.
void Time::Reset() { Clock::get() = Clock{}; }

} // namespace platform
