/*
 * Covers a grid's marked cells with rectangles in one greedy scan from the top left: an open cell
 * starts a run, which grows right, then down, and is then covered so that no later box takes its
 * cells.
 */
#include "platform/tilemap/cell_boxes.h"

#include <cstddef>

namespace platform {

std::vector<CellBox> MergeCells(const std::vector<bool>& marked, int columns) {
    std::vector<CellBox> boxes;
    if (columns <= 0) return boxes;
    // Cells of an incomplete last row are left out.
    const int rows = static_cast<int>(marked.size()) / columns;
    std::vector<bool> covered(marked.size(), false);
    auto at = [columns](int column, int row) { return static_cast<size_t>(row) * static_cast<size_t>(columns) + static_cast<size_t>(column); };
    auto open = [&](int column, int row) { return marked[at(column, row)] && !covered[at(column, row)]; };

    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            if (!open(column, row)) continue;
            CellBox box{column, row, 1, 1};
            while (box.column + box.columns < columns && open(box.column + box.columns, row)) ++box.columns;
            // A row below joins when it repeats the run exactly: marked under it, and not beside it.
            auto repeats = [&](int below) {
                for (int c = box.column; c < box.column + box.columns; ++c)
                    if (!open(c, below)) return false;
                // With the rows `110` and `111`, the run of two meets an open cell beside it in
                // the second row, so it stays one row high and the second row becomes a box three
                // wide.
                const bool leftEnds = box.column == 0 || !open(box.column - 1, below);
                const bool rightEnds = box.column + box.columns == columns || !open(box.column + box.columns, below);
                return leftEnds && rightEnds;
            };
            while (box.row + box.rows < rows && repeats(box.row + box.rows)) ++box.rows;
            for (int r = box.row; r < box.row + box.rows; ++r)
                for (int c = box.column; c < box.column + box.columns; ++c) covered[at(c, r)] = true;
            boxes.push_back(box);
        }
    }
    return boxes;
}

} // namespace platform
