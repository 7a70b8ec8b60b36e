#pragma once

#include <string>

#include "platform/core/enum_names.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text_rendering.h"

namespace platform {

/// Shows text in its rectangle, in `color`, set in `font` at `fontSize` canvas units and placed
/// by `alignment`. With `wrap`, lines break to fit the rectangle's width. `text` is written in
/// English and shown in the player's language (`Language`).
class Text final : public Graphic {
public:
    PLATFORM_NESTED_ENUM(Alignment, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight);
    using FontStyle = TextLayout::Style;

    std::string text;
    std::string font = defaultFontName;
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    Alignment alignment = Alignment::UpperLeft;
    bool wrap = true;

    static void Reflect(Reflection<Text>& r);

    void SetText(std::string value) { text = std::move(value); }
    /// The text as the player reads it, in the language shown.
    std::string shownText() const;

    void Paint(DrawList& list, const Rect& rect, const Affine2D& toPixels) override;

private:
    void AddOutline(DrawList& list, const ShapePoint (&corners)[4], Color outline) const;

    TextLayout m_layout;
    TextureRef m_texture;
};

} // namespace platform
