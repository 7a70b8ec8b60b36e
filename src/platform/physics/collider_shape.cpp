/*
 * Builds the convex pieces of a collider in a fixed form, so that two builds of the same outline
 * can be compared point by point. Rectangles pass through the placement and then through the
 * polygon builder, which settles winding and starting corner. The comparison walks both point
 * lists by index and relies on that order.
 */
#include "platform/physics/collider_shape.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/polygon_geometry.h"

namespace platform {

// The columns are the images of the two unit axes, so a scale of (2, 3) gives 3.
float Affine2::largestStretch() const { return std::max(glm::length(linear[0]), glm::length(linear[1])); }

ColliderShape ColliderShape::Circle(Vector2 centre, float radius) {
    ColliderShape shape;
    shape.kind = Kind::Circle;
    shape.points[0] = centre;
    shape.pointCount = 1;
    shape.radius = radius;
    return shape;
}

ColliderShape ColliderShape::Segment(Vector2 from, Vector2 to) {
    ColliderShape shape;
    shape.kind = Kind::Segment;
    shape.points[0] = from;
    shape.points[1] = to;
    shape.pointCount = 2;
    return shape;
}

ColliderShape ColliderShape::Polygon(const Vector2* corners, int count) {
    ColliderShape shape;
    shape.kind = Kind::Polygon;
    // Corners past the eighth are dropped; with a count of 0 the steps below work on an empty
    // range.
    shape.pointCount = std::clamp(count, 0, maxCorners);
    std::copy(corners, corners + shape.pointCount, shape.points.begin());
    auto first = shape.points.begin();
    auto last = first + shape.pointCount;
    // A mirroring placement turns the outline clockwise, which shows as a negative area.
    if (SignedArea({shape.points.data(), static_cast<size_t>(shape.pointCount)}) < 0.0f) std::reverse(first, last);
    // One canonical starting corner, so that the same outline compares equal however it was built.
    const auto lowest = std::min_element(first, last, [](Vector2 a, Vector2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    // Rotating keeps the winding: (1,0), (1,1), (0,1), (0,0) becomes (0,0), (1,0), (1,1), (0,1).
    std::rotate(first, lowest, last);
    return shape;
}

ColliderShape ColliderShape::Rectangle(const Affine2& placement, Vector2 centre, Vector2 size) {
    // A negative size gives the same rectangle: (-2, 4) has half extents (1, 2).
    const Vector2 half = glm::abs(size) * 0.5f;
    const Vector2 corners[] = {placement(centre + Vector2(-half.x, -half.y)), placement(centre + Vector2(half.x, -half.y)),
                               placement(centre + Vector2(half.x, half.y)), placement(centre + Vector2(-half.x, half.y))};
    return Polygon(corners, 4);
}

bool ColliderShape::NearlyEquals(const ColliderShape& other, float tolerance) const {
    if (kind != other.kind || pointCount != other.pointCount || std::abs(radius - other.radius) > tolerance) return false;
    for (int i = 0; i < pointCount; ++i) {
        const Vector2 d = points[static_cast<size_t>(i)] - other.points[static_cast<size_t>(i)];
        if (std::abs(d.x) > tolerance || std::abs(d.y) > tolerance) return false;
    }
    return true;
}

} // namespace platform
