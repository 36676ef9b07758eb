#include "tools/levelgen/model/Box2.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace levelgen {

float Box2::RayEnter(const glm::vec2& origin, const glm::vec2& dir) const {
    float enter = 0.f;
    float exit = std::numeric_limits<float>::infinity();
    // Probes run along the board's axes: the axis the ray does not move along rejects most boxes.
    for (int axis = 0; axis < 2; ++axis)
        if (std::fabs(dir[axis]) < 1e-7f && (origin[axis] < min[axis] || origin[axis] > max[axis]))
            return -1.f;
    for (int axis = 0; axis < 2; ++axis) {
        const float o = origin[axis];
        const float d = dir[axis];
        if (std::fabs(d) < 1e-7f) continue;
        float t0 = (min[axis] - o) / d;
        float t1 = (max[axis] - o) / d;
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        exit = std::min(exit, t1);
        if (enter > exit) return -1.f;
    }
    return enter;
}

}  // namespace levelgen
