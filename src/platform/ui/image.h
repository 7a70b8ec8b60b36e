#pragma once

#include "platform/core/enum_names.h"
#include "platform/render/sprite_library.h"
#include "platform/ui/graphic.h"

namespace platform {

/// Shows a sprite stretched over its rectangle (a plain rectangle without one).
///
/// `Filled` shows only `fillAmount` (0 to 1) of it: `Horizontal` from the left (fillOrigin 0)
/// or the right (1); `Vertical` from the bottom (0) or the top (1); `Radial360` sweeps around
/// the centre starting at the bottom (0), right (1), top (2) or left (3), clockwise or not.
class Image final : public Graphic {
public:
    PLATFORM_NESTED_ENUM(Type, Simple, Filled);
    PLATFORM_NESTED_ENUM(FillMethod, Horizontal, Vertical, Radial360);

    SpriteRef sprite;
    Type imageType = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    float fillAmount = 1.0f;
    bool fillClockwise = true;

    static void Reflect(Reflection<Image>& r);

    /// Sets `fillAmount`, kept within 0 to 1.
    void SetFillAmount(float amount);

    void Paint(DrawList& list, const Rect& rect, const Affine2D& toPixels) override;
};

} // namespace platform
