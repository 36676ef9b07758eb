#pragma once
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "tools/levelgen/model/Box2.h"

namespace levelgen {

// Where the board lies in the world: the level's root node scaled by s on the ground and turned about the
// vertical axis, the race track's four edge colliders around it and the play circle. Board coordinates
// are those of the root node (x with the column, z with the row); the ground plane is written (x, z).
struct BoardFrame {
    float scale = 1.f;             // s: the root node's ground scale
    float yaw = 0.f;               // degrees: 45 for a turned layout
    std::vector<Box2> trackEdges;  // world ground boxes of the edge colliders
    float playCircle = 12.f;       // a goose this far from the world origin has left the level

    // The track of the shipped template (or the same default edges when it cannot be read), sized for the
    // board.
    static BoardFrame Make(float scale, bool rotated);
    // Edge colliders of a race-track template ("EdgeObj1".."EdgeObj4" children with box colliders).
    static std::vector<Box2> ReadTrack(const std::string& path, std::string* error = nullptr);
    static const std::vector<Box2>& ShippedTrack();
    // The edges as the game sizes the track for the board (game::TrackFit), about the world origin.
    static std::vector<Box2> FitTrack(std::vector<Box2> edges, bool rotated);

    glm::vec2 ToWorld(const glm::vec2& board) const;
    // A board direction turned into the world; its length grows by the scale.
    glm::vec2 DirToWorld(const glm::vec2& boardDir) const;
    bool InsidePlayCircle(const glm::vec2& board) const;
};

}  // namespace levelgen
