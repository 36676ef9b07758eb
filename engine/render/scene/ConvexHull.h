#pragma once
#include <vector>

#include "engine/core/Transform.h"

namespace engine {

// Convex hull of points, counter-clockwise, without collinear points; fewer than three points for a
// degenerate set.
std::vector<Vec2> ConvexHull(std::vector<Vec2> points);

}  // namespace engine
