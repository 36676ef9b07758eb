/*
 * Finds the nearest thing a ray meets by passing each entry distance through one shared filter,
 * whose reach shrinks with every hit. Pieces are offered first, then farmers' ground, then track
 * edges, and that order decides ties. A piece's id serves as its index in both the board's pieces
 * and the boxes.
 */
#include "tools/levelgen/sim/RayCaster.h"

#include <glm/geometric.hpp>

namespace levelgen {

RayHit RayCaster::Cast(const glm::vec2& origin, const glm::vec2& dir, float length) const {
    RayHit best;
    float bestDistance = length;
    auto take = [&](RayHit::Kind kind, int piece, float d) {
        // A negative distance is a miss; a hit at exactly the full length still counts.
        if (d < 0.f || d > bestDistance || (best && d == bestDistance)) return;
        best = {kind, piece, d};
        bestDistance = d;
    };
    for (const Mover& p : state_.pieces) {
        // Farmers are met through their zones below, not through their colliders.
        if (!p.present || p.kind == game::MovableType::Farmer) continue;
        const Box2 box = boxes_ ? (*boxes_)[static_cast<size_t>(p.id)] : p.Collider(model_.shapes.Of(p.kind));
        if (box.Contains(origin)) continue;
        take(RayHit::Kind::Mover, p.id, box.RayEnter(origin, dir));
    }
    // A patrolling farmer may stand anywhere on its ground, also around the ray's start.
    for (const auto& zone : model_.farmerZones) {
        const size_t id = static_cast<size_t>(zone.piece);
        if (id >= state_.pieces.size() || !state_.pieces[id].present) continue;
        take(RayHit::Kind::Farmer, zone.piece,
             zone.box.Contains(origin) ? 0.f : zone.box.RayEnter(origin, dir));
    }
    // The track lies in the world: the ray is turned and scaled with the board.
    const glm::vec2 worldOrigin = model_.frame.ToWorld(origin);
    const glm::vec2 worldStep = model_.frame.DirToWorld(dir);
    const float scale = glm::length(worldStep);
    if (scale > 0.f) {
        const glm::vec2 worldDir = worldStep / scale;
        for (const Box2& edge : model_.frame.trackEdges) {
            if (edge.Contains(worldOrigin)) continue;
            const float d = edge.RayEnter(worldOrigin, worldDir);
            // d is in world units: with scale 2, a world distance of 10 is 5 board units.
            if (d >= 0.f) take(RayHit::Kind::Track, -1, d / scale);
        }
    }
    return best;
}

}  // namespace levelgen
