/*
 * Turns a list of points into a strip of quads, one for each pair of neighbouring points. Drawing
 * first brings the points into the world plane, then measures the distance along them, and that
 * distance drives width, colour and picture position. Each point gets one left and one right edge
 * point, shared by the quads on both sides of it, so the strip has no gaps at its turns. The
 * accessors check their index and log an error instead of touching memory outside the list.
 */
#include "platform/render/line_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/core/transform.h"

namespace platform {

void LineRenderer::Reflect(Reflection<LineRenderer>& r) {
    PLATFORM_FIELD(r, positions);
    PLATFORM_FIELD(r, startWidth);
    PLATFORM_FIELD(r, endWidth);
    PLATFORM_FIELD(r, startColor);
    PLATFORM_FIELD(r, endColor);
    PLATFORM_FIELD(r, useWorldSpace);
    PLATFORM_FIELD(r, loop);
}

namespace {

/// A miter longer than this many half widths is cut short, so sharp turns stay tidy.
constexpr float miterLimit = 4.0f;

// A quarter turn counter-clockwise: the direction (1, 0) gives (0, 1), so the left edge lies above
// a line running to the right.
Vector2 perpendicular(Vector2 direction) { return {-direction.y, direction.x}; }

// Repeated points give a vector of no length; the fallback avoids dividing by zero.
Vector2 directionOr(Vector2 vector, Vector2 fallback) {
    const float length = glm::length(vector);
    return length > 1e-6f ? vector / length : fallback;
}

Rgba8 mix(const Color& a, const Color& b, float t) { return toRgba8(lerp(a, b, t)); }

} // namespace

// A negative count empties the list.
void LineRenderer::setPositionCount(int count) { positions.resize(static_cast<size_t>(std::max(count, 0)), Vector3(0.0f)); }

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (index < 0 || index >= positionCount()) {
        Log::Error("LineRenderer on '" + name() + "': there is no point " + std::to_string(index) + " (it has " +
                   std::to_string(positionCount()) + ")");
        return;
    }
    positions[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        Log::Error("LineRenderer on '" + name() + "': there is no point " + std::to_string(index) + " (it has " +
                   std::to_string(positionCount()) + ")");
        return Vector3(0.0f);
    }
    return positions[static_cast<size_t>(index)];
}

void LineRenderer::Draw(FrameContext& frame) {
    if (!frame.camera || positions.size() < 2) return;
    std::vector<Vector2> points;
    points.reserve(positions.size() + 1);
    const Affine2D toWorld = useWorldSpace ? Affine2D{} : Affine2D::FromMatrix(transform().drawnLocalToWorldMatrix());
    for (const Vector3& p : positions) points.push_back(toWorld.Apply(Vector2(p)));
    // Repeating the first point makes the closing segment an ordinary one for the steps below.
    if (loop) points.push_back(points.front());

    std::vector<float> along(points.size(), 0.0f);
    for (size_t i = 1; i < points.size(); ++i) along[i] = along[i - 1] + glm::distance(points[i - 1], points[i]);
    // When all points coincide the length is zero; dividing by 1 instead keeps every t at 0.
    const float total = along.back() > 0.0f ? along.back() : 1.0f;

    // Two edge points per line point, offset along the miter of the neighbouring segments.
    const size_t count = points.size();
    std::vector<ShapePoint> left(count), right(count);
    for (size_t i = 0; i < count; ++i) {
        // In a loop the first and last entries are the same point, so both take the closing
        // segment as previous and the first segment as next, which gives them the same miter
        // direction.
        const bool closedJoin = loop && (i == 0 || i + 1 == count);
        const Vector2 previous = i > 0 ? points[i] - points[i - 1] : (closedJoin ? points[count - 1] - points[count - 2] : points[1] - points[0]);
        const Vector2 next = i + 1 < count ? points[i + 1] - points[i] : (closedJoin ? points[1] - points[0] : previous);
        const Vector2 normalIn = perpendicular(directionOr(previous, {1.0f, 0.0f}));
        const Vector2 normalOut = perpendicular(directionOr(next, {1.0f, 0.0f}));
        // On an exact reversal the two normals cancel out, and the outgoing normal is used with a
        // stretch of 1.
        const Vector2 miter = directionOr(normalIn + normalOut, normalOut);
        const float t = along[i] / total;
        const float halfWidth = 0.5f * lerp(startWidth, endWidth, t);
        // The stretch keeps the width even through a turn: at 90 degrees the dot product is about
        // 0.707, so the offset grows to about 1.414 half widths. The lower bound of 1e-3 prevents
        // a division by zero.
        const float stretch = std::min(1.0f / std::max(glm::dot(miter, normalOut), 1e-3f), miterLimit);
        const Vector2 offset = miter * halfWidth * stretch;
        const Rgba8 tint = mix(startColor * material.color, endColor * material.color, t);
        left[i] = {frame.worldToPixels.Apply(points[i] + offset), material.Place({t, 1.0f}), tint};
        right[i] = {frame.worldToPixels.Apply(points[i] - offset), material.Place({t, 0.0f}), tint};
    }

    const TextureRef texture = material.mainTexture ? material.mainTexture->texture() : nullptr;
    for (size_t i = 0; i + 1 < count; ++i) {
        const ShapePoint quad[4] = {left[i], left[i + 1], right[i + 1], right[i]};
        if (texture) {
            AddPaintedPolygon(frame.list, texture, material.mainTexture->uv(), quad);
        } else {
            Vertex corners[4];
            for (int k = 0; k < 4; ++k) corners[k] = {quad[k].position, quad[k].color, Vector2(0.0f)};
            frame.list.AddQuad(nullptr, corners);
        }
    }
}

} // namespace platform
