#include "platform/physics/platform_effector2d.h"

#include "platform/core/registry.h"

#include <cmath>

namespace platform {

namespace {

/// A body that creeps upwards this slowly still lands (metres per second).
constexpr float landingRiseTolerance = 0.05f;
/// A touch exactly at the arc's edge (the sides, for the usual half circle) is no landing.
constexpr float arcEdge = 1e-3f;

} // namespace

void PlatformEffector2D::Reflect(Reflection<PlatformEffector2D>& r) {
    PLATFORM_FIELD(r, useOneWay);
    PLATFORM_FIELD(r, surfaceArc);
}

bool PlatformEffector2D::Lands(Vector2 up, Vector2 normal, Vector2 velocity) const {
    if (!useOneWay) return true;
    const float halfArc = glm::radians(glm::clamp(surfaceArc, 0.0f, 360.0f) * 0.5f);
    const bool fromAbove = glm::dot(normal, up) > std::cos(halfArc) + arcEdge;
    return fromAbove && glm::dot(velocity, up) <= landingRiseTolerance;
}

} // namespace platform
