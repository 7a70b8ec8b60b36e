#include "platform/render/tile_layer_renderer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/registry.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"

namespace platform {

namespace {

/// Where a corner of a tile, given in fractions of the tile as drawn (x right, y down), lies
/// on the tile's picture, undoing the flips: vertical, then horizontal, then diagonal.
Vector2 pictureFraction(Vector2 drawn, uint32_t cell) {
    // With the horizontal and diagonal flags, the drawn top left (0, 0) becomes (1, 0), then (0,
    // 1), the picture's lower left: a quarter turn clockwise. Swapping first would turn it the
    // other way.
    if (cell & TileLayerRenderer::flipVertically) drawn.y = 1.0f - drawn.y;
    if (cell & TileLayerRenderer::flipHorizontally) drawn.x = 1.0f - drawn.x;
    if (cell & TileLayerRenderer::flipDiagonally) std::swap(drawn.x, drawn.y);
    return drawn;
}

} // namespace

void TileLayerRenderer::Reflect(Reflection<TileLayerRenderer>& r) {
    PLATFORM_FIELD(r, color);
    PLATFORM_FIELD(r, parallaxFactor);
    PLATFORM_FIELD(r, parallaxOrigin);
}

void TileLayerRenderer::SetTiles(std::vector<TileSheet> sheets, std::vector<uint32_t> cells, int columns, Vector2 cellSize,
                                 float pixelsPerUnit) {
    m_sheets = std::move(sheets);
    std::sort(m_sheets.begin(), m_sheets.end(), [](const TileSheet& a, const TileSheet& b) { return a.firstId < b.firstId; });
    m_cells = std::move(cells);
    m_columns = std::max(columns, 1);
    m_rows = static_cast<int>(m_cells.size()) / m_columns;
    m_cellSize = cellSize;
    m_pixelsPerUnit = pixelsPerUnit;
}

uint32_t TileLayerRenderer::cell(int column, int row) const {
    if (column < 0 || row < 0 || column >= m_columns || row >= m_rows) return 0;
    return m_cells[static_cast<size_t>(row) * static_cast<size_t>(m_columns) + static_cast<size_t>(column)];
}

const TileSheet* TileLayerRenderer::SheetOf(uint32_t id) const {
    // A collection of pictures is a sheet a tile: found by halving, not by walking.
    const auto after = std::upper_bound(m_sheets.begin(), m_sheets.end(), id, [](uint32_t wanted, const TileSheet& sheet) { return wanted < sheet.firstId; });
    if (after == m_sheets.begin()) return nullptr;
    return after[-1].Holds(id) ? &after[-1] : nullptr;
}

Affine2D TileLayerRenderer::Placement(const FrameContext& frame) const {
    const Affine2D placement = Affine2D::FromMatrix(transform().localToWorldMatrix());
    const Vector2 camera(frame.camera->transform().position());
    // With factor 0.25 and the camera 10 units from the origin, the layer shifts by 7.5 and so
    // appears to move 2.5. The caller must have checked the camera.
    return Affine2D::Translation((camera - parallaxOrigin) * (Vector2(1.0f) - parallaxFactor)) * placement;
}

void TileLayerRenderer::Draw(FrameContext& frame) {
    if (!frame.camera || m_cells.empty()) return;
    const Affine2D toPixels = frame.worldToPixels * Placement(frame);
    Affine2D toLocal;
    // A grid scaled to nothing has no inverse and no area to draw.
    if (!toPixels.Invert(toLocal)) return;

    // The cells under the frame, widened by how far the largest tile reaches past its cell.
    Vector2 low(std::numeric_limits<float>::max());
    Vector2 high(std::numeric_limits<float>::lowest());
    const auto size = Vector2(frame.size);
    // All four corners are needed, since a turned grid can have its extremes at any of them.
    for (const Vector2 corner : {Vector2(0.0f), Vector2(size.x, 0.0f), size, Vector2(0.0f, size.y)}) {
        const Vector2 local = toLocal.Apply(corner);
        low = glm::min(low, local);
        high = glm::max(high, local);
    }
    Vector2 reach(0.0f);
    for (const TileSheet& sheet : m_sheets)
        reach = glm::max(reach, Vector2(static_cast<float>(sheet.tileWidth), static_cast<float>(sheet.tileHeight)) / m_pixelsPerUnit);
    // Tiles reach right and up from their cell's lower left, so the low side alone is widened:
    // with cells of 1, low.x = 3.5 and a reach of 2, drawing starts at column 1.
    const int firstColumn = std::max(0, static_cast<int>(std::floor((low.x - reach.x) / m_cellSize.x)));
    const int lastColumn = std::min(m_columns - 1, static_cast<int>(std::floor(high.x / m_cellSize.x)));
    // The highest y gives the first row: with 10 rows of height 1, high.y = 9.5 gives 10 - 1 - 9 =
    // 0.
    const int firstRow = std::max(0, m_rows - 1 - static_cast<int>(std::floor(high.y / m_cellSize.y)));
    const int lastRow = std::min(m_rows - 1, m_rows - 1 - static_cast<int>(std::floor((low.y - reach.y) / m_cellSize.y)));

    const Rgba8 tint = toRgba8(color * material.color);
    constexpr Vector2 drawnCorners[4] = {{0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}};
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const uint32_t value = cell(column, row);
            // 0x80000005 is tile 5 flipped horizontally; its id is 5.
            const uint32_t id = value & ~flagBits;
            const TileSheet* sheet = id == 0 ? nullptr : SheetOf(id);
            if (!sheet) continue;
            const UvRect uv = sheet->Uv(static_cast<int>(id - sheet->firstId));
            const Vector2 extent = Vector2(static_cast<float>(sheet->tileWidth), static_cast<float>(sheet->tileHeight)) / m_pixelsPerUnit;
            const Vector2 lowerLeft(static_cast<float>(column) * m_cellSize.x, static_cast<float>(m_rows - 1 - row) * m_cellSize.y);
            Vertex corners[4];
            for (int i = 0; i < 4; ++i) {
                const Vector2 drawn = drawnCorners[i];
                const Vector2 picture = pictureFraction(drawn, value);
                // `drawn` has y down, so it is turned over for the position. The picture's top, y
                // = 0, takes v1.
                corners[i] = {toPixels.Apply(lowerLeft + Vector2(drawn.x, 1.0f - drawn.y) * extent), tint,
                              {uv.u0 + picture.x * (uv.u1 - uv.u0), uv.v1 + picture.y * (uv.v0 - uv.v1)}};
            }
            frame.list.AddQuad(sheet->texture, corners);
        }
    }
}

} // namespace platform
