#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/core/math.h"

namespace platform {

/// A colour as four bytes, the form vertices and pixels use.
struct Rgba8 {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    bool operator==(const Rgba8&) const = default;
};

inline uint8_t toByte(float channel) { return static_cast<uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f); }

inline Rgba8 toRgba8(const Color& color) { return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)}; }

/// Component-wise product of two colours.
inline Color operator*(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

} // namespace platform
