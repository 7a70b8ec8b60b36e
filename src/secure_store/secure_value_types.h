#pragma once

#include <cstdint>

/// A colour with 8-bit channels (0 to 255), as the secure store keeps it.
struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    /// The 32-bit value a×2^24 + r×2^16 + g×2^8 + b.
    uint32_t packed() const { return static_cast<uint32_t>(a) << 24 | static_cast<uint32_t>(r) << 16 | static_cast<uint32_t>(g) << 8 | b; }
    static Color32 FromPacked(uint32_t value) {
        return {static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 24)};
    }
    bool operator==(const Color32&) const = default;
};

/// A rectangle: position of its corner and its size.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    bool operator==(const Rect&) const = default;
};
