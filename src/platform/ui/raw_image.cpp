/*
 * Paints a texture over the rectangle, with `uvRect` choosing the part shown.
 */
#include "platform/ui/raw_image.h"

#include "platform/core/registry.h"

namespace platform {

void RawImage::Reflect(Reflection<RawImage>& r) {
    PLATFORM_FIELD(r, texture);
    PLATFORM_FIELD(r, uvRect);
}

void RawImage::Paint(DrawList& list, const Rect& rect, const Affine2D& toPixels) {
    const Rgba8 tint = toRgba8(shownColor());
    const Vector2 corners[4] = {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}};
    ShapePoint shape[4];
    for (int i = 0; i < 4; ++i) {
        // One fraction drives both position and texture coordinate: corner (1, 1) takes the far
        // corner of the rectangle and of `uvRect`.
        shape[i] = {toPixels.Apply(rect.min() + corners[i] * rect.size()), uvRect.min() + corners[i] * uvRect.size(), tint};
    }
    AddPaintedPolygon(list, texture ? texture->texture() : nullptr, texture ? texture->uv() : UvRect{}, shape);
}

} // namespace platform
