#pragma once

#include "platform/physics/collider2d.h"

namespace platform {

/// A rectangle, centred on the offset, turning with its object.
class BoxCollider2D final : public Collider2D {
    // Designer fields, through the accessors below.
    Vector2 m_size{1.0f, 1.0f};

public:
    static void Reflect(Reflection<BoxCollider2D>& r);

    /// Width and height in the object's own units.
    Vector2 size() const { return m_size; }
    void setSize(Vector2 size);

    void AppendShapes(const Affine2& placement, std::vector<ColliderShape>& shapes) const override;
};

} // namespace platform
