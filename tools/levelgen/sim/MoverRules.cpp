/*
 * Plays the movement rules on a board state it changes in place. A tap reaches StartMoving, which
 * may pull the geese behind into a follow move; Frame then advances a piece by one step, probing
 * ahead before it moves. A hit goes through HandleCollision, which stops the runner, tells the
 * struck piece and then applies bomb and rebound effects. Code that changes a position or yaw
 * calls Moved afterwards, because the probes work on colliders cached in boxes_.
 */
#include "tools/levelgen/sim/MoverRules.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "game/level/grid/GridData.h"
#include "game/level/movable/MovableRules.h"
#include "tools/levelgen/sim/RayCaster.h"

namespace levelgen {

using game::MovableType;
using game::MoveableFaceType;

namespace {

constexpr float kTurnOffset = 5.f;
constexpr float kReboundSpeed = 10.f;
constexpr float kBackDistance = 0.5f;
constexpr float kReboundArrive = 0.1f;

bool PassThrough(MovableType t) { return game::MovableRules::IsNoCollisionMoveale(t); }

}  // namespace

MoverRules::MoverRules(const LevelModel& model, BoardState& state) : model_(model), state_(state) {
    // One box per piece in the order of state.pieces, so the list must not grow, shrink or be
    // reordered while this object is in use.
    boxes_.reserve(state.pieces.size());
    for (const Mover& p : state.pieces) boxes_.push_back(p.Collider(Shape(p)));
}

void MoverRules::Fail(const std::string& reason) {
    // The first failure wins; later ones don't replace its reason.
    if (state_.failed) return;
    state_.failed = true;
    state_.failReason = reason;
}

glm::vec2 MoverRules::Snap(const glm::vec2& p) const {
    // Clamping puts a piece that ran over the edge back on the border cell: a column of -1 becomes
    // 0.
    const int32_t col = std::clamp(game::GridData::RoundToCell(p.x), 0, game::GridData::COL - 1);
    const int32_t row = std::clamp(game::GridData::RoundToCell(p.y), 0, game::GridData::ROW - 1);
    return game::GridData::Ins().GetWorldPosition(row, col);
}

RayHit MoverRules::Probe(const Mover& g, const glm::vec2& origin, const glm::vec2& dir, float length) {
    const RayCaster caster(model_, state_, &boxes_);
    RayHit hit;
    if (g.kind == MovableType::Elephant) {
        // Both sides first: the first of them that meets anything answers.
        const glm::vec2 side = g.Right();
        // The left ray is cast before the right one, and the first hit is taken even if another
        // ray would meet something nearer. The middle ray is cast only when both sides are free.
        for (const glm::vec2& o : {origin - side, origin + side}) {
            hit = caster.Cast(o, dir, length);
            if (hit) break;
        }
    }
    if (!hit) hit = caster.Cast(origin, dir, length);
    // A farmer hit means the farmer may stand there at some moment, not that it does now, so the
    // result is marked as depending on timing.
    if (hit.kind == RayHit::Kind::Farmer) ambiguous_ = true;
    return hit;
}

bool MoverRules::HasObstacles(Mover& g, float distance) {
    const RayHit hit = Forward(g, distance);
    if (hit.kind == RayHit::Kind::Farmer) return true;
    // A finished piece is on its way off and doesn't block. A track ahead doesn't block either.
    return hit.kind == RayHit::Kind::Mover && !state_.pieces[static_cast<size_t>(hit.piece)].finished;
}

// Gives the index of the piece ahead, or -1 when the way is free or the ray meets something other
// than a listed kind of piece, such as the farmer or the track.
int MoverRules::GetRayCastMovable(Mover& g) {
    const RayHit hit = Forward(g, kFarProbe);
    return hit.kind == RayHit::Kind::Mover ? hit.piece : -1;
}

void MoverRules::StartMoving(Mover& g) {
    switch (g.kind) {
        // Elephants are set off by PressElephant instead, and farmers don't react to a tap.
        case MovableType::Elephant:
        case MovableType::Farmer:
            return;
        case MovableType::Rebound:
            if (g.rebounding) return;
            break;
        default:
            break;
    }
    if (g.moving) return;
    if (!g.CoverOpen()) {
        // A goose that stays is no part of a follow move: the geese behind it must meet it.
        g.followFace = 0;
        return;
    }
    // finished has to be set before the follow check: the goose behind probes this one in its own
    // StartMoving and finds its way free only if this one is finished. That carries on down the
    // line.
    if (!HasObstacles(g, kFarProbe)) {
        g.finished = true;
        CheckFollowMove(g);
    }
    // A goose with a blocked way sets off too, and runs until it meets the obstacle.
    g.moving = true;
}

void MoverRules::PressElephant(Mover& g) {
    if (!g.moving) g.moving = true;
}

void MoverRules::TurnElephant(Mover& g) {
    // The shift uses the old facing, so it must come before the yaw changes. From (4, 3) at yaw 0
    // the elephant goes to (4, 8) at yaw 180, and a second turn brings it back to (4, 3).
    g.pos += g.Forward() * kTurnOffset;
    g.yaw = g.yaw >= 180.f ? g.yaw - 180.f : g.yaw + 180.f;
    Moved(g);
}

// Starts the unbroken line of geese behind g that face the same way. A goose that already belongs
// to a follow move returns at once, which keeps the StartMoving calls below from starting the
// search again for each joiner.
void MoverRules::CheckFollowMove(Mover& g) {
    if (!model_.followMove || g.followFace > 0) return;
    const MoveableFaceType face = g.Face();
    const auto& grid = game::GridData::Ins();
    const auto at = grid.GetGridPosition(g.pos.x, g.pos.y);
    struct Entry {
        Mover* piece;
        game::GridData::RowCol rc;
    };
    std::vector<Entry> line;
    for (Mover& o : state_.pieces) {
        if (!o.listed || o.id == g.id || o.Face() != face) continue;
        const auto rc = grid.GetGridPosition(o.pos.x, o.pos.y);
        const bool behind = (face == MoveableFaceType::up && rc.col == at.col && rc.row < at.row) ||
                            (face == MoveableFaceType::down && rc.col == at.col && rc.row > at.row) ||
                            (face == MoveableFaceType::left && rc.row == at.row && rc.col > at.col) ||
                            (face == MoveableFaceType::right && rc.row == at.row && rc.col < at.col);
        if (behind) line.push_back({&o, rc});
    }
    // Nearest to the leader first: for a leader facing up in row 9, geese in rows 3, 7 and 5 are
    // ordered 7, 5, 3.
    std::stable_sort(line.begin(), line.end(), [face](const Entry& a, const Entry& b) {
        switch (face) {
            case MoveableFaceType::up:
                return a.rc.row > b.rc.row;
            case MoveableFaceType::down:
                return a.rc.row < b.rc.row;
            case MoveableFaceType::left:
                return a.rc.col < b.rc.col;
            case MoveableFaceType::right:
                return a.rc.col > b.rc.col;
        }
        return false;
    });
    std::vector<Mover*> joiners;
    int predecessor = g.id;
    for (const Entry& e : line) {
        const int ahead = GetRayCastMovable(*e.piece);
        if (ahead >= 0 && ahead != predecessor) break;
        joiners.push_back(e.piece);
        predecessor = e.piece->id;
    }
    if (joiners.empty()) return;
    g.followFace = static_cast<int32_t>(face);
    for (Mover* j : joiners) {
        // Set before StartMoving, which relies on it to skip the follow check and clears it again
        // if the cover is closed.
        j->followFace = static_cast<int32_t>(face);
        StartMoving(*j);
    }
}

void MoverRules::Frame(Mover& g) {
    if (g.rebounding) UpdateRebound(g);
    if (g.moving) UpdateMovement(g);
    // Runs after the movement, so the step in which a goose leaves the circle already counts as
    // the first of its recycle steps.
    if (g.out && g.outTicks > 0 && --g.outTicks == 0) {
        g.present = false;
        g.moving = false;
    }
}

bool MoverRules::Busy() const {
    // Pieces that are no longer present are ignored, whatever their other flags say.
    for (const Mover& p : state_.pieces)
        if (p.present && (p.moving || p.rebounding || p.outTicks > 0)) return true;
    return false;
}

void MoverRules::UpdateMovement(Mover& g) {
    // Past the play circle only the track may still take the goose; it bumps nothing there.
    const RayHit hit = Forward(g, Shape(g).raycastDistance);
    // A false answer from HandleCollision means the hit is passed through, and the step goes on as
    // if the way were free.
    if (hit && (!g.out || hit.kind == RayHit::Kind::Track) && HandleCollision(g, hit)) return;
    if (!g.out && !model_.frame.InsidePlayCircle(g.pos)) {
        // Left the level; it runs on until it is recycled.
        g.out = true;
        g.outTicks = kRecycleSteps;
        // The goose counts as removed here, while it is still present and running.
        RemoveMovable(g);
    }
    g.pos += g.Forward() * (Shape(g).moveSpeed * kStep);
    Moved(g);
}

bool MoverRules::HandleCollision(Mover& g, const RayHit& hit) {
    if (hit.kind == RayHit::Kind::Track) {
        g.moving = false;
        g.present = false;  // its collider is off while the track carries it away
        ++toTrack_;
        // Comes before RemoveMovable, while the goose is still listed, so the covers change before
        // the win test.
        UpdateAdditionState();
        if (g.out)
            g.outTicks = 0;  // already counted out; the track takes it instead of the recycle
        else
            RemoveMovable(g);
        return true;
    }
    Mover* other = hit.kind == RayHit::Kind::Mover || hit.kind == RayHit::Kind::Farmer
                       ? &state_.pieces[static_cast<size_t>(hit.piece)]
                       : nullptr;
    if (other && hit.kind == RayHit::Kind::Mover) {
        // Two pass-through kinds ignore each other only while the one ahead is moving; a standing
        // one is still hit.
        if (other->moving && PassThrough(other->kind) && PassThrough(g.kind)) return false;
        // Members of a follow move in the same direction don't stop each other.
        if (other->followFace > 0 && other->followFace == g.followFace) return false;
    }
    // The runner is snapped to its cell first, then the struck piece reacts, and the runner's own
    // bomb or rebound effect comes last, because StopMoving would otherwise act on a state already
    // changed by it.
    StopMoving(g);
    if (other) BeHit(*other, g);
    HandleSpecialCollision(g);
    return true;
}

void MoverRules::StopMoving(Mover& g) {
    // Only a piece running under its own power is snapped; one that stands or rebounds keeps its
    // position.
    if (g.moving) {
        g.pos = Snap(g.pos);
        Moved(g);
    }
    g.moving = false;
    g.finished = false;
    g.followFace = 0;
}

void MoverRules::BeHit(Mover& struck, Mover& /*by*/) {
    switch (struck.kind) {
        case MovableType::Elephant:
            return;
        case MovableType::Farmer:
            Fail("a goose ran into the farmer");
            return;
        case MovableType::Rebound:
            // A hit during the way back ends the rebound on the spot, and that spot becomes the
            // new place to return to.
            if (struck.rebounding) {
                struck.rebounding = false;
                struck.moving = false;
                struck.reboundStart = struck.pos;
            }
            break;
        default:
            break;
    }
    if (!struck.present) return;  // on the track
    StopMoving(struck);
    // A struck bomb counts the collision as well, so two bombs meeting both count down.
    if (struck.kind == MovableType::Bomb) HandleSpecialCollision(struck);
}

void MoverRules::HandleSpecialCollision(Mover& g) {
    if (g.kind == MovableType::Bomb) {
        if (g.bombCount <= 0) return;
        // With a total of 3 the first collision leaves 2, the second 1, and the third leaves 0 and
        // fails the level.
        --g.bombCount;
        // The first collision only lights the fuse.
        if (g.bombCount != g.bombTotal - 1 && g.bombCount <= 0) Fail("a bomb goose blew up");
    } else if (g.kind == MovableType::Rebound) {
        g.rebounding = true;
        g.moving = false;
    }
}

void MoverRules::UpdateRebound(Mover& g) {
    glm::vec2 dir = g.reboundStart - g.pos;
    const float len = glm::length(dir);
    // At the start point itself there is no direction, and dividing by the length would give
    // invalid numbers.
    dir = len < 0.00001f ? glm::vec2(0.f) : dir / len;
    const glm::vec2 next = g.pos + dir * (kReboundSpeed * kStep);
    // Tests the next position, not the current one, and then sets the start exactly so that no
    // remainder is left.
    if (glm::distance(next, g.reboundStart) <= kReboundArrive) {
        g.rebounding = false;
        g.moving = false;
        g.pos = g.reboundStart;
        Moved(g);
        return;
    }
    g.pos = next;
    Moved(g);
    // The goose travels backward while still facing forward, so the probe looks behind it. A hit
    // ends the rebound on the nearest cell, which becomes the new start.
    if (Probe(g, g.pos, -g.Forward(), kBackDistance)) {
        g.rebounding = false;
        g.moving = false;
        g.pos = Snap(g.pos);
        Moved(g);
        g.reboundStart = g.pos;
    }
}

// Runs when the track takes a goose, not when one leaves the circle. An eggshell with 2 to go
// opens after two such geese, while a leaf switch changes between open and closed each time.
void MoverRules::UpdateAdditionState() {
    for (Mover& p : state_.pieces) {
        if (!p.listed) continue;
        if (p.aType == 1) {
            if (p.coverVal != 0) --p.coverVal;
        } else if (p.aType == 2) {
            p.coverVal = p.coverVal == 0 ? 1 : 0;
        }
    }
}

void MoverRules::RemoveMovable(Mover& g) {
    if (g.listed) {
        g.listed = false;
        ++removed_;
    }
    // Going from the back lets a cleared cloud be erased without skipping the next one. A cloud
    // with count 2 clears at the second removal.
    for (size_t i = state_.clouds.size(); i-- > 0;) {
        state_.clouds[i].count -= 1;
        if (state_.clouds[i].count <= 0) {
            cleared_.push_back(state_.clouds[i].index);
            state_.clouds.erase(state_.clouds.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    // A level that has already failed can't be won by the last goose leaving.
    if (state_.ListedCount() == 0 && !state_.failed) state_.won = true;
}

}  // namespace levelgen
