#pragma once

namespace game {

// How big the race track is drawn for a board. Geese of a turned board run at the track's corners; a square
// track that reaches past the play circle there lets them leave the level through the circle before they meet
// it. So on a turned board the track is shrunk about the world origin until its farthest corner lies inside.
class TrackFit {
  public:
    // The farthest a corner of the track may lie from the world origin on a turned board: inside the play
    // circle of 12, with room for the goose's body.
    static constexpr float kTurnedCornerRadius = 11.5f;

    // Ground scale of the track, given the ground distance of its farthest corner at scale 1: 1 for an
    // unturned board, never above 1, and 1 for a track without a measurable corner.
    static float GroundScale(float farthestCorner, bool turnedBoard);
};

}  // namespace game
