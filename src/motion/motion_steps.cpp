/*
 * Computes single movement steps without keeping state, so callers pass in the current value each
 * frame and store the result.
 */
#include "motion/motion_steps.h"

#include <cmath>

namespace motion {

platform::Vector3 MoveTowards(const platform::Vector3& from, const platform::Vector3& to, float maxDistance) {
    const platform::Vector3 offset = to - from;
    const float distance = glm::length(offset);
    // Returning `to` itself avoids overshoot; the zero test also prevents a division by zero when
    // `maxDistance` is negative.
    if (distance <= maxDistance || distance == 0.0f) return to;
    return from + offset / distance * maxDistance;
}

float MoveTowards(float from, float to, float maxDelta) {
    if (std::abs(to - from) <= maxDelta) return to;
    return from + (to > from ? maxDelta : -maxDelta);
}

platform::Vector3 LerpTowards(const platform::Vector3& from, const platform::Vector3& to, float factor) {
    return from + (to - from) * platform::clamp01(factor);
}

} // namespace motion
