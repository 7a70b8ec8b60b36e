/*
 * Draws a sprite once, or repeated over `size`, as a textured parallelogram in the frame's pixels.
 * MayShow and Draw share PixelCorners, so the visibility test and the drawn shape agree. Without a
 * sprite or a camera nothing is drawn.
 */
#include "platform/render/sprite_renderer.h"

#include "platform/core/registry.h"
#include "platform/core/transform.h"

namespace platform {

void SpriteRenderer::Reflect(Reflection<SpriteRenderer>& r) {
    PLATFORM_FIELD(r, sprite);
    PLATFORM_FIELD(r, color);
    PLATFORM_FIELD(r, flipX);
    PLATFORM_FIELD(r, flipY);
    PLATFORM_FIELD(r, drawMode);
    PLATFORM_FIELD(r, size);
}

bool SpriteRenderer::PixelCorners(const FrameContext& frame, Vector2 (&pixels)[4]) const {
    if (!sprite || !frame.camera) return false;
    const Vector2 extent = drawMode == DrawMode::Tiled ? size : sprite->size();
    // Puts the pivot on the object's origin: a 2x1 sprite with pivot (0.5, 0) spans x from -1 to 1
    // and y from 0 to 1.
    const Vector2 low = -sprite->pivot() * extent;
    const Vector2 high = low + extent;
    const Affine2D toPixels = frame.worldToPixels * Affine2D::FromMatrix(transform().drawnLocalToWorldMatrix());
    // Counter-clockwise from the lower left; the fractions in Draw must follow the same order.
    const Vector2 localCorners[4] = {{low.x, low.y}, {high.x, low.y}, {high.x, high.y}, {low.x, high.y}};
    // The bounds start inside out so that the first corner sets both.
    Vector2 boundsLow(std::numeric_limits<float>::max());
    Vector2 boundsHigh(std::numeric_limits<float>::lowest());
    for (int i = 0; i < 4; ++i) {
        pixels[i] = toPixels.Apply(localCorners[i]);
        boundsLow = glm::min(boundsLow, pixels[i]);
        boundsHigh = glm::max(boundsHigh, pixels[i]);
    }
    return frame.Visible(boundsLow, boundsHigh);
}

bool SpriteRenderer::MayShow(const FrameContext& frame) const {
    Vector2 pixels[4];
    return PixelCorners(frame, pixels);
}

void SpriteRenderer::Draw(FrameContext& frame) {
    Vector2 pixels[4];
    if (!PixelCorners(frame, pixels)) return;
    const bool tiled = drawMode == DrawMode::Tiled;
    const Vector2 extent = tiled ? size : sprite->size();

    // Fractions of the picture at the corners: a tiled sprite spans several pictures.
    const Vector2 repeats = tiled ? extent / glm::max(sprite->size(), Vector2(1e-6f)) : Vector2(1.0f);
    // Flipping swaps the ends without moving the corners: a size of 6x2 over a 2x2 sprite repeats
    // (3, 1) times, and flipX runs x from 3 to 0.
    const Vector2 from(flipX ? repeats.x : 0.0f, flipY ? repeats.y : 0.0f);
    const Vector2 to(flipX ? 0.0f : repeats.x, flipY ? 0.0f : repeats.y);
    const Vector2 fractions[4] = {{from.x, from.y}, {to.x, from.y}, {to.x, to.y}, {from.x, to.y}};
    const Rgba8 tint = toRgba8(color * material.color);
    ShapePoint corners[4];
    for (int i = 0; i < 4; ++i) corners[i] = {pixels[i], material.Place(fractions[i]), tint};
    AddRepeatedParallelogram(frame.list, sprite->texture(), sprite->uv(), corners, frame.size);
}

} // namespace platform
