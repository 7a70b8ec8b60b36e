#pragma once

#include <vector>

namespace platform {

/// A rectangle of cells of a grid: its top-left cell and its size in cells.
struct CellBox {
    int column = 0;
    int row = 0;
    int columns = 1;
    int rows = 1;

    bool operator==(const CellBox&) const = default;
};

/// Covers the marked cells of a grid (`marked` row by row from the top, `columns` wide) with
/// few rectangles that do not overlap: each run of marked cells along a row becomes one, and a
/// run grows downwards over the rows that repeat it exactly.
std::vector<CellBox> MergeCells(const std::vector<bool>& marked, int columns);

} // namespace platform
