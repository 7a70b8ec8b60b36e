#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace platform {

/// Identifies a started routine, for stopping it.
using RoutineId = uint64_t;

/// What a suspended routine waits for.
struct RoutineWait {
    enum class Clock { NextFrame, GameTime, UnscaledTime };
    Clock clock = Clock::NextFrame;
    /// The frame number after which, or the time at which, the routine resumes.
    double until = 0.0;
};

/// A timed routine: a C++20 coroutine started with `Behaviour::StartCoroutine`.
///
///     Routine Blink() {
///         sprite->setEnabled(false);
///         co_await WaitForSeconds{0.5f};
///         sprite->setEnabled(true);
///     }
class Routine {
public:
    struct promise_type {
        RoutineWait wait;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (m_handle) m_handle.destroy();
            m_handle = std::exchange(other.m_handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (m_handle) m_handle.destroy();
    }

    /// Hands the coroutine frame over to the scheduler.
    Handle release() { return std::exchange(m_handle, {}); }

private:
    explicit Routine(Handle handle) : m_handle(handle) {}
    Handle m_handle;
};

namespace detail {
template <RoutineWait::Clock clock>
struct TimedWait {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const noexcept;
    void await_resume() const noexcept {}
};
} // namespace detail

/// Waits the given seconds of game time (frozen while the time scale is 0).
struct WaitForSeconds : detail::TimedWait<RoutineWait::Clock::GameTime> {
    explicit WaitForSeconds(double s) : TimedWait{s} {}
};
/// Waits the given seconds of real time, also while the game is paused.
struct WaitForSecondsRealtime : detail::TimedWait<RoutineWait::Clock::UnscaledTime> {
    explicit WaitForSecondsRealtime(double s) : TimedWait{s} {}
};
/// Waits until the next frame's routine pass.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const noexcept;
    void await_resume() const noexcept {}
};

} // namespace platform
