/*
 * Fixes a sprite's texture coordinates once, from its pixel rectangle; the texture must not be
 * null.
 */
#include "platform/render/sprite.h"

namespace platform {

Sprite::Sprite(std::string name, TextureRef texture, RectInt rect, Vector2 pivot, float pixelsPerUnit, bool placeholder)
    : m_name(std::move(name)), m_texture(std::move(texture)), m_rect(rect), m_pivot(pivot), m_pixelsPerUnit(pixelsPerUnit),
      m_placeholder(placeholder) {
    const float width = static_cast<float>(m_texture->width());
    const float height = static_cast<float>(m_texture->height());
    // v0 is the lower edge: {0, 0, 16, 16} in a 64x64 texture gives (0, 0.25, 0.25, 0).
    m_uv = {static_cast<float>(rect.x) / width, static_cast<float>(rect.y + rect.height) / height,
            static_cast<float>(rect.x + rect.width) / width, static_cast<float>(rect.y) / height};
}

} // namespace platform
