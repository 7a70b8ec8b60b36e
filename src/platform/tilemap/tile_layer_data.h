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

} // namespace platform
