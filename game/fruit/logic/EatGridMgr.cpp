/*
 * Converts between cell indices, column and row pairs, and positions local to the level node.
 * Columns follow x and rows follow z, and both directions shift by half the board so that the
 * origin is its middle.
 */
#include "game/fruit/logic/EatGridMgr.h"

#include <cmath>

namespace game {

void EatGridMgr::init(int32_t x, int32_t y, float size) {
    _xNum = x;
    _yNum = y;
    _gridSize = size;
}

// Floor rather than a plain cast keeps positions just below the edge out of cell 0. On a 30 by 30
// board of size 1, (0.5, -14.5) gives column 15, row 0.
int32_t EatGridMgr::CellPositionToIndex(const engine::Vec3& pos) const {
    const float halfW = _gridSize * static_cast<float>(_xNum) * 0.5f;
    const float halfH = _gridSize * static_cast<float>(_yNum) * 0.5f;
    const auto x = static_cast<int32_t>(std::floor((pos.x + halfW) / _gridSize));
    const auto y = static_cast<int32_t>(std::floor((pos.z + halfH) / _gridSize));
    return x + _xNum * y;
}

// With 30 columns, index 64 is (4, 2). The guard avoids dividing by zero.
std::pair<int32_t, int32_t> EatGridMgr::GetXy(int32_t index) const {
    if (_xNum == 0) return {0, 0};
    return {index % _xNum, index / _xNum};
}

std::pair<float, float> EatGridMgr::GetCellPosition(int32_t x, int32_t y) const {
    return {
        _gridSize * static_cast<float>(x) - _gridSize * static_cast<float>(_xNum) * 0.5f + _gridSize * 0.5f,
        _gridSize * static_cast<float>(y) - _gridSize * static_cast<float>(_yNum) * 0.5f + _gridSize * 0.5f};
}

std::pair<float, float> EatGridMgr::GetCellPosition(int32_t index) const {
    const auto [x, y] = GetXy(index);
    return GetCellPosition(x, y);
}

}  // namespace game
