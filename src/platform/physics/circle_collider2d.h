#pragma once

#include "platform/physics/collider2d.h"

namespace platform {

/// A circle around the offset; a stretched object scales it by its larger stretch.
class CircleCollider2D final : public Collider2D {
    // Designer fields, through the accessors below.
    float m_radius = 0.5f;

public:
    static void Reflect(Reflection<CircleCollider2D>& r);

    /// In the object's own units.
    float radius() const { return m_radius; }
    void setRadius(float radius);

    void AppendShapes(const Affine2& placement, std::vector<ColliderShape>& shapes) const override;
};

} // namespace platform
