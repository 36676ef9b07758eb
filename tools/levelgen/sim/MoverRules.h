#pragma once
#include "tools/levelgen/model/LevelModel.h"
#include "tools/levelgen/sim/RayHit.h"

namespace levelgen {

// The goose rules of the game on one board state, piece by piece: the tap reaction with the free-path test
// and the follow move, the fixed movement step with its probe, hand-over to the track, pass-through and
// bumps, the kinds' reactions, covers and clouds. Each call changes the state it was made with.
class MoverRules {
  public:
    static constexpr float kStep = 0.016f;  // seconds per movement step
    static constexpr float kFarProbe = 100.f;
    static constexpr int kRecycleSteps = 32;  // a goose past the play circle is recycled 0.5 s later

    MoverRules(const LevelModel& model, BoardState& state);

    // A probe met a farmer's patrol ground: what it meets depends on where the farmer walks right then.
    bool Ambiguous() const { return ambiguous_; }
    int Removed() const { return removed_; }
    int ToTrack() const { return toTrack_; }
    const std::vector<int32_t>& ClearedClouds() const { return cleared_; }

    // The tap reaction of the piece's kind (the elephant's is nothing).
    void StartMoving(Mover& g);
    // The elephant's own press: it runs without the free-path test.
    void PressElephant(Mover& g);
    // The elephant's slide against its facing: it moves 5 ahead and turns round.
    void TurnElephant(Mover& g);
    // One frame of one piece: the kind's work, then one movement step while running.
    void Frame(Mover& g);
    // Whether any piece still moves, walks back or waits to be recycled.
    bool Busy() const;

  private:
    const MoverShape& Shape(const Mover& g) const { return model_.shapes.Of(g.kind); }
    RayHit Probe(const Mover& g, const glm::vec2& origin, const glm::vec2& dir, float length);
    RayHit Forward(const Mover& g, float length) { return Probe(g, g.pos, g.Forward(), length); }
    bool HasObstacles(Mover& g, float distance);
    // The piece the far probe meets first; -1 for none (nothing, the track or a farmer's ground).
    int GetRayCastMovable(Mover& g);
    void CheckFollowMove(Mover& g);
    void UpdateMovement(Mover& g);
    bool HandleCollision(Mover& g, const RayHit& hit);
    void StopMoving(Mover& g);
    void BeHit(Mover& struck, Mover& by);
    void HandleSpecialCollision(Mover& g);
    void UpdateRebound(Mover& g);
    void UpdateAdditionState();
    void RemoveMovable(Mover& g);
    glm::vec2 Snap(const glm::vec2& p) const;
    void Fail(const std::string& reason);
    // Keeps the collider cache in step with a piece that moved or turned.
    void Moved(const Mover& g) { boxes_[static_cast<size_t>(g.id)] = g.Collider(Shape(g)); }

    const LevelModel& model_;
    BoardState& state_;
    std::vector<Box2> boxes_;
    bool ambiguous_ = false;
    int removed_ = 0;
    int toTrack_ = 0;
    std::vector<int32_t> cleared_;
};

}  // namespace levelgen
