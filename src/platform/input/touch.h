#pragma once

#include "platform/core/math.h"
#include "platform/core/pointer.h"

namespace platform {

/// Began (the frame the finger came down), Moved, Stationary, Ended (the frame it lifted).
using TouchPhase = PointerState::Phase;

/// One finger on the screen in the current frame; positions in screen pixels, origin bottom left.
struct Touch {
    /// Small and stable while the finger is down: the lowest number free when it came down.
    int fingerId = 0;
    Vector2 position{0.0f};
    /// Movement since the previous frame.
    Vector2 deltaPosition{0.0f};
    TouchPhase phase = TouchPhase::Began;
};

} // namespace platform
