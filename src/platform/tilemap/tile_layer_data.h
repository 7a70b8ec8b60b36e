#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/field_codec.h"

namespace platform {

/// Reads the cells of a tile layer: its `data`, a list of tile ids (taken from `cellLists`
/// when the map file's reader put it there, see `ReadMapFile`) or, with `encoding` "base64", a
/// string of little-endian 32-bit ids, plain or compressed with zlib or gzip. False with
/// `error` saying what is wrong; the layer must hold `count` cells.
bool ReadTileLayerData(const Json& layer, size_t count, std::vector<std::vector<uint32_t>>& cellLists, std::vector<uint32_t>& cells,
                       std::string& error);

/// A rectangle of tiles of an infinite map, in tiles from the map's origin (y down).
struct TileBounds {
    int64_t left = 0;
    int64_t top = 0;
    int64_t right = 0;
    int64_t bottom = 0;

    bool empty() const { return right <= left || bottom <= top; }
    int64_t columns() const { return right - left; }
    int64_t rows() const { return bottom - top; }
    /// Grows to hold `other` too.
    void Add(const TileBounds& other);
};

/// Adds the chunks of a tile layer of an infinite map (its "chunks", each with "x", "y",
/// "width" and "height") to `bounds`; false with `error` naming the field at fault.
bool MeasureChunks(const Json& layer, TileBounds& bounds, std::string& error);

/// Reads the chunks of a tile layer of an infinite map into the cells of `grid` (row by row
/// from its top left; cells no chunk covers are empty), each chunk's data read as a layer's is.
bool ReadChunkedLayerData(const Json& layer, const TileBounds& grid, std::vector<std::vector<uint32_t>>& cellLists, std::vector<uint32_t>& cells,
                          std::string& error);

} // namespace platform
