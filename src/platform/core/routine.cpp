/*
 * Turns each co_await on a wait object into a clock and a deadline stored in the routine's
 * promise; nothing is resumed here. Timed waits add their seconds to the time now, NextFrame keeps
 * the current frame number.
 */
#include "platform/core/routine.h"

#include "platform/core/time.h"

namespace platform {

namespace detail {

template <>
void TimedWait<RoutineWait::Clock::GameTime>::await_suspend(Routine::Handle handle) const noexcept {
    handle.promise().wait = {RoutineWait::Clock::GameTime, Time::time() + seconds};
}

template <>
void TimedWait<RoutineWait::Clock::UnscaledTime>::await_suspend(Routine::Handle handle) const noexcept {
    handle.promise().wait = {RoutineWait::Clock::UnscaledTime, Time::unscaledTime() + seconds};
}

} // namespace detail

void NextFrame::await_suspend(Routine::Handle handle) const noexcept {
    handle.promise().wait = {RoutineWait::Clock::NextFrame, static_cast<double>(Time::frameCount())};
}

} // namespace platform
