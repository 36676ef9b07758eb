#pragma once
#include <cstdint>
#include <utility>

#include "engine/core/Transform.h"

namespace game {

// The fruit board's cells: index = x + y * xNum, x along the level node's local x axis and y along its
// local z axis, centred on the node's origin (cell centres at half-unit offsets).
class EatGridMgr {
  public:
    EatGridMgr() = default;
    EatGridMgr(int32_t x, int32_t y, float size) { init(x, y, size); }

    void init(int32_t x, int32_t y, float size);
    // The cell of a local position; no clamping, so a position off the board gives an index off it.
    int32_t CellPositionToIndex(const engine::Vec3& pos) const;
    std::pair<int32_t, int32_t> GetXy(int32_t index) const;
    // The local (x, z) of a cell centre.
    std::pair<float, float> GetCellPosition(int32_t x, int32_t y) const;
    std::pair<float, float> GetCellPosition(int32_t index) const;
    int32_t GetIndex(int32_t x, int32_t y) const { return x + y * _xNum; }
    int32_t IndexAddXy(int32_t index, int32_t x, int32_t y) const { return index + x + y * _xNum; }
    bool IsValidCell(int32_t x, int32_t y) const { return x >= 0 && x < _xNum && y >= 0 && y < _yNum; }
    float Width() const { return _gridSize * static_cast<float>(_xNum); }
    float Height() const { return _gridSize * static_cast<float>(_yNum); }
    int32_t xNum() const { return _xNum; }
    int32_t yNum() const { return _yNum; }

  private:
    int32_t _xNum = 30;
    int32_t _yNum = 30;
    float _gridSize = 1.f;
};

}  // namespace game
