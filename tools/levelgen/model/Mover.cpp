/*
 * Derives a piece's directions, ground box, covered cells and cover state from its position, yaw
 * and counters, without changing the piece. Forward is the base: Right turns it, Collider places
 * the box with both, and Cells reads the cells from that box.
 */
#include "tools/levelgen/model/Mover.h"

#include <cmath>
#include <glm/trigonometric.hpp>

#include "game/level/grid/GridData.h"
#include "game/level/movable/MovableRules.h"

namespace levelgen {

glm::vec2 Mover::Forward() const {
    // Layout facings are whole quarter turns; the exact axes keep positions on the cell centres.
    if (yaw == 0.f) return {0.f, 1.f};
    if (yaw == 90.f) return {1.f, 0.f};
    if (yaw == 180.f) return {0.f, -1.f};
    if (yaw == 270.f) return {-1.f, 0.f};
    const float a = glm::radians(yaw);
    return {std::sin(a), std::cos(a)};
}

// A quarter turn clockwise: forward (0, 1) gives right (1, 0).
glm::vec2 Mover::Right() const {
    const glm::vec2 f = Forward();
    return {f.y, -f.x};
}

game::MoveableFaceType Mover::Face() const { return game::MovableRules::GetMoveableFaceType(yaw); }

Box2 Mover::Collider(const MoverShape& shape) const {
    const glm::vec2 f = Forward(), r = Right();
    const glm::vec2 mid = pos + r * shape.center.x + f * shape.center.y;
    // Pieces face the four board directions, so the collider stays axis-aligned on the board.
    const bool alongZ = std::fabs(f.y) > std::fabs(f.x);
    // The shape's size is right by forward, so a piece facing along x swaps the two: size (1, 2)
    // gives half extents (1, 0.5).
    const glm::vec2 half = alongZ ? shape.size * 0.5f : glm::vec2(shape.size.y, shape.size.x) * 0.5f;
    return Box2::FromCenter(mid, half);
}

std::vector<int32_t> Mover::Cells(const MoverShape& shape) const {
    const Box2 box = Collider(shape);
    std::vector<int32_t> cells;
    const auto& grid = game::GridData::Ins();
    // Half a unit comes off each side so that a cell the box merely touches at its edge isn't
    // counted.
    const auto lo = grid.GetGridPosition(box.min.x + 0.5f, box.min.y + 0.5f);
    const auto hi = grid.GetGridPosition(box.max.x - 0.5f, box.max.y - 0.5f);
    for (int32_t row = lo.row; row <= hi.row; ++row)
        for (int32_t col = lo.col; col <= hi.col; ++col)
            if (row >= 0 && row < game::GridData::ROW && col >= 0 && col < game::GridData::COL)
                cells.push_back(grid.GetIndex(row, col));
    return cells;
}

// An eggshell is open at zero or below, a leaf switch at exactly zero, and a piece without a cover
// at once.
bool Mover::CoverOpen() const {
    if (aType == 1) return coverVal <= 0;
    if (aType == 2) return coverVal == 0;
    return true;
}

}  // namespace levelgen
