#pragma once

#include <cstdint>
#include <vector>

#include "platform/physics/tilemap_collider2d.h"
#include "platform/tilemap/tiled_tileset.h"

namespace platform {

class GameObject;

/// The collision shapes of the tiles of a layer or tile object, in its object's units.
struct PlacedShapes {
    struct Circle {
        Vector2 center;
        float radius;
    };
    std::vector<TilemapCollider2D::Box> boxes;
    std::vector<std::vector<Vector2>> polygons;
    std::vector<Circle> circles;

    bool empty() const { return boxes.empty() && polygons.empty() && circles.empty(); }
    /// Places the shapes drawn on a tile of `tilePixels` whose lower left corner is at `lowerLeft`,
    /// flipped as the tile id's flags say (a diagonal flip leaves them as drawn).
    void Add(const std::vector<TiledTileset::Shape>& shapes, Vector2 tilePixels, uint32_t flags, Vector2 lowerLeft, float pixelsPerUnit);
    /// Gives `object` a collider of its own for each polygon and circle (the boxes join the
    /// object's tile collider).
    void AddOutlineColliders(GameObject& object) const;
};

} // namespace platform
