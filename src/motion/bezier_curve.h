#pragma once

#include "platform/core/math.h"

namespace motion {

/// A cubic Bézier segment: from `start` to `end`, shaped by two handles.
struct BezierCurve {
    platform::Vector3 start{0.0f};
    platform::Vector3 handle1{0.0f};
    platform::Vector3 handle2{0.0f};
    platform::Vector3 end{0.0f};

    /// The point at `t` (0 at `start`, 1 at `end`).
    platform::Vector3 At(float t) const;
    /// The length of the polyline through the points at t = 0, 0.005, 0.010, ... up to 1.
    float SampledLength() const;
};

} // namespace motion
