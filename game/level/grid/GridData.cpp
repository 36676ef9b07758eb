/*
 * Converts between cell indices, row and column pairs, and positions on the board. Positions
 * become cells through RoundToCell and cells become positions through GetWorldPosition; the index
 * forms are built on top of these. Bounds are applied in GetGridWorldPosition, which snaps a piece
 * to a cell, and in GetSurroundingGridIndices. The other conversions let off-board values through,
 * so their result may name no real cell. Init fills the two tables of the single instance, which
 * the conversions themselves do not read.
 */
#include "game/level/grid/GridData.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Transform.h"

namespace game {

namespace {

int32_t Saturate(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// A zero scale axis would divide by zero; such an axis is left as it stands.
float SafeDiv(float v, float s) { return s != 0.f ? v / s : v; }

}  // namespace

GridData& GridData::Ins() {
    static GridData instance;
    return instance;
}

void GridData::Init() {
    for (int32_t row = 0; row < ROW; ++row) {
        for (int32_t col = 0; col < COL; ++col) {
            gridData_[static_cast<size_t>(row)][static_cast<size_t>(col)] = 0;
            const glm::vec2 c = GetWorldPosition(row, col);
            // Cell (0, 0) has its centre at (-14.5, -14.5), which the turn takes to about (-20.5,
            // 0, 0).
            gridWorldPositions_[static_cast<size_t>(row)][static_cast<size_t>(col)] = ApplyRotation(c.x, c.y);
        }
    }
}

int32_t GridData::RoundToCell(float coord) {
    const float sum = coord + 14.5f;
    // In the default rounding mode -14.5 gives 0, 0 gives 14 and 1 gives 16, as 14.5 and 15.5 are
    // ties.
    const double rounded = std::nearbyint(static_cast<double>(sum));
    // NaN fails both range tests below, so it has to be caught before the cast.
    if (std::isnan(rounded)) return 0;
    if (rounded >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (rounded <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(rounded);
}

// Index 65 gives row 2, column 5. Division truncates towards zero, so -1 gives row 0, column -1,
// which GetIndex turns back into -1.
GridData::RowCol GridData::GetRowCol(int32_t index) const { return {index / COL, index % COL}; }

int32_t GridData::GetIndex(int32_t row, int32_t col) const {
    // The column is not checked: row 0, column 30 gives 30, the same index as row 1, column 0.
    return Saturate(static_cast<int64_t>(row) * COL + col);
}

glm::vec2 GridData::GetWorldPosition(int32_t row, int32_t col) const {
    return {START_X + static_cast<float>(col) * CELL_SIZE, START_Z + static_cast<float>(row) * CELL_SIZE};
}

glm::vec2 GridData::GetWorldPositionByIndex(int32_t index) const {
    const RowCol rc = GetRowCol(index);
    return GetWorldPosition(rc.row, rc.col);
}

glm::vec3 GridData::ApplyRotation(float worldX, float worldZ) const {
    const glm::vec2 c = GetRotationCenter();
    // The point (1, 0) ends at about (0.71, 0, -0.71).
    const float dx = (worldX - c.x) * COS_45;
    const float dz = (worldZ - c.y) * SIN_45;
    return {c.x + dx + dz, 0.f, c.y + dz - dx};
}

GridData::RowCol GridData::GetGridPosition(float worldX, float worldZ) const {
    return {RoundToCell(worldZ), RoundToCell(worldX)};
}

int32_t GridData::GetIndexByWorldPosition(float worldX, float worldZ) const {
    const RowCol rc = GetGridPosition(worldX, worldZ);
    return GetIndex(rc.row, rc.col);
}

glm::vec3 GridData::GetGridWorldPosition(const engine::Transform& node, int32_t /*modelType*/) const {
    const glm::vec3 p = node.position();
    const glm::vec3 s = node.lossyScale();
    const glm::quat q = node.rotation();
    // Undo the piece's own turn and scale, so that the nearest cell is found in board units.
    const glm::vec3 u = glm::inverse(q) * glm::vec3(SafeDiv(p.x, s.x), SafeDiv(p.y, s.y), SafeDiv(p.z, s.z));
    // A coordinate of 20 rounds to 34 and is held at 29, the last column.
    const int32_t col = std::max(std::min(RoundToCell(u.x), COL - 1), 0);
    const int32_t row = std::max(std::min(RoundToCell(u.z), ROW - 1), 0);
    const glm::vec2 c = GetWorldPosition(row, col);
    return s * (q * glm::vec3(c.x, p.y, c.y));
}

std::vector<int32_t> GridData::GetSurroundingGridIndices(int32_t centerRow, int32_t centerCol, int32_t range) const {
    std::vector<int32_t> out;
    if (range < 0) return out;
    // The sums are 64-bit so that a huge range cannot overflow. Centre (0, 0) with range 1 gives
    // 0, 1, 30, 31.
    const int64_t r0 = std::max<int64_t>(0, static_cast<int64_t>(centerRow) - range);
    const int64_t r1 = std::min<int64_t>(ROW - 1, static_cast<int64_t>(centerRow) + range);
    const int64_t c0 = std::max<int64_t>(0, static_cast<int64_t>(centerCol) - range);
    const int64_t c1 = std::min<int64_t>(COL - 1, static_cast<int64_t>(centerCol) + range);
    for (int64_t r = r0; r <= r1; ++r)
        for (int64_t c = c0; c <= c1; ++c) out.push_back(static_cast<int32_t>(r * COL + c));
    return out;
}

}  // namespace game
