/*
 * Keeps an outline of points and turns it into convex polygon shapes for the physics world. The
 * cut is cached, so placing the same outline again only transforms its pieces.
 */
#include "platform/physics/polygon_collider2d.h"

#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/physics/polygon_geometry.h"

namespace platform {

void PolygonCollider2D::Reflect(Reflection<PolygonCollider2D>& r) {
    PLATFORM_PROPERTY(r, points, setPoints);
}

void PolygonCollider2D::setPoints(const std::vector<Vector2>& points) {
    if (m_points == points) return;
    m_points = points;
    // Must precede ShapeChanged, so that shapes rebuilt from there are cut from the new points.
    m_piecesCut = false;
    ShapeChanged();
}

void PolygonCollider2D::AppendShapes(const Affine2& placement, std::vector<ColliderShape>& shapes) const {
    if (!m_piecesCut) {
        bool crossed = false;
        m_pieces = ConvexPieces(m_points, ColliderShape::maxCorners, crossed);
        m_piecesCut = true;
        if (crossed) Log::Warning("object '" + name() + "': the points of its PolygonCollider2D cross each other; it uses their convex hull");
    }
    for (const auto& piece : m_pieces) {
        std::array<Vector2, ColliderShape::maxCorners> corners;
        // The offset is added before the placement, so it turns and scales with the object.
        for (size_t i = 0; i < piece.size(); ++i) corners[i] = placement(offset() + piece[i]);
        shapes.push_back(ColliderShape::Polygon(corners.data(), static_cast<int>(piece.size())));
    }
}

} // namespace platform
