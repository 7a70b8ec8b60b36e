/*
 * Turns a JSON document, or calls made from code, into a list of input actions sorted by frame.
 * `Load` reads the file and hands it to `Parse`, which runs a `TimelineReader` over it; the
 * chained calls such as `Press` and `BeginTouch` build the same kind of actions directly. Both
 * ways end in `Add`, which keeps the list in order. The reader checks fields, ranges, frame order
 * and touch order, and gives up once its `ReadContext` has failed; the chained calls only check
 * that a name is found.
 */
#include "platform/input/input_timeline.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/core/data_folder.h"
#include "platform/input/input.h"

namespace platform {

namespace {

/// Reads the "events" list entry by entry, checking that touches go down before they move or
/// lift, so that a timeline that loads also plays as written.
class TimelineReader {
public:
    TimelineReader(InputTimeline& timeline, ReadContext& context) : m_timeline(timeline), m_context(context) {}

    // Checks the top-level keys first and then reads the events in list order, which the frame and
    // touch checks depend on. Both loops test `failed()`, so nothing is read after an error.
    void ReadDocument(const Json& document) {
        if (!document.is_object()) {
            m_context.Fail("expected an object {\"events\": [...]}, got " + describeJson(document));
            return;
        }
        for (auto it = document.begin(); it != document.end() && !m_context.failed(); ++it) {
            if (it.key() != "events" && it.key() != "description") {
                ReadContext::Scope scope(m_context, it.key());
                m_context.Fail("unknown field (a timeline has \"events\" and an optional \"description\")");
            }
        }
        if (m_context.failed()) return;
        // `contains` has to come first: `operator[]` on a const object requires the key to exist.
        if (!document.contains("events") || !document["events"].is_array()) {
            m_context.Fail("expected a list \"events\"");
            return;
        }
        const Json& events = document["events"];
        ReadContext::Scope scope(m_context, "events");
        for (size_t i = 0; i < events.size() && !m_context.failed(); ++i) {
            ReadContext::Scope entry(m_context, "[" + std::to_string(i) + "]");
            ReadEvent(events[i]);
        }
    }

private:
    // Reads one event. Its actions are added in the fixed order mouse, touch, axis, press,
    // release, however the keys are ordered in the file, so an event that presses and releases the
    // same key records the press first.
    void ReadEvent(const Json& event) {
        if (!event.is_object()) {
            m_context.Fail("expected an event {\"frame\": N, ...}, got " + describeJson(event));
            return;
        }
        // The frame is read before everything else because the other readers stamp their actions
        // with `m_frame`.
        if (!ReadFrame(event)) return;
        for (auto it = event.begin(); it != event.end(); ++it) {
            // A misspelt key is an error and not silently ignored; "description" is accepted but
            // never read.
            static constexpr std::string_view known[] = {"frame", "joystick", "mouse", "touch", "axis", "press", "release", "description"};
            if (std::find(std::begin(known), std::end(known), it.key()) == std::end(known)) {
                ReadContext::Scope scope(m_context, it.key());
                m_context.Fail("unknown field (an event has frame, joystick, mouse, touch, axis, press, release and description)");
                return;
            }
        }
        // Applies to the axes and the unnumbered joystick buttons of this event only; the next
        // event starts again from joystick 1.
        int joystick = 1;
        if (event.contains("joystick") && !ReadJoystick(event["joystick"], joystick)) return;
        if (event.contains("mouse")) ReadMouse(event["mouse"]);
        if (event.contains("touch") && !m_context.failed()) ReadTouches(event["touch"]);
        if (event.contains("axis") && !m_context.failed()) ReadAxes(event["axis"], joystick);
        if (event.contains("press") && !m_context.failed()) ReadButtons(event["press"], "press", InputAction::Kind::Press, joystick);
        if (event.contains("release") && !m_context.failed()) ReadButtons(event["release"], "release", InputAction::Kind::Release, joystick);
    }

    // Sets `m_frame` for the rest of the event. Several events may share a frame, but none may go
    // back: after frame 10, another 10 passes and 9 fails.
    bool ReadFrame(const Json& event) {
        ReadContext::Scope scope(m_context, "frame");
        if (!event.contains("frame")) {
            m_context.Fail("missing: every event says in which frame it happens");
            return false;
        }
        const Json& frame = event["frame"];
        // A number written with a fraction, such as 2.0, is not an integer to the JSON library and
        // is refused too.
        if (!frame.is_number_integer() || frame.get<int64_t>() < 1) {
            m_context.Fail("expected a frame number from 1 (the first frame of a run), got " + describeJson(frame));
            return false;
        }
        m_frame = frame.get<int64_t>();
        if (m_frame < m_lastFrame) {
            m_context.Fail("frame " + std::to_string(m_frame) + " comes after frame " + std::to_string(m_lastFrame) +
                           "; list the events in the order of their frames");
            return false;
        }
        m_lastFrame = m_frame;
        return true;
    }

    // Writes `joystick` only on success.
    bool ReadJoystick(const Json& json, int& joystick) {
        ReadContext::Scope scope(m_context, "joystick");
        const std::optional<int64_t> number = json.is_number_integer() ? wholeNumberOf(json) : std::nullopt;
        // The range is checked on the 64-bit value, before the cast to `int`; otherwise 4294967298
        // could narrow to 2 and pass.
        if (!number || *number < 1 || *number > joystickCount) {
            m_context.Fail("expected a joystick number from 1 to " + std::to_string(joystickCount) + ", got " + describeJson(json));
            return false;
        }
        joystick = static_cast<int>(*number);
        return true;
    }

    void ReadMouse(const Json& json) {
        ReadContext::Scope scope(m_context, "mouse");
        Vector2 position{0.0f};
        ReadField(json, position, m_context);
        if (m_context.failed()) return;
        m_timeline.Add(m_frame, InputAction::Mouse(position));
    }

    // Accepts one touch object or a list of them. A list is read in order, so it may begin and end
    // the same finger within one event.
    void ReadTouches(const Json& json) {
        ReadContext::Scope scope(m_context, "touch");
        if (json.is_object()) {
            ReadTouch(json);
            return;
        }
        if (!json.is_array()) {
            m_context.Fail("expected a touch {\"id\": N, \"phase\": ..., \"position\": [x, y]} or a list of them, got " + describeJson(json));
            return;
        }
        for (size_t i = 0; i < json.size() && !m_context.failed(); ++i) {
            ReadContext::Scope element(m_context, "[" + std::to_string(i) + "]");
            ReadTouch(json[i]);
        }
    }

    void ReadTouch(const Json& json) {
        if (!json.is_object()) {
            m_context.Fail("expected a touch {\"id\": N, \"phase\": ..., \"position\": [x, y]}, got " + describeJson(json));
            return;
        }
        for (auto it = json.begin(); it != json.end(); ++it) {
            if (it.key() != "id" && it.key() != "phase" && it.key() != "position") {
                ReadContext::Scope scope(m_context, it.key());
                m_context.Fail("unknown field (a touch has id, phase and position)");
                return;
            }
        }
        // Without an "id" the action keeps the default finger number of `InputAction`.
        InputAction action;
        if (json.contains("id")) {
            ReadContext::Scope scope(m_context, "id");
            const Json& id = json["id"];
            const std::optional<int64_t> number = id.is_number_integer() ? wholeNumberOf(id) : std::nullopt;
            if (!number || *number < 0 || *number > std::numeric_limits<int>::max()) {
                m_context.Fail("expected a finger number from 0, got " + describeJson(id));
                return;
            }
            action.fingerId = static_cast<int>(*number);
        }
        // The phase is needed before the position, because it decides whether a position may be
        // left out.
        if (!ReadPhase(json, action.kind)) return;
        if (json.contains("position")) {
            ReadContext::Scope scope(m_context, "position");
            Vector2 position{0.0f};
            ReadField(json["position"], position, m_context);
            if (m_context.failed()) return;
            // Stored only when given, so an "ended" touch without a position leaves the optional
            // empty.
            action.position = position;
        } else if (action.kind != InputAction::Kind::EndTouch) {
            m_context.Fail("missing \"position\": a touch that comes down or moves says where");
            return;
        }
        // The order check comes last because it also updates `m_fingers`; a touch rejected for its
        // fields must not count as down.
        if (CheckTouchOrder(action)) m_timeline.Add(m_frame, action);
    }

    bool ReadPhase(const Json& json, InputAction::Kind& kind) {
        ReadContext::Scope scope(m_context, "phase");
        // A missing or non-string phase becomes an empty string, which matches none of the three
        // names and so reaches the error branch below.
        const std::string phase = json.contains("phase") && json["phase"].is_string() ? json["phase"].get<std::string>() : "";
        if (phase == "began") kind = InputAction::Kind::BeginTouch;
        else if (phase == "moved") kind = InputAction::Kind::MoveTouch;
        else if (phase == "ended") kind = InputAction::Kind::EndTouch;
        else {
            m_context.Fail("expected \"began\", \"moved\" or \"ended\", got " +
                           (json.contains("phase") ? describeJson(json["phase"]) : std::string("nothing")));
            return false;
        }
        return true;
    }

    // Tests an action against the finger's recorded state and, if it fits, updates that state. A
    // move needs the finger down but changes nothing here.
    bool CheckTouchOrder(const InputAction& action) {
        const std::string finger = "touch " + std::to_string(action.fingerId);
        const auto state = m_fingers.find(action.fingerId);
        const bool down = state != m_fingers.end() && state->second.down;
        if (action.kind == InputAction::Kind::BeginTouch) {
            if (down) {
                m_context.Fail(finger + " is already down; end it before it begins again");
                return false;
            }
            // A finger that ended in frame 8 can't begin again in frame 8, even in a later event,
            // but can in frame 9.
            if (state != m_fingers.end() && state->second.liftedIn == m_frame) {
                m_context.Fail(finger + " lifted in this frame; it can come down again from the next frame");
                return false;
            }
            // Frames start at 1, so a `liftedIn` of 0 matches no frame.
            m_fingers[action.fingerId] = {true, 0};
            return true;
        }
        if (!down) {
            m_context.Fail(finger + " is not down; begin it first");
            return false;
        }
        // `down` was true, so `state` points at a real entry. The entry is kept, not erased, so
        // that a later begin can see the frame of the lift.
        if (action.kind == InputAction::Kind::EndTouch) state->second = {false, m_frame};
        return true;
    }

    // Axis names carry no joystick number, so each value here goes to the joystick given for the
    // event.
    void ReadAxes(const Json& json, int joystick) {
        ReadContext::Scope scope(m_context, "axis");
        if (!json.is_object()) {
            m_context.Fail("expected axis values {\"X axis\": 1.0, ...}, got " + describeJson(json));
            return;
        }
        for (auto it = json.begin(); it != json.end(); ++it) {
            ReadContext::Scope axis(m_context, it.key());
            const InputControl control = FindInputControl(it.key());
            if (!control.isAxis()) {
                // The name may still be a valid key or button, in which case the message points to
                // the right fields.
                m_context.Fail(control.isButton() ? "a key or button, not an axis: use \"press\" and \"release\""
                                                  : "no joystick axis has this name (\"X axis\", \"Y axis\", \"3rd axis\" ... \"28th axis\")");
                return;
            }
            // Compared as a `double`, before narrowing: 1.00000001 is refused here although it
            // would round to 1 as a `float`. The negated form also refuses NaN, for which every
            // comparison is false.
            if (!it.value().is_number() || !(std::abs(it.value().get<double>()) <= 1.0)) {
                m_context.Fail("expected an axis value from -1 to 1, got " + describeJson(it.value()));
                return;
            }
            m_timeline.Add(m_frame, InputAction::Axis(control, joystick, it.value().get<float>()));
        }
    }

    // Shared by "press" and "release": `field` names the place for errors and `kind` is the action
    // recorded. A single name and a list of names are both accepted.
    void ReadButtons(const Json& json, const char* field, InputAction::Kind kind, int joystick) {
        ReadContext::Scope scope(m_context, field);
        if (json.is_string()) {
            ReadButton(json.get<std::string>(), kind, joystick);
            return;
        }
        if (!json.is_array()) {
            m_context.Fail("expected a key or button name or a list of them, got " + describeJson(json));
            return;
        }
        for (size_t i = 0; i < json.size() && !m_context.failed(); ++i) {
            ReadContext::Scope element(m_context, "[" + std::to_string(i) + "]");
            if (!json[i].is_string()) {
                m_context.Fail("expected a key or button name, got " + describeJson(json[i]));
                return;
            }
            ReadButton(json[i].get<std::string>(), kind, joystick);
        }
    }

    void ReadButton(const std::string& name, InputAction::Kind kind, int joystick) {
        InputControl control = FindInputControl(name);
        if (!control.isButton()) {
            m_context.Fail(control.isAxis() ? "\"" + name + "\" is a joystick axis: set it with \"axis\""
                                            : "no key or button is named \"" + name + "\"");
            return;
        }
        // A name without a joystick number takes the event's joystick: with "joystick": 2,
        // "joystick button 3" is recorded for joystick 2. A numbered name such as "joystick 1
        // button 3" keeps its own.
        if (control.kind == InputControl::Kind::JoystickButton && control.joystick == 0) control.joystick = static_cast<uint8_t>(joystick);
        m_timeline.Add(m_frame, InputAction::Button(kind, control));
    }

    // What the reader knows of one finger after the events read so far; `liftedIn` is the frame of
    // its last lift, or 0 while it is down.
    struct FingerState {
        bool down = false;
        int64_t liftedIn = 0;
    };

    // Both references belong to the caller and must outlive the reader.
    InputTimeline& m_timeline;
    ReadContext& m_context;
    int64_t m_frame = 1;
    // Starts at the lowest valid frame, so the first event may name any frame from 1.
    int64_t m_lastFrame = 1;
    // Keyed by finger number; a finger not in the map has not come down yet.
    std::map<int, FingerState> m_fingers;
};

} // namespace

InputAction InputAction::Button(Kind kind, InputControl control) {
    InputAction action;
    action.kind = kind;
    action.control = control;
    return action;
}

// The joystick travels beside the control, since the controls in the name table hold joystick 0
// for every axis.
InputAction InputAction::Axis(InputControl control, int joystick, float value) {
    InputAction action;
    action.kind = Kind::SetAxis;
    action.control = control;
    action.joystick = joystick;
    action.value = value;
    return action;
}

// `position` may be empty, which is how a lift that doesn't say where is recorded.
InputAction InputAction::Finger(Kind kind, int fingerId, std::optional<Vector2> position) {
    InputAction action;
    action.kind = kind;
    action.fingerId = fingerId;
    action.position = position;
    return action;
}

InputAction InputAction::Mouse(Vector2 position) {
    InputAction action;
    action.kind = Kind::MoveMouse;
    action.position = position;
    return action;
}

// On failure `timeline` is left as it was and `error` says why.
bool InputTimeline::Load(const std::filesystem::path& path, InputTimeline& timeline, std::string& error) {
    Json document;
    if (!DataFolder::ReadJson(path, document, error)) {
        error = "input timeline " + error;
        return false;
    }
    return Parse(document, "input timeline " + path.string(), timeline, error);
}

bool InputTimeline::Parse(const Json& document, std::string_view label, InputTimeline& timeline, std::string& error) {
    // Read into a separate timeline and moved out only on success, so a document that fails
    // halfway leaves the caller's timeline unchanged.
    InputTimeline read;
    ReadContext context(nullptr, std::string(label));
    TimelineReader(read, context).ReadDocument(document);
    if (context.failed()) {
        error = context.error();
        return false;
    }
    timeline = std::move(read);
    return true;
}

// Inserts by frame, so callers may add in any order.
void InputTimeline::Add(int64_t frame, InputAction action) {
    // `upper_bound` finds the place after all actions of the same frame, which keeps those in the
    // order they were added. With frames 1, 3, 3, 5, a new action for 3 goes just before the 5.
    const auto after = std::upper_bound(m_actions.begin(), m_actions.end(), frame,
                                        [](int64_t f, const TimedInputAction& timed) { return f < timed.frame; });
    m_actions.insert(after, TimedInputAction{frame, action});
}

// A name that gives no button adds nothing, and the chain goes on. The control is stored as found,
// without the joystick that `ReadButton` fills in.
InputTimeline& InputTimeline::Press(int64_t frame, std::string_view name) {
    if (const InputControl control = Input::FindButton(name); control.isButton()) Add(frame, InputAction::Button(InputAction::Kind::Press, control));
    return *this;
}

InputTimeline& InputTimeline::Release(int64_t frame, std::string_view name) {
    if (const InputControl control = Input::FindButton(name); control.isButton()) Add(frame, InputAction::Button(InputAction::Kind::Release, control));
    return *this;
}

// The value is stored as given; the range from -1 to 1 that `ReadAxes` enforces is up to the
// caller here.
InputTimeline& InputTimeline::SetAxis(int64_t frame, std::string_view name, float value, int joystick) {
    if (const InputControl control = Input::FindAxis(name); control.isAxis())
        Add(frame, InputAction::Axis(control, joystick, value));
    return *this;
}

// The touch calls don't consult finger states, so the caller keeps to the order begin, move, end
// for each finger.
InputTimeline& InputTimeline::BeginTouch(int64_t frame, int fingerId, Vector2 position) {
    Add(frame, InputAction::Finger(InputAction::Kind::BeginTouch, fingerId, position));
    return *this;
}

InputTimeline& InputTimeline::MoveTouch(int64_t frame, int fingerId, Vector2 position) {
    Add(frame, InputAction::Finger(InputAction::Kind::MoveTouch, fingerId, position));
    return *this;
}

// Pass no position to record a lift without a place, as an "ended" touch in a file can.
InputTimeline& InputTimeline::EndTouch(int64_t frame, int fingerId, std::optional<Vector2> position) {
    Add(frame, InputAction::Finger(InputAction::Kind::EndTouch, fingerId, position));
    return *this;
}

InputTimeline& InputTimeline::MoveMouse(int64_t frame, Vector2 position) {
    Add(frame, InputAction::Mouse(position));
    return *this;
}

} // namespace platform
