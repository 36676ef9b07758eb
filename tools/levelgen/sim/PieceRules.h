#pragma once
#include "tools/levelgen/model/LevelModel.h"
#include "tools/levelgen/sim/RayHit.h"

namespace levelgen {

// The goose rules of the game on one board state, piece by piece: the tap reaction with the free-path test
// and the follow move, the fixed movement step with its probe, hand-over to the track, pass-through and
// bumps, the kinds' reactions, covers and clouds. Each call changes the state it was made with.
class PieceRules {
  public:
    static constexpr float kStep = 0.016f;  // seconds per movement step
    static constexpr float kFarProbe = 100.f;
    static constexpr int kRecycleSteps = 32;  // a goose past the play circle is recycled 0.5 s later

    PieceRules(const LevelModel& model, BoardState& state);

    // A probe met a farmer's patrol ground: what it meets depends on where the farmer walks right then.
    bool Ambiguous() const { return ambiguous_; }
    int Removed() const { return removed_; }
    int ToTrack() const { return toTrack_; }
    const std::vector<int32_t>& ClearedClouds() const { return cleared_; }

    // The tap reaction of the piece's kind (the elephant's is nothing).
    void StartMoving(Piece& g);
    // The elephant's own press: it runs without the free-path test.
    void PressElephant(Piece& g);
    // The elephant's slide against its facing: it moves 5 ahead and turns round.
    void TurnElephant(Piece& g);
    // One frame of one piece: the kind's work, then one movement step while running.
    void Frame(Piece& g);
    // Whether any piece still moves, walks back or waits to be recycled.
    bool Busy() const;

  private:
    const PieceShape& Shape(const Piece& g) const { return model_.shapes.Of(g.kind); }
    RayHit Probe(const Piece& g, const glm::vec2& origin, const glm::vec2& dir, float length);
    RayHit Forward(const Piece& g, float length) { return Probe(g, g.pos, g.Forward(), length); }
    bool HasObstacles(Piece& g, float distance);
    // The piece the far probe meets first; -1 for none (nothing, the track or a farmer's ground).
    int GetRayCastMovable(Piece& g);
    void CheckFollowMove(Piece& g);
    void UpdateMovement(Piece& g);
    bool HandleCollision(Piece& g, const RayHit& hit);
    void StopMoving(Piece& g);
    void BeHit(Piece& struck, Piece& by);
    void HandleSpecialCollision(Piece& g);
    void UpdateRebound(Piece& g);
    void UpdateAdditionState();
    void RemoveMovable(Piece& g);
    glm::vec2 Snap(const glm::vec2& p) const;
    void Fail(const std::string& reason);
    // Keeps the collider cache in step with a piece that moved or turned.
    void Moved(const Piece& g) { boxes_[static_cast<size_t>(g.id)] = g.Collider(Shape(g)); }

    const LevelModel& model_;
    BoardState& state_;
    std::vector<Box2> boxes_;
    bool ambiguous_ = false;
    int removed_ = 0;
    int toTrack_ = 0;
    std::vector<int32_t> cleared_;
};

}  // namespace levelgen
