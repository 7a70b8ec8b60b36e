/*
 * Keeps a circle's radius and hands it to the physics world as a shape.
 */
#include "platform/physics/circle_collider2d.h"

#include "platform/core/registry.h"

#include <cmath>

namespace platform {

void CircleCollider2D::Reflect(Reflection<CircleCollider2D>& r) {
    PLATFORM_PROPERTY(r, radius, setRadius);
}

void CircleCollider2D::setRadius(float radius) {
    if (m_radius == radius) return;
    m_radius = radius;
    ShapeChanged();
}

void CircleCollider2D::AppendShapes(const Affine2& placement, std::vector<ColliderShape>& shapes) const {
    // The radius counts without its sign: −0.5 under a largest stretch of 2 gives 1.
    shapes.push_back(ColliderShape::Circle(placement(offset()), std::abs(m_radius) * placement.largestStretch()));
}

} // namespace platform
