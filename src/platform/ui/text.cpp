#include "platform/ui/text.h"

#include "platform/core/registry.h"
#include "platform/ui/language.h"
#include "platform/ui/reading_style.h"

#include <algorithm>
#include <cmath>

namespace platform {

void Text::Reflect(Reflection<Text>& r) {
    PLATFORM_FIELD(r, text);
    PLATFORM_FIELD(r, font);
    PLATFORM_FIELD(r, fontSize);
    PLATFORM_FIELD(r, fontStyle);
    PLATFORM_FIELD(r, alignment);
    PLATFORM_FIELD(r, wrap);
}

std::string Text::shownText() const { return Language::Translate(text); }

namespace {

constexpr int largestPixelSize = 512;

// The alignments are declared row by row, left to right, so the remainder is the column:
// `MiddleRight` is 5, and 5 % 3 = 2 means right. `Paint` relies on the same order.
TextLayout::Align horizontalAlign(Text::Alignment alignment) {
    switch (static_cast<int>(alignment) % 3) {
    case 1: return TextLayout::Align::Center;
    case 2: return TextLayout::Align::Right;
    default: return TextLayout::Align::Left;
    }
}

} // namespace

void Text::Paint(DrawList& list, const Rect& rect, const Affine2D& toPixels) {
    const float pixelsPerUnit = std::sqrt(std::abs(toPixels.determinant()));
    if (text.empty() || !(pixelsPerUnit > 0.0f)) return;
    const float size = static_cast<float>(fontSize) * ReadingStyle::textScale * pixelsPerUnit;
    TextLayout layout{shownText(), font, std::clamp(static_cast<int>(std::lround(size)), 1, largestPixelSize), fontStyle,
                      wrap ? std::max(1, static_cast<int>(std::lround(rect.width * pixelsPerUnit))) : 0, horizontalAlign(alignment)};
    if (!(layout == m_layout) || !m_texture) {
        m_texture = RenderText(layout);
        m_layout = std::move(layout);
    }
    if (!m_texture) return;

    // The rendered run keeps one texel per pixel; it is placed in the rectangle by the alignment.
    const Vector2 extent = Vector2(static_cast<float>(m_texture->width()), static_cast<float>(m_texture->height())) / pixelsPerUnit;
    const int column = static_cast<int>(alignment) % 3;
    const int row = static_cast<int>(alignment) / 3;
    const Vector2 low(rect.x + (rect.width - extent.x) * 0.5f * static_cast<float>(column),
                      rect.y + (rect.height - extent.y) * (1.0f - 0.5f * static_cast<float>(row)));
    const Vector2 fractions[4] = {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}};
    ShapePoint corners[4];
    const Color shown = ReadingStyle::TextColor(shownColor());
    const Rgba8 tint = toRgba8(shown);
    for (int i = 0; i < 4; ++i) corners[i] = {toPixels.Apply(low + fractions[i] * extent), fractions[i], tint};

    // Upright text lands on whole pixels, so that every texel is one sharp pixel.
    const bool upright = toPixels.linear[0][1] == 0.0f && toPixels.linear[1][0] == 0.0f;
    if (upright) {
        const Vector2 corner = glm::min(corners[0].position, corners[2].position);
        const Vector2 shift = glm::round(corner) - corner;
        for (ShapePoint& point : corners) point.position += shift;
    }
    if (ReadingStyle::highContrast) AddOutline(list, corners, ReadingStyle::OutlineColor(shown));
    AddPaintedPolygon(list, m_texture, UvRect{}, corners);
}

// The run drawn in the outline's colour a little off to every side, under the text.
void Text::AddOutline(DrawList& list, const ShapePoint (&corners)[4], Color outline) const {
    constexpr float width = 2.0f;
    const Rgba8 tint = toRgba8(outline);
    for (const Vector2 offset : {Vector2(-width, 0.0f), Vector2(width, 0.0f), Vector2(0.0f, -width), Vector2(0.0f, width)}) {
        ShapePoint shifted[4];
        for (int i = 0; i < 4; ++i) shifted[i] = {corners[i].position + offset, corners[i].fraction, tint};
        AddPaintedPolygon(list, m_texture, UvRect{}, shifted);
    }
}

} // namespace platform
