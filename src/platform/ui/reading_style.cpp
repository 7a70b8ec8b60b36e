#include "platform/ui/reading_style.h"

namespace platform {

namespace {

bool isLight(Color color) { return 0.2126f * color.r + 0.7152f * color.g + 0.0722f * color.b >= 0.5f; }

} // namespace

Color ReadingStyle::TextColor(Color color) {
    if (!highContrast) return color;
    const float level = isLight(color) ? 1.0f : 0.0f;
    return {level, level, level, color.a};
}

Color ReadingStyle::OutlineColor(Color shown) {
    const float level = isLight(shown) ? 0.0f : 1.0f;
    return {level, level, level, shown.a};
}

Color ReadingStyle::BackdropColor(Color color) {
    if (!highContrast || isLight(color) || color.a <= 0.0f) return color;
    return {color.r, color.g, color.b, 1.0f};
}

} // namespace platform
