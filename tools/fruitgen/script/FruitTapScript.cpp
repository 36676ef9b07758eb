/*
 * Turns a solver's steps into timed clicks: CellWorld places a step's cell in the world, and the
 * mapper built from the pose gives its screen point. The pose must match the one the game shows,
 * or the clicks land beside the geese.
 */
#include "tools/fruitgen/script/FruitTapScript.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "tools/levelgen/model/BoardFrame.h"
#include "tools/levelgen/script/ScreenMapper.h"

namespace fruitgen {

levelgen::CameraPose FruitTapScript::FruitPose() {
    levelgen::CameraPose pose = levelgen::CameraPose::Challenge(levelgen::CameraPose::TemplateFieldOfView(
        std::string(VANDRA_CONTENT_DIR) + "/Assets/Scene/EatSheepGame.json"));
    pose.position = {-3.5f, 120.f, -20.77f};
    return pose;
}

glm::vec3 FruitTapScript::CellWorld(const FruitLayout& layout, int cell, float height) {
    // Taking off 14.5 centres the 30 cells on the origin: cell 31 is column 1, row 1, so both
    // become -13.5, or -10.8 at scale 0.8.
    const float x = static_cast<float>(cell % FruitLayout::kSide) - 14.5f;
    const float z = static_cast<float>(cell / FruitLayout::kSide) - 14.5f;
    const engine::Quat turn = engine::QuatFromEuler({0.f, layout.rotated ? -45.f : 0.f, 0.f});
    const glm::vec3 local{x * layout.lvProp, 0.f, z * layout.lvProp};
    glm::vec3 w = turn * local;
    // Set last, so the board's scale leaves the height alone.
    w.y = height;
    return w;
}

engine::Json FruitTapScript::Events(const FruitLayout& layout, const FruitSolver::Result& solution,
                                    double start, const levelgen::CameraPose& pose) {
    const levelgen::ScreenMapper mapper(pose, levelgen::BoardFrame{});
    engine::Json events = engine::Json::array();
    for (const FruitSolver::TapStep& step : solution.steps) {
        // step.cell is where the goose stood at this tap, which differs from its layout cell once
        // it has run and stopped.
        const glm::vec2 at = mapper.WorldToScript(CellWorld(layout, step.cell, 1.f));
        events.push_back({{"time", std::round((start + step.time) * 1000.0) / 1000.0},
                          {"action", "click"},
                          {"x", std::round(static_cast<double>(at.x) * 10.0) / 10.0},
                          {"y", std::round(static_cast<double>(at.y) * 10.0) / 10.0}});
    }
    return events;
}

}  // namespace fruitgen
