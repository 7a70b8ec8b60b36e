#pragma once

#include <cstdint>
#include <string>

#include "platform/core/field_codec.h"

namespace platform {

/// The limits of what a map may ask for, so that a small file cannot claim gigabytes; see
/// docs/tiled-maps.md.
namespace map_caps {
/// Tiles along one side of a map, and in all of a map (4096 x 4096).
constexpr int64_t side = 16384;
constexpr int64_t cells = 16'777'216;
/// Pixels along one side of a tile.
constexpr int64_t tileSide = 4096;
/// Tiles of one tileset.
constexpr int64_t tilesetTiles = 65536;
/// Pixels along one side of a tileset's or an image layer's picture, and in all of one.
constexpr int64_t imageSide = 16384;
constexpr int64_t imagePixels = 67'108'864;
/// Pixels of any offset, position or size in a map: far beyond a level, well inside a float.
constexpr double coordinate = 1.0e8;
} // namespace map_caps

/// Reads the numeric field `key` of a record of the map strictly: absent gives `fallback`;
/// present, it must be a whole number from `min` to `max`, or else false with `error` naming
/// the field and its value.
bool ReadWholeField(const Json& record, const char* key, int64_t min, int64_t max, int64_t fallback, int64_t& out, std::string& error);

template <class Number>
bool ReadWholeField(const Json& record, const char* key, int64_t min, int64_t max, int64_t fallback, Number& out, std::string& error) {
    int64_t number = 0;
    if (!ReadWholeField(record, key, min, max, fallback, number, error)) return false;
    out = static_cast<Number>(number);
    return true;
}

/// The same for a number that may have a fraction: a number from `min` to `max`.
bool ReadRealField(const Json& record, const char* key, double min, double max, double fallback, float& out, std::string& error);

/// A position or offset in pixels: a number within `map_caps::coordinate` of the origin.
bool ReadPixelField(const Json& record, const char* key, float& out, std::string& error);

/// A bool field; absent gives `fallback`.
bool ReadFlagField(const Json& record, const char* key, bool fallback, bool& out, std::string& error);

} // namespace platform
