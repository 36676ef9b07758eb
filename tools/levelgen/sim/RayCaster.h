#pragma once
#include <glm/vec2.hpp>

#include "tools/levelgen/model/LevelModel.h"
#include "tools/levelgen/sim/RayHit.h"

namespace levelgen {

// The probes of the board: a ray on the ground against the pieces' colliders, the farmers' patrol ground
// and the race track's edges; the nearest wins. A collider the ray starts inside is not seen, as in the
// engine's physics.
class RayCaster {
  public:
    // boxes: the pieces' colliders by piece id when the caller keeps them; computed here otherwise.
    RayCaster(const LevelModel& model, const BoardState& state, const std::vector<Box2>* boxes = nullptr)
        : model_(model), state_(state), boxes_(boxes) {}

    // origin and dir (a unit vector) in board coordinates; length in board units.
    RayHit Cast(const glm::vec2& origin, const glm::vec2& dir, float length) const;

  private:
    const LevelModel& model_;
    const BoardState& state_;
    const std::vector<Box2>* boxes_;
};

}  // namespace levelgen
