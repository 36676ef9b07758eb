/*
 * Places children in equal cells, filling one line after another. Arrange turns the constraint,
 * the available space and the child count into a grid shape, which Apply uses to position children
 * and PreferredSize uses to report the space needed. Since both share Arrange, the reported size
 * and the placement agree for the same rect and children.
 */
#include "engine/ui/layout/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FieldReader.h"
#include "engine/ui/layout/RectTransform.h"

namespace engine::ui {
namespace {

// Rounds up for positive values, so a part-filled line counts: 7 cells at 3 per line need 3 lines.
int CeilDiv(int a, int b) { return b <= 0 ? a : (a + b - 1) / b; }

// Cells that fit in length; a cell of no size fits any number of times, so all count cells go on one line.
int CellsThatFit(float length, float cell, float spacing, int count) {
    float step = cell + spacing;
    if (step <= 0.f) return std::max(1, count);
    // The last cell has no spacing after it, so one spacing is added to the length: 320 with cells
    // of 100 and spacing 10 gives 330 / 110 = 3. The 0.001 keeps float rounding from losing a cell
    // that fits exactly. At least one cell is returned, even if it overflows.
    return std::max(1, static_cast<int>(std::floor((length + spacing + 0.001f) / step)));
}

}  // namespace

GridLayoutGroup::Grid GridLayoutGroup::Arrange(const Rect& rect, int count) const {
    Grid g;
    // Treating no children as one keeps the clamps below valid, as their upper bound must not be
    // under 1.
    int n = std::max(1, count);
    int columns, rows;
    if (constraint_ == Constraint::FixedColumnCount) {
        columns = constraintCount_;
        rows = CeilDiv(n, columns);
    } else if (constraint_ == Constraint::FixedRowCount) {
        rows = constraintCount_;
        columns = CeilDiv(n, rows);
    } else {
        columns = CellsThatFit(rect.width - padding().horizontal(), cellSize_.x, spacing_.x, n);
        rows = CellsThatFit(rect.height - padding().vertical(), cellSize_.y, spacing_.y, n);
    }
    if (startAxis_ == Axis::Horizontal) {
        // perLine is the line's capacity, while columns and rows count what is really used. Two
        // children with 5 fixed columns give perLine 5, columns 2 and rows 1, so alignment centres
        // two cells rather than five.
        g.perLine = columns;
        g.columns = std::clamp(columns, 1, n);
        g.rows = std::max(1, CeilDiv(n, g.perLine));
    } else {
        g.perLine = rows;
        g.rows = std::clamp(rows, 1, n);
        g.columns = std::max(1, CeilDiv(n, g.perLine));
    }
    return g;
}

void GridLayoutGroup::Apply(const Rect& rect) {
    auto children = LayoutChildren();
    if (children.empty()) return;
    Grid g = Arrange(rect, static_cast<int>(children.size()));
    Vec2 required(g.columns * cellSize_.x + (g.columns - 1) * spacing_.x, g.rows * cellSize_.y + (g.rows - 1) * spacing_.y);
    Vec2 inner(rect.width - padding().horizontal(), rect.height - padding().vertical());
    Vec2 align = AlignmentFactors(childAlignment());
    // The leftover space is shared out by the alignment factor: inner width 300, required 210,
    // left padding 10 and factor 0.5 start at 10 + 45 = 55. If the grid is too big the leftover is
    // negative and it spills over the padding.
    Vec2 start(padding().left + (inner.x - required.x) * align.x, padding().top + (inner.y - required.y) * align.y);
    bool fromRight = startCorner_ == Corner::UpperRight || startCorner_ == Corner::LowerRight;
    bool fromBottom = startCorner_ == Corner::LowerLeft || startCorner_ == Corner::LowerRight;
    for (size_t i = 0; i < children.size(); ++i) {
        int idx = static_cast<int>(i);
        int col, row;
        if (startAxis_ == Axis::Horizontal) {
            // The start axis picks which index runs fastest. With 3 per line, child 4 is at column
            // 1, row 1 horizontally.
            col = idx % g.perLine;
            row = idx / g.perLine;
        } else {
            row = idx % g.perLine;
            col = idx / g.perLine;
        }
        // Mirrors the index within the used grid, so with 3 columns the first child moves from
        // column 0 to 2, and a part-filled line leaves its gap on the left.
        if (fromRight) col = g.columns - 1 - col;
        if (fromBottom) row = g.rows - 1 - row;
        // The children's own sizes play no part; each one gets the cell size.
        PlaceChild(children[i], start.x + col * (cellSize_.x + spacing_.x), start.y + row * (cellSize_.y + spacing_.y),
                   cellSize_);
    }
}

Vec2 GridLayoutGroup::PreferredSize(const Rect& rect) const {
    int n = static_cast<int>(LayoutChildren().size());
    Grid g = Arrange(rect, n);
    // Undoes the minimum of one cell from Arrange, so an empty grid needs only its padding.
    if (n == 0) g.columns = g.rows = 0;
    // In flexible mode the rect's current width sets the columns, and the height follows when
    // lines run horizontally: 7 cells at 3 per line, 100 high with spacing 10, need 320 plus
    // padding.
    return {padding().horizontal() + g.columns * cellSize_.x + std::max(0, g.columns - 1) * spacing_.x,
            padding().vertical() + g.rows * cellSize_.y + std::max(0, g.rows - 1) * spacing_.y};
}

void GridLayoutGroup::ReadFields(const FieldReader& f) {
    LayoutGroup::ReadFields(f);
    cellSize_ = f.GetVec2("cellSize", cellSize_);
    spacing_ = f.GetVec2("spacing", spacing_);
    // The empty default matches no name, so a missing or unknown corner, axis or constraint keeps
    // its current setting.
    std::string corner = f.Get<std::string>("startCorner", "");
    if (corner == "UpperLeft") startCorner_ = Corner::UpperLeft;
    if (corner == "UpperRight") startCorner_ = Corner::UpperRight;
    if (corner == "LowerLeft") startCorner_ = Corner::LowerLeft;
    if (corner == "LowerRight") startCorner_ = Corner::LowerRight;
    std::string axis = f.Get<std::string>("startAxis", "");
    if (axis == "Horizontal") startAxis_ = Axis::Horizontal;
    if (axis == "Vertical") startAxis_ = Axis::Vertical;
    std::string c = f.Get<std::string>("constraint", "");
    if (c == "Flexible") constraint_ = Constraint::Flexible;
    if (c == "FixedColumnCount") constraint_ = Constraint::FixedColumnCount;
    if (c == "FixedRowCount") constraint_ = Constraint::FixedRowCount;
    setConstraintCount(f.Get<int>("constraintCount", constraintCount_));
}

}  // namespace engine::ui
