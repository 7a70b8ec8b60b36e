/*
 * Checks that MergeCells turns a grid of marked cells into rectangles covering exactly those
 * cells. A table of small drawn grids fixes the boxes and their order, and random grids go through
 * the cover check alone. Grids are flat, row after row from the top, so the column count is passed
 * along with them.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/random.h"
#include "platform/tilemap/cell_boxes.h"

namespace {

using platform::CellBox;
using platform::MergeCells;

/// A grid drawn as text, one string per row from the top: '#' marked, anything else not.
std::vector<bool> grid(const std::vector<std::string>& rows) {
    std::vector<bool> cells;
    for (const auto& row : rows)
        for (char c : row) cells.push_back(c == '#');
    return cells;
}

/// Each marked cell lies in exactly one box and no box covers an unmarked one.
void ExpectExactCover(const std::vector<bool>& marked, int columns, const std::vector<CellBox>& boxes) {
    // Counts instead of flagging, so two overlapping boxes show as 2 and fail like a missed cell
    // does. The cell at column c, row r has index r * columns + c.
    std::vector<int> covered(marked.size(), 0);
    for (const CellBox& box : boxes)
        for (int r = box.row; r < box.row + box.rows; ++r)
            for (int c = box.column; c < box.column + box.columns; ++c) ++covered[static_cast<size_t>(r * columns + c)];
    for (size_t i = 0; i < marked.size(); ++i) ASSERT_EQ(covered[i], marked[i] ? 1 : 0) << "cell " << i;
}

struct MergeCase {
    const char* what;
    std::vector<std::string> rows;
    // Written as column, row, columns, rows: {0, 1, 4, 1} starts at column 0 of row 1 and is 4
    // wide and 1 high.
    std::vector<CellBox> boxes;
};

TEST(CellBoxesTest, RunsOfMarkedCellsBecomeFewBoxes) {
    const std::string fifty(50, '#');
    // In the step case a 2 x 2 box and a 2 x 1 box would cover the cells too, but would cut the
    // floor in two.
    const MergeCase cases[] = {
        {"a row of fifty is one box", {fifty}, {{0, 0, 50, 1}}},
        {"a solid block is one box", {"####", "####", "####"}, {{0, 0, 4, 3}}},
        {"a step: the wider floor stays one box under the narrower top", {"##..", "####"}, {{0, 0, 2, 1}, {0, 1, 4, 1}}},
        {"a ledge over a gap", {"####", "#..#"}, {{0, 0, 4, 1}, {0, 1, 1, 1}, {3, 1, 1, 1}}},
        {"a column", {".#.", ".#.", ".#."}, {{1, 0, 1, 3}}},
        {"nothing marked", {"...", "..."}, {}},
    };
    for (const auto& [what, rows, expected] : cases) {
        SCOPED_TRACE(what);
        const auto marked = grid(rows);
        const int columns = static_cast<int>(rows.front().size());
        const auto boxes = MergeCells(marked, columns);
        EXPECT_EQ(boxes, expected);
        ExpectExactCover(marked, columns, boxes);
    }
}

TEST(CellBoxesTest, AnyGridIsCoveredExactly) {
    // A fixed seed gives the same grids on each run, so a failing trial can be repeated.
    platform::Random::Seed(7);
    for (int trial = 0; trial < 50; ++trial) {
        // Adding 1 keeps the grid from having no columns or no rows.
        const int columns = 1 + platform::Random::Range(0, 20);
        const int rows = 1 + platform::Random::Range(0, 12);
        std::vector<bool> marked(static_cast<size_t>(columns * rows));
        for (size_t i = 0; i < marked.size(); ++i) marked[i] = platform::Random::value() < 0.6f;
        ExpectExactCover(marked, columns, MergeCells(marked, columns));
    }
}

} // namespace
