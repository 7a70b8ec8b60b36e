#pragma once

#include <cstdint>

#include "platform/render/sprite.h"
#include "platform/render/texture.h"

namespace platform {

/// A picture cut into a grid of equal tiles, numbered row by row from its top left, and the
/// first of the numbers (tile ids) that stand for them.
struct TileSheet {
    TextureRef texture;
    uint32_t firstId = 1;
    int tileCount = 0;
    int columns = 1;
    int tileWidth = 0;
    int tileHeight = 0;
    /// Pixels around the grid and between its tiles.
    int margin = 0;
    int spacing = 0;

    bool Holds(uint32_t id) const { return id >= firstId && id < firstId + static_cast<uint32_t>(tileCount); }
    /// The texture coordinates of a tile, by its index in the sheet.
    UvRect Uv(int index) const;
};

} // namespace platform
