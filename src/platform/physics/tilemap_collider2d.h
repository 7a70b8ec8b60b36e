#pragma once

#include <vector>

#include "platform/core/reflection.h"
#include "platform/physics/collider2d.h"

namespace platform {

/// The solid cells of a tile layer as one collider: a list of axis-aligned boxes, each of them
/// a run of cells merged into one rectangle.
class TilemapCollider2D final : public Collider2D {
public:
    /// One rectangle of cells, in the object's own units.
    struct Box {
        Vector2 center{0.0f};
        Vector2 size{1.0f, 1.0f};

        static void Reflect(Reflection<Box>& r);
        bool operator==(const Box&) const = default;
    };

private:
    // Designer fields, through the accessors below.
    std::vector<Box> m_boxes;

public:
    static void Reflect(Reflection<TilemapCollider2D>& r);

    const std::vector<Box>& boxes() const { return m_boxes; }
    void setBoxes(const std::vector<Box>& boxes);

    void AppendShapes(const Affine2& placement, std::vector<ColliderShape>& shapes) const override;
};

} // namespace platform
