#pragma once

#include "platform/input/input_source.h"
#include "platform/input/input_timeline.h"

namespace platform {

/// Plays a scripted timeline: in each frame, the actions of that frame (`Time::frameCount()`),
/// in the order the timeline lists them.
class TimelineInputSource final : public InputSource {
public:
    explicit TimelineInputSource(InputTimeline timeline) : m_timeline(std::move(timeline)) {}

    void Feed(InputDevices& devices) override;
    /// Every action has been played.
    bool finished() const { return m_next >= m_timeline.actions().size(); }

private:
    InputTimeline m_timeline;
    size_t m_next = 0;
};

} // namespace platform
