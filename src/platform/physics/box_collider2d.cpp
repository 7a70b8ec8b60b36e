#include "platform/physics/box_collider2d.h"

#include "platform/core/registry.h"

#include <cmath>

namespace platform {

void BoxCollider2D::Reflect(Reflection<BoxCollider2D>& r) { PLATFORM_PROPERTY(r, size, setSize); }

void BoxCollider2D::setSize(Vector2 size) {
    if (m_size == size) return;
    m_size = size;
    ShapeChanged();
}

void BoxCollider2D::AppendShapes(const Affine2& placement, std::vector<ColliderShape>& shapes) const {
    const Vector2 half = glm::abs(m_size) * 0.5f;
    const Vector2 corners[] = {placement(offset() + Vector2(-half.x, -half.y)), placement(offset() + Vector2(half.x, -half.y)),
                               placement(offset() + Vector2(half.x, half.y)), placement(offset() + Vector2(-half.x, half.y))};
    shapes.push_back(ColliderShape::Polygon(corners, 4));
}

} // namespace platform
