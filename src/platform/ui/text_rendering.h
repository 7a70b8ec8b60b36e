#pragma once

#include <string>

#include "platform/core/enum_names.h"
#include "platform/render/texture.h"

namespace platform {

/// How a run of text is set.
struct TextLayout {
    PLATFORM_NESTED_ENUM(Style, Normal, Bold, Italic, BoldAndItalic);
    enum class Align { Left, Center, Right };

    std::string text;
    std::string font;
    int pixelSize = 14;
    Style style = Style::Normal;
    /// Lines break to fit this many pixels; 0 breaks only at line ends in the text.
    int wrapWidth = 0;
    Align align = Align::Left;

    bool operator==(const TextLayout&) const = default;
};

/// The text in white on clear pixels (tinted when drawn), or nullptr when nothing shows.
///
/// Fonts are TrueType files: "NAME" is data/fonts/NAME.ttf, otherwise the system's DejaVu font
/// of that name (/usr/share/fonts/truetype/dejavu/). A missing font is an error line, once,
/// and DejaVuSans stands in.
TextureRef RenderText(const TextLayout& layout);

/// The font used when none is named.
inline constexpr const char* defaultFontName = "DejaVuSans";

} // namespace platform
