#pragma once

#include <cstdint>

#include "platform/render/bitmap.h"

namespace render_testing {

/// Opaque pixels as the software renderer writes them.
inline constexpr uint32_t black = platform::packPixel(0, 0, 0, 255);
inline constexpr uint32_t red = platform::packPixel(255, 0, 0, 255);
inline constexpr uint32_t green = platform::packPixel(0, 255, 0, 255);
inline constexpr uint32_t blue = platform::packPixel(0, 0, 255, 255);
inline constexpr uint32_t magenta = platform::packPixel(255, 0, 255, 255);

} // namespace render_testing
