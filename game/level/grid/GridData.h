#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace engine {
class Transform;
}

namespace game {

// The board's geometry: 30 x 30 cells of size 1 centred on the level's root node. x grows with the column,
// z with the row, in the root node's local space. Holds no per-level state.
class GridData {
public:
    static constexpr int32_t ROW = 30;
    static constexpr int32_t COL = 30;
    static constexpr float CELL_SIZE = 1.0f;
    static constexpr float START_X = -14.5f;
    static constexpr float START_Z = -14.5f;
    static constexpr float ROTATION_ANGLE = 45.0f;
    static constexpr float COS_45 = 0.7071068f;
    static constexpr float SIN_45 = 0.7071068f;

    struct RowCol {
        int32_t row = 0;
        int32_t col = 0;
        bool operator==(const RowCol&) const = default;
    };

    static GridData& Ins();

    // Refills the two tables below; run when a level scene starts.
    void Init();

    // (index div 30, index mod 30).
    RowCol GetRowCol(int32_t index) const;
    int32_t GetIndex(int32_t row, int32_t col) const;
    // Cell centre as (x, z): (col - 14.5, row - 14.5).
    glm::vec2 GetWorldPosition(int32_t row, int32_t col) const;
    glm::vec2 GetWorldPositionByIndex(int32_t index) const;
    // (x, z) of the board centre.
    glm::vec2 GetRotationCenter() const { return {0.f, 0.f}; }
    // The point turned 45 degrees about the board centre, at height 0.
    glm::vec3 ApplyRotation(float worldX, float worldZ) const;
    // Nearest cell of a board point, without bounds.
    RowCol GetGridPosition(float worldX, float worldZ) const;
    int32_t GetIndexByWorldPosition(float worldX, float worldZ) const;
    // World position of the centre of the on-board cell nearest to the piece; modelType changes nothing.
    glm::vec3 GetGridWorldPosition(const engine::Transform& node, int32_t modelType = 0) const;
    // On-board cells of the square of half-width range around the centre cell, row by row.
    std::vector<int32_t> GetSurroundingGridIndices(int32_t centerRow, int32_t centerCol, int32_t range) const;

    // A coordinate plus 14.5 made whole: single-precision sum, ties to the even integer. Values beyond
    // the 32-bit range saturate and NaN gives 0, so far-off points never overflow the conversion.
    static int32_t RoundToCell(float coord);

    const std::array<std::array<int32_t, COL>, ROW>& gridData() const { return gridData_; }
    const std::array<std::array<glm::vec3, COL>, ROW>& gridWorldPositions() const { return gridWorldPositions_; }

private:
    GridData() = default;

    std::array<std::array<int32_t, COL>, ROW> gridData_{};
    std::array<std::array<glm::vec3, COL>, ROW> gridWorldPositions_{};
};

}  // namespace game
