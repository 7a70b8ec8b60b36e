#include "app/collider_overlay.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/transform.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/collider_shape.h"
#include "platform/render/draw_list.h"
#include "platform/render/rgba8.h"

namespace app {

using platform::ColliderShape;
using platform::Rgba8;
using platform::Vector2;
using platform::Vertex;

namespace {

constexpr Rgba8 solidColour{0, 255, 0, 255};
constexpr Rgba8 triggerColour{255, 255, 0, 255};
constexpr Rgba8 oneWayColour{0, 255, 255, 255};
/// The fill is the outline's colour, mostly see-through.
constexpr uint8_t fillAlpha = 48;
constexpr float outlinePixels = 2.0f;
constexpr int circleCorners = 24;

Rgba8 ColourOf(const platform::Collider2D& collider) {
    if (collider.isTrigger()) return triggerColour;
    return collider.usedByEffector() ? oneWayColour : solidColour;
}

/// The collider's own space to the world, as drawn this frame.
platform::Affine2 DrawnPlacement(const platform::Transform& transform) {
    const glm::mat4 world = transform.drawnLocalToWorldMatrix();
    platform::Affine2 placement;
    placement.linear = glm::mat2(world[0][0], world[0][1], world[1][0], world[1][1]);
    placement.translation = Vector2(world[3][0], world[3][1]);
    return placement;
}

/// The shape's outline in the frame's pixels, corner by corner.
std::vector<Vector2> Outline(const ColliderShape& shape, const platform::Affine2D& worldToPixels) {
    std::vector<Vector2> corners;
    if (shape.kind == ColliderShape::Kind::Circle) {
        for (int i = 0; i < circleCorners; ++i) {
            const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / circleCorners;
            corners.push_back(worldToPixels.Apply(shape.points[0] + shape.radius * Vector2(std::cos(angle), std::sin(angle))));
        }
        return corners;
    }
    for (int i = 0; i < shape.pointCount; ++i) corners.push_back(worldToPixels.Apply(shape.points[i]));
    return corners;
}

void AddLine(platform::DrawList& list, Vector2 from, Vector2 to, Rgba8 colour) {
    const Vector2 along = to - from;
    const float length = std::sqrt(along.x * along.x + along.y * along.y);
    if (!(length > 0.0f)) return;
    const Vector2 side = Vector2(-along.y, along.x) * (outlinePixels * 0.5f / length);
    const Vertex corners[4] = {{from + side, colour, {}}, {to + side, colour, {}}, {to - side, colour, {}}, {from - side, colour, {}}};
    list.AddQuad({}, corners);
}

void AddShape(platform::DrawList& list, const std::vector<Vector2>& outline, bool closed, Rgba8 colour) {
    if (closed && outline.size() >= 3) {
        std::vector<Vertex> fill;
        for (const Vector2& corner : outline) fill.push_back({corner, {colour.r, colour.g, colour.b, fillAlpha}, {}});
        list.AddConvexPolygon({}, fill);
    }
    for (size_t i = 0; i + 1 < outline.size(); ++i) AddLine(list, outline[i], outline[i + 1], colour);
    if (closed && outline.size() >= 3) AddLine(list, outline.back(), outline.front(), colour);
}

} // namespace

void ColliderOverlay::Toggle() {
    m_shown = !m_shown;
    if (m_shown) StartDrawing();
    else StopDrawing();
}

platform::DrawKey ColliderOverlay::drawKey() const {
    // Over everything of the world, under the screen's UI.
    platform::DrawKey key;
    key.layer = INT16_MAX;
    key.order = INT16_MAX;
    return key;
}

void ColliderOverlay::Draw(platform::FrameContext& frame) {
    if (!frame.camera) return;
    std::vector<ColliderShape> shapes;
    for (platform::Collider2D* collider : platform::FindObjectsOfType<platform::Collider2D>()) {
        if (!collider->enabled()) continue;
        shapes.clear();
        collider->AppendShapes(DrawnPlacement(collider->transform()), shapes);
        for (const ColliderShape& shape : shapes)
            AddShape(frame.list, Outline(shape, frame.worldToPixels), shape.kind != ColliderShape::Kind::Segment, ColourOf(*collider));
    }
}

} // namespace app
