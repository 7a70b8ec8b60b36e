/*
 * Keeps a rectangle's size and hands it to the physics world as a shape.
 */
#include "platform/physics/box_collider2d.h"

#include "platform/core/registry.h"

#include <cmath>

namespace platform {

void BoxCollider2D::Reflect(Reflection<BoxCollider2D>& r) { PLATFORM_PROPERTY(r, size, setSize); }

void BoxCollider2D::setSize(Vector2 size) {
    // Setting the same size again must not cost a rebuild of the collider.
    if (m_size == size) return;
    m_size = size;
    ShapeChanged();
}

void BoxCollider2D::AppendShapes(const Affine2& placement, std::vector<ColliderShape>& shapes) const {
    shapes.push_back(ColliderShape::Rectangle(placement, offset(), m_size));
}

} // namespace platform
