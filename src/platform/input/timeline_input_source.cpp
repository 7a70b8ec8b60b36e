/*
 * Plays the timeline's actions into the devices once their frame has come. Feed walks forward
 * through the list with m_next, so each action is applied once.
 */
#include "platform/input/timeline_input_source.h"

#include <algorithm>

#include "platform/core/time.h"
#include "platform/input/input_devices.h"

namespace platform {

namespace {

/// Where a finger is now, for a touch that lifts without saying where.
Vector2 currentPosition(const InputDevices& devices, int fingerId) {
    const auto touches = devices.touches();
    const auto found = std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == fingerId; });
    // A finger that is not down counts as being at the origin.
    return found == touches.end() ? Vector2(0.0f) : found->position;
}

void Apply(const InputAction& action, InputDevices& devices) {
    using Kind = InputAction::Kind;
    switch (action.kind) {
    case Kind::Press: devices.SetButton(action.control, true); break;
    case Kind::Release: devices.SetButton(action.control, false); break;
    case Kind::SetAxis: devices.SetJoystickAxis(action.joystick, action.control.index, action.value); break;
    case Kind::BeginTouch: devices.BeginTouch(action.fingerId, action.position.value_or(Vector2(0.0f))); break;
    // Without a position the finger stays where it is.
    case Kind::MoveTouch: devices.MoveTouch(action.fingerId, action.position.value_or(currentPosition(devices, action.fingerId))); break;
    case Kind::EndTouch: devices.EndTouch(action.fingerId, action.position.value_or(currentPosition(devices, action.fingerId))); break;
    case Kind::MoveMouse: devices.MoveMouse(action.position.value_or(devices.mousePosition())); break;
    }
}

} // namespace

void TimelineInputSource::Feed(InputDevices& devices) {
    const auto& actions = m_timeline.actions();
    const int64_t frame = Time::frameCount();
    // Stopping at the first later action relies on the list being ordered by frame, as
    // InputTimeline::Add keeps it. Comparing with <= also plays actions of frames in which Feed
    // was not called.
    for (; m_next < actions.size() && actions[m_next].frame <= frame; ++m_next) Apply(actions[m_next].action, devices);
}

} // namespace platform
