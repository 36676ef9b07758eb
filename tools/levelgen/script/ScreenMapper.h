#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "tools/levelgen/model/BoardFrame.h"
#include "tools/levelgen/script/CameraPose.h"

namespace levelgen {

// Where a board point shows on the screen: the board frame puts it in the world, the camera pose projects
// it as the engine's perspective camera does. Script pixels count from the top-left corner.
class ScreenMapper {
  public:
    ScreenMapper(const CameraPose& pose, const BoardFrame& frame) : pose_(pose), frame_(frame) {}

    // The board point at a height above the ground (the middle of a goose's collider by default).
    glm::vec2 BoardToScript(const glm::vec2& board, float height = 0.5f) const;
    glm::vec2 WorldToScript(const glm::vec3& world) const;
    // Bottom-left pixels and the depth, as the engine camera answers.
    glm::vec3 WorldToScreen(const glm::vec3& world) const;

  private:
    CameraPose pose_;
    BoardFrame frame_;
};

}  // namespace levelgen
