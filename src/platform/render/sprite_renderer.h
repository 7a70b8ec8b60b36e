#pragma once

#include "platform/core/enum_names.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_library.h"

namespace platform {

/// Draws a sprite at its object, placed by the sprite's pivot, sized by its pixels per unit,
/// tinted by `color` (times the material's colour).
class SpriteRenderer final : public Renderer {
public:
    /// `Simple` draws the sprite once; `Tiled` repeats it over `size` world units.
    PLATFORM_NESTED_ENUM(DrawMode, Simple, Tiled);

    SpriteRef sprite;
    Color color;
    bool flipX = false;
    bool flipY = false;
    DrawMode drawMode = DrawMode::Simple;
    Vector2 size{1.0f, 1.0f};

    static void Reflect(Reflection<SpriteRenderer>& r);

    bool MayShow(const FrameContext& frame) const override;
    void Draw(FrameContext& frame) override;

private:
    /// The drawn rectangle in the frame's pixels; false when it misses the frame.
    bool PixelCorners(const FrameContext& frame, Vector2 (&pixels)[4]) const;
};

} // namespace platform
