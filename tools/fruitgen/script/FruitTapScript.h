#pragma once
#include <string>

#include "engine/core/Json.h"
#include "tools/fruitgen/model/FruitLayout.h"
#include "tools/fruitgen/solve/FruitSolver.h"
#include "tools/levelgen/script/CameraPose.h"

namespace fruitgen {

// A solution as pointer events for the game's --input option: a click on each tapped goose at its time
// after a start offset, in pixels of the screen under the fruit scene's camera pose.
struct FruitTapScript {
    // The fruit scene's camera pose, its field of view read from the shipped scene.
    static levelgen::CameraPose FruitPose();
    // Where a cell's goose shows in the world on the layout's board (scaled, turned by -45 degrees).
    static glm::vec3 CellWorld(const FruitLayout& layout, int cell, float height);
    static engine::Json Events(const FruitLayout& layout, const FruitSolver::Result& solution, double start,
                               const levelgen::CameraPose& pose);
};

}  // namespace fruitgen
