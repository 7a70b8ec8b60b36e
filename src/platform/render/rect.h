#pragma once

#include "platform/core/field_codec.h"
#include "platform/core/math.h"

namespace platform {

/// A rectangle of whole pixels: `x`, `y` is its top-left corner in an image.
struct RectInt {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const RectInt&) const = default;
};

/// A rectangle with its corner at `x`, `y` (the lower-left one where y grows upwards).
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    Vector2 min() const { return {x, y}; }
    Vector2 max() const { return {x + width, y + height}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(Vector2 point) const { return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height; }
    bool operator==(const Rect&) const = default;
};

/// A rectangle field is [x, y, width, height].
template <>
struct FieldCodec<Rect> {
    static void Read(const Json& json, Rect& value, ReadContext& context);
    static void Describe(Json& out) { DescribeKind(out, "rect"); }
    static void Write(const Rect& value, Json& out) { WriteNumbers(out, std::array{value.x, value.y, value.width, value.height}); }
};

} // namespace platform
