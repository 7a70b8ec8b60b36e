#pragma once

#include <vector>

#include "platform/physics/collider2d.h"

namespace platform {

/// An open line through its points; it collides on both sides and encloses nothing.
class EdgeCollider2D final : public Collider2D {
    // Designer fields, through the accessors below.
    std::vector<Vector2> m_points{{-0.5f, 0.0f}, {0.5f, 0.0f}};

public:
    static void Reflect(Reflection<EdgeCollider2D>& r);

    /// The line's points in order, in the object's own units, around the offset.
    const std::vector<Vector2>& points() const { return m_points; }
    void setPoints(const std::vector<Vector2>& points);

    void AppendShapes(const Affine2& placement, std::vector<ColliderShape>& shapes) const override;
};

} // namespace platform
