#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/renderer.h"
#include "platform/render/tile_sheet.h"

namespace platform {

/// Draws a grid of tiles at its object: cell (0, 0) is the top-left one, and the grid's lower
/// left corner sits at the object. Only the cells in view are drawn. The grid is set in code
/// (the map loader does it), so a copy of the object draws nothing until it is given one.
///
/// A cell holds a tile id whose top bits flip the tile: `flipHorizontally`, `flipVertically`,
/// and `flipDiagonally` (x and y swapped, done first; with the others it turns the tile).
class TileLayerRenderer final : public Renderer {
public:
    static constexpr uint32_t flipHorizontally = 0x80000000u;
    static constexpr uint32_t flipVertically = 0x40000000u;
    static constexpr uint32_t flipDiagonally = 0x20000000u;
    /// Every flag bit; what is left is the tile id (0: an empty cell).
    static constexpr uint32_t flagBits = 0xf0000000u;

    /// Multiplies the tiles' colours; its alpha is the layer's opacity.
    Color color;
    /// How far the layer follows the camera: 1 moves with the world, 0 stays on the screen.
    Vector2 parallaxFactor{1.0f, 1.0f};
    /// The world point at which a parallax layer stands where it would without parallax.
    Vector2 parallaxOrigin{0.0f};

    static void Reflect(Reflection<TileLayerRenderer>& r);

    /// The grid: `cells` row by row from the top, `columns` wide; `cellSize` in world units.
    /// A tile is drawn from the sheet that holds its id, its lower left corner on its cell's.
    void SetTiles(std::vector<TileSheet> sheets, std::vector<uint32_t> cells, int columns, Vector2 cellSize, float pixelsPerUnit);

    int columns() const { return m_columns; }
    int rows() const { return m_rows; }
    /// The tile id at a cell, flags included; 0 outside the grid.
    uint32_t cell(int column, int row) const;

    void Draw(FrameContext& frame) override;

private:
    const TileSheet* SheetOf(uint32_t id) const;
    /// The grid's placement in the world this frame, parallax included.
    Affine2D Placement(const FrameContext& frame) const;

    std::vector<TileSheet> m_sheets;
    std::vector<uint32_t> m_cells;
    int m_columns = 0;
    int m_rows = 0;
    Vector2 m_cellSize{1.0f};
    float m_pixelsPerUnit = 1.0f;
};

} // namespace platform
