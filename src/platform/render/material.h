#pragma once

#include "platform/core/math.h"
#include "platform/core/reflection.h"
#include "platform/render/sprite_library.h"

namespace platform {

/// How a renderer paints: a picture, a tint, and how the picture lies on the shape. The offset
/// and scale move and repeat the picture in fractions of its size; beyond its edges it repeats.
struct Material {
    SpriteRef mainTexture;
    Color color;
    Vector2 mainTextureOffset{0.0f};
    Vector2 mainTextureScale{1.0f};

    static void Reflect(Reflection<Material>& r);

    /// Where a point of the shape, in fractions of it, lies on the picture.
    Vector2 Place(Vector2 fraction) const { return fraction * mainTextureScale + mainTextureOffset; }
};

} // namespace platform
