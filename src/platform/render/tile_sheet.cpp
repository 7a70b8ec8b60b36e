/*
 * Computes a tile's texture coordinates from its index in the sheet; columns must not be 0.
 */
#include "platform/render/tile_sheet.h"

namespace platform {

UvRect TileSheet::Uv(int index) const {
    const int column = index % columns;
    const int row = index / columns;
    // With margin 1, width 16 and spacing 2, column 3 starts at 55.
    const float x = static_cast<float>(margin + column * (tileWidth + spacing));
    const float y = static_cast<float>(margin + row * (tileHeight + spacing));
    const float width = static_cast<float>(texture->width());
    const float height = static_cast<float>(texture->height());
    return {x / width, (y + static_cast<float>(tileHeight)) / height, (x + static_cast<float>(tileWidth)) / width, y / height};
}

} // namespace platform
