#include "platform/tilemap/tile_shapes.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/polygon_collider2d.h"
#include "platform/render/tile_layer_renderer.h"

namespace platform {

void PlacedShapes::Add(const std::vector<TiledTileset::Shape>& shapes, Vector2 tilePixels, uint32_t flags, Vector2 lowerLeft,
                       float pixelsPerUnit) {
    const bool acrossX = flags & TileLayerRenderer::flipHorizontally;
    const bool acrossY = flags & TileLayerRenderer::flipVertically;
    // A point of the tile in its pixels (y down) to the object's units (y up).
    auto place = [&](Vector2 pixel) {
        if (acrossX) pixel.x = tilePixels.x - pixel.x;
        if (acrossY) pixel.y = tilePixels.y - pixel.y;
        return lowerLeft + Vector2(pixel.x, tilePixels.y - pixel.y) / pixelsPerUnit;
    };
    for (const TiledTileset::Shape& shape : shapes) {
        switch (shape.kind) {
        case TiledTileset::Shape::Kind::Box:
            boxes.push_back({place(shape.at + shape.size * 0.5f), shape.size / pixelsPerUnit});
            break;
        case TiledTileset::Shape::Kind::Ellipse:
            circles.push_back({place(shape.at + shape.size * 0.5f), std::max(shape.size.x, shape.size.y) * 0.5f / pixelsPerUnit});
            break;
        case TiledTileset::Shape::Kind::Polygon: {
            std::vector<Vector2> corners;
            for (const Vector2 point : shape.points) corners.push_back(place(shape.at + point));
            // A flip across one axis turns the outline's winding around.
            if (acrossX != acrossY) std::reverse(corners.begin(), corners.end());
            polygons.push_back(std::move(corners));
            break;
        }
        }
    }
}

void PlacedShapes::AddOutlineColliders(GameObject& object) const {
    for (const auto& corners : polygons) object.AddComponent<PolygonCollider2D>().setPoints(corners);
    for (const Circle& circle : circles) {
        auto& collider = object.AddComponent<CircleCollider2D>();
        collider.setRadius(circle.radius);
        collider.setOffset(circle.center);
    }
}

} // namespace platform
