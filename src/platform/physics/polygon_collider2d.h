#pragma once

#include <vector>

#include "platform/physics/collider2d.h"

namespace platform {

/// An outline of any shape that does not cross itself; concave outlines are cut into convex
/// pieces. An outline that crosses itself is replaced by its convex hull (with a warning).
class PolygonCollider2D final : public Collider2D {
    // Designer fields, through the accessors below.
    std::vector<Vector2> m_points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};

public:
    static void Reflect(Reflection<PolygonCollider2D>& r);

    /// The outline's corners in order, in the object's own units, around the offset.
    const std::vector<Vector2>& points() const { return m_points; }
    void setPoints(const std::vector<Vector2>& points);

    void AppendShapes(const Affine2& placement, std::vector<ColliderShape>& shapes) const override;

private:
    /// Convex pieces of the outline in its own space, cut when first needed.
    mutable std::vector<std::vector<Vector2>> m_pieces;
    mutable bool m_piecesCut = false;
};

} // namespace platform
