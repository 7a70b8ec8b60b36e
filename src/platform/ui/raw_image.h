#pragma once

#include "platform/render/rect.h"
#include "platform/render/sprite_library.h"
#include "platform/ui/graphic.h"

namespace platform {

/// Shows the part `uvRect` of a picture over its rectangle: x, y, width and height in
/// fractions of the picture, which repeats beyond its edges (scrolling backgrounds move it).
class RawImage final : public Graphic {
public:
    SpriteRef texture;
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};

    static void Reflect(Reflection<RawImage>& r);

    void Paint(DrawList& list, const Rect& rect, const Affine2D& toPixels) override;
};

} // namespace platform
