#pragma once

#include "platform/core/math.h"

namespace platform {

/// One pointer (a finger, or the mouse) as the UI sees it in a frame. Positions are in screen
/// pixels with the origin at the bottom left.
struct PointerState {
    enum class Phase { Began, Moved, Stationary, Ended };
    int id = 0;
    Vector2 position{0.0f};
    Phase phase = Phase::Stationary;
};

/// What a UI pointer hook receives.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position{0.0f};
    Vector2 pressPosition{0.0f};
    /// Set when a click event was synthesised rather than made by a pointer.
    bool synthetic = false;
};

} // namespace platform
