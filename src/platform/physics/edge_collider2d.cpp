/*
 * Turns a line of points into separate collision segments and reports a shape change when the
 * points differ.
 */
#include "platform/physics/edge_collider2d.h"

#include "platform/core/registry.h"

namespace platform {

void EdgeCollider2D::Reflect(Reflection<EdgeCollider2D>& r) {
    PLATFORM_PROPERTY(r, points, setPoints);
}

void EdgeCollider2D::setPoints(const std::vector<Vector2>& points) {
    if (m_points == points) return;
    m_points = points;
    ShapeChanged();
}

void EdgeCollider2D::AppendShapes(const Affine2& placement, std::vector<ColliderShape>& shapes) const {
    // Each segment joins a point to the one before: four points give three segments, a single
    // point none.
    for (size_t i = 1; i < m_points.size(); ++i)
        shapes.push_back(ColliderShape::Segment(placement(offset() + m_points[i - 1]), placement(offset() + m_points[i])));
}

} // namespace platform
