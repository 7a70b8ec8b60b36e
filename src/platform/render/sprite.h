#pragma once

#include <memory>
#include <string>

#include "platform/render/rect.h"
#include "platform/render/texture.h"

namespace platform {

/// Texture coordinates of a sprite's corners: (u0, v0) at its lower left, (u1, v1) at its
/// upper right. Texture coordinates run from 0 to 1 across the texture, v downwards.
struct UvRect {
    float u0 = 0.0f;
    float v0 = 1.0f;
    float u1 = 1.0f;
    float v1 = 0.0f;

    /// The texture coordinates of a point given in fractions of the sprite (0..1, y up).
    Vector2 At(Vector2 fraction) const { return {u0 + (u1 - u0) * fraction.x, v0 + (v1 - v0) * fraction.y}; }
};

/// A rectangle of a texture with a pivot and a size in world units: what sprite renderers,
/// UI images and animation frames show. Sprites are shared, immutable assets.
class Sprite {
public:
    Sprite(std::string name, TextureRef texture, RectInt rect, Vector2 pivot, float pixelsPerUnit, bool placeholder = false);

    /// The asset name it was loaded by ("ground", "hero:run_0").
    const std::string& name() const { return m_name; }
    const TextureRef& texture() const { return m_texture; }
    /// Its pixels in the texture, from the texture's top-left corner.
    const RectInt& rect() const { return m_rect; }
    /// The point it is placed and turned by, in fractions of its size from the lower left.
    Vector2 pivot() const { return m_pivot; }
    float pixelsPerUnit() const { return m_pixelsPerUnit; }
    /// Width and height in world units.
    Vector2 size() const { return {m_rect.width / m_pixelsPerUnit, m_rect.height / m_pixelsPerUnit}; }
    const UvRect& uv() const { return m_uv; }
    /// Drawn in place of a sprite that could not be found.
    bool isPlaceholder() const { return m_placeholder; }

private:
    std::string m_name;
    TextureRef m_texture;
    RectInt m_rect;
    Vector2 m_pivot;
    float m_pixelsPerUnit;
    UvRect m_uv;
    bool m_placeholder;
};

using SpriteRef = std::shared_ptr<const Sprite>;

} // namespace platform
