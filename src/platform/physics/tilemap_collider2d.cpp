#include "platform/physics/tilemap_collider2d.h"

#include "platform/core/registry.h"

namespace platform {

void TilemapCollider2D::Box::Reflect(Reflection<Box>& r) {
    PLATFORM_FIELD(r, center);
    PLATFORM_FIELD(r, size);
}

void TilemapCollider2D::Reflect(Reflection<TilemapCollider2D>& r) {
    PLATFORM_PROPERTY(r, boxes, setBoxes);
}

void TilemapCollider2D::setBoxes(const std::vector<Box>& boxes) {
    if (m_boxes == boxes) return;
    m_boxes = boxes;
    ShapeChanged();
}

void TilemapCollider2D::AppendShapes(const Affine2& placement, std::vector<ColliderShape>& shapes) const {
    // The collider's offset shifts every box alike, before the placement applies.
    for (const Box& box : m_boxes) shapes.push_back(ColliderShape::Rectangle(placement, offset() + box.center, box.size));
}

} // namespace platform
