#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/field_codec.h"
#include "platform/core/math.h"
#include "platform/input/input_control.h"

namespace platform {

/// One thing a scripted timeline does to the devices.
struct InputAction {
    enum class Kind { Press, Release, SetAxis, BeginTouch, MoveTouch, EndTouch, MoveMouse };
    Kind kind = Kind::Press;
    /// Press, Release: a key or button; SetAxis: an axis.
    InputControl control;
    /// SetAxis: which joystick (1 to 4) and the value (−1 to 1).
    int joystick = 1;
    float value = 0.0f;
    /// Touches: which finger.
    int fingerId = 0;
    /// Touches and MoveMouse, in screen pixels from the bottom left; an ending touch without a
    /// position lifts where it is.
    std::optional<Vector2> position;

    /// Press or Release.
    static InputAction Button(Kind kind, InputControl control);
    static InputAction Axis(InputControl control, int joystick, float value);
    /// BeginTouch, MoveTouch or EndTouch.
    static InputAction Finger(Kind kind, int fingerId, std::optional<Vector2> position);
    static InputAction Mouse(Vector2 position);
};

/// An action and the frame it happens in (the frames of a run count from 1, as in its trace).
struct TimedInputAction {
    int64_t frame = 1;
    InputAction action;
};

/// Scripted input, frame by frame: what headless runs (`--input FILE`) and tests play instead
/// of a player. The file format is described in docs/input-timeline.md.
class InputTimeline {
public:
    /// Reads a timeline file; false with one error line naming the file and the entry.
    static bool Load(const std::filesystem::path& path, InputTimeline& timeline, std::string& error);
    /// Reads a timeline document; `label` names it in errors.
    static bool Parse(const Json& document, std::string_view label, InputTimeline& timeline, std::string& error);

    /// Adds an action after those of earlier and equal frames.
    void Add(int64_t frame, InputAction action);

    // For tests and code: each takes the names `Input` takes; an unknown name is the error
    // line `Input` gives and the action is skipped.
    InputTimeline& Press(int64_t frame, std::string_view name);
    InputTimeline& Release(int64_t frame, std::string_view name);
    InputTimeline& SetAxis(int64_t frame, std::string_view name, float value, int joystick = 1);
    InputTimeline& BeginTouch(int64_t frame, int fingerId, Vector2 position);
    InputTimeline& MoveTouch(int64_t frame, int fingerId, Vector2 position);
    InputTimeline& EndTouch(int64_t frame, int fingerId, std::optional<Vector2> position = std::nullopt);
    InputTimeline& MoveMouse(int64_t frame, Vector2 position);

    /// Every action in the order it is played.
    const std::vector<TimedInputAction>& actions() const { return m_actions; }

private:
    std::vector<TimedInputAction> m_actions;
};

} // namespace platform
