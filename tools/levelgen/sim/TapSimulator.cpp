/*
 * Plays an action directly on the caller's board: the rules object starts the reaction, then
 * frames run over the pieces until none is busy, and the counters the rules gathered become the
 * outcome. The way test only casts rays and can share one set of collider boxes between many
 * pieces, as long as the board stays the same.
 */
#include "tools/levelgen/sim/TapSimulator.h"

#include "tools/levelgen/sim/MoverRules.h"
#include "tools/levelgen/sim/RayCaster.h"

namespace levelgen {

Outcome TapSimulator::Apply(BoardState& state, const Action& action) const {
    Outcome out;
    if (action.piece < 0 || static_cast<size_t>(action.piece) >= state.pieces.size()) {
        // Marks the action as not played; the board is untouched.
        out.settled = false;
        return out;
    }
    const uint64_t before = state.Hash();
    MoverRules rules(model_, state);
    Mover& g = state.pieces[static_cast<size_t>(action.piece)];
    switch (action.kind) {
        case Action::Kind::Tap:
            state.countdownStarted = true;
            rules.StartMoving(g);
            break;
        case Action::Kind::Press:
            state.countdownStarted = true;
            if (g.kind == game::MovableType::Elephant) rules.PressElephant(g);
            break;
        case Action::Kind::Swipe:
            if (g.kind == game::MovableType::Elephant) rules.TurnElephant(g);
            break;
    }
    int steps = 0;
    // The limit of 20000 steps caps a run at 320 s of play, so Busy() is asked again afterwards.
    while (rules.Busy() && steps < kStepLimit) {
        for (Mover& p : state.pieces) rules.Frame(p);
        ++steps;
    }
    out.settled = !rules.Busy();
    out.ambiguous = rules.Ambiguous();
    out.removed = rules.Removed();
    out.toTrack = rules.ToTrack();
    out.clearedClouds = rules.ClearedClouds();
    out.steps = steps;
    // A removal counts as a change even if both hashes agree.
    out.changed = state.Hash() != before || out.removed > 0;
    return out;
}

std::vector<Box2> TapSimulator::Boxes(const BoardState& state) const {
    std::vector<Box2> boxes;
    boxes.reserve(state.pieces.size());
    for (const Mover& p : state.pieces) boxes.push_back(p.Collider(model_.shapes.Of(p.kind)));
    return boxes;
}

bool TapSimulator::WayFree(const BoardState& state, int piece, const std::vector<Box2>* boxes) const {
    const Mover& g = state.pieces[static_cast<size_t>(piece)];
    const RayCaster caster(model_, state, boxes);
    auto freeFrom = [&](const glm::vec2& origin) {
        const RayHit hit = caster.Cast(origin, g.Forward(), 100.f);
        // A farmer's ground blocks the way; the track, a finished piece or nothing at all leaves
        // it free.
        if (hit.kind == RayHit::Kind::Farmer) return false;
        return hit.kind != RayHit::Kind::Mover || state.pieces[static_cast<size_t>(hit.piece)].finished;
    };
    if (g.kind == game::MovableType::Elephant) {
        const glm::vec2 side = g.Right();
        // Three parallel rays, the outer two one Right() vector off the middle, must all be free.
        return freeFrom(g.pos - side) && freeFrom(g.pos + side) && freeFrom(g.pos);
    }
    return freeFrom(g.pos);
}

}  // namespace levelgen
