#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "game/level/movable/MovableType.h"
#include "game/level/movable/MoveableFaceType.h"
#include "tools/levelgen/model/Box2.h"
#include "tools/levelgen/model/MoverShape.h"

namespace levelgen {

// One piece of the board as the rules see it: where it stands, which way it faces, its motion state and
// the counters of its kind and cover. Positions are board coordinates of the piece's node.
struct Mover {
    int id = 0;  // position in the layout's list
    game::MovableType kind = game::MovableType::Normal;
    int32_t typeID = 0;
    int32_t typeValue = 0;  // bomb collisions, countdown seconds
    std::string index;      // the layout's cell text

    glm::vec2 pos{0.f};
    float yaw = 0.f;  // degrees in [0, 360)

    // Cover: 0 none, 1 eggshell (coverVal geese to go), 2 leaf switch (coverVal 1 closed).
    int32_t aType = 0;
    int32_t coverVal = 0;

    bool listed = true;     // among the level's live geese (never the farmer)
    bool present = true;    // its collider is on the board
    bool moving = false;    // running under its own power
    bool finished = false;  // its way was free when it set off
    bool out = false;       // past the play circle, running on until recycled
    int outTicks = 0;       // movement steps until then
    int32_t followFace = 0;

    int32_t bombCount = 0;
    int32_t bombTotal = 0;
    bool rebounding = false;
    glm::vec2 reboundStart{0.f};
    std::vector<glm::vec2> farmerPath;  // patrol points

    glm::vec2 Forward() const;
    glm::vec2 Right() const;
    game::MoveableFaceType Face() const;
    // The collider on the ground, in board coordinates.
    Box2 Collider(const MoverShape& shape) const;
    // Cells the collider covers (row, col as cell indices), for taps and placement.
    std::vector<int32_t> Cells(const MoverShape& shape) const;
    // The cover lets a tap move the goose.
    bool CoverOpen() const;
};

}  // namespace levelgen
