/*
 * Narrows a ray to the colliders filed in the grid cells it crosses, seen from above. Add and
 * ShapeChanged only queue a collider; Query first calls Refresh, which files the queue and
 * whatever moved, so the cells match the transforms before the walk. Each collider records how it
 * was filed, and Unfile relies on that record to take it out. Colliders that span too many cells
 * or lie too far out go to a separate list that is offered without a walk. The grid holds raw
 * pointers, so a collider must pass through Remove before it is freed.
 */
#include "engine/physics/BroadPhase.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace engine {

namespace {
constexpr float kInf = std::numeric_limits<float>::infinity();
// Padding of a filed sphere, so that a ray through a cell corner, where rounding may step it diagonally,
// still meets every collider it could hit.
constexpr float kMargin = 0.01f;
// Keeps the casts of cell coordinates to int32_t in range: 1e8 is well below 2^31, about 2.1e9.
constexpr float kMaxCoord = 1e8f;
}  // namespace

BroadPhase& BroadPhase::Get() {
    // Never freed: colliders may outlive other statics at exit.
    static auto* grid = new BroadPhase();
    return *grid;
}

void BroadPhase::Add(Collider* c) {
    // Filed at the next query, once the fields read after creation are in place.
    if (!c->pending_) {
        // The flag mirrors membership in the queue, so adding twice queues once.
        c->pending_ = true;
        pending_.push_back(c);
    }
}

void BroadPhase::ShapeChanged(Collider* c) {
    // A collider that is not listed is skipped; Awake queues it when it is listed.
    if (c->physicsIndex() >= 0) Add(c);
}

// Clears both the cells and the queue, since a pointer left in either would be read by a later
// query.
void BroadPhase::Remove(Collider* c) {
    Unfile(c);
    if (c->pending_) {
        pending_.erase(std::remove(pending_.begin(), pending_.end(), c), pending_.end());
        c->pending_ = false;
    }
}

// Undoes File by the range stored in the collider, not by its present pose, which may have changed
// since. On an unfiled collider both branches are skipped.
void BroadPhase::Unfile(Collider* c) {
    if (c->gridState_ == Collider::GridState::Cells) {
        for (int32_t x = c->gridX0_; x <= c->gridX1_; ++x)
            for (int32_t z = c->gridZ0_; z <= c->gridZ1_; ++z) {
                auto it = cells_.find(Key(x, z));
                if (it == cells_.end()) continue;
                auto& list = it->second;
                list.erase(
                    std::remove_if(list.begin(), list.end(), [c](const Entry& e) { return e.collider == c; }),
                    list.end());
                if (list.empty()) cells_.erase(it);
            }
    } else if (c->gridState_ == Collider::GridState::Everywhere) {
        everywhere_.erase(std::remove(everywhere_.begin(), everywhere_.end(), c), everywhere_.end());
    }
    c->gridState_ = Collider::GridState::None;
    // The walk limits only grow while cells remain, so they can be wider than the cells in use; an
    // empty grid lets them start over.
    if (cells_.empty()) {
        minX_ = minZ_ = 0;
        maxX_ = maxZ_ = -1;
    }
}

void BroadPhase::File(Collider* c) {
    // Comes first so that filing again leaves no entries under the old range, and so that the
    // early returns below leave the collider unfiled.
    Unfile(c);
    GameObject* go = c->gameObject();
    if (!go || c->destroyed() || c->physicsIndex() < 0) return;
    // The same sphere the query's cheap rejection uses.
    const Transform& t = go->transform();
    const PoseCache::Pose& parent = cache_.ParentPose(t);
    Vec3 localCenter;
    float radius;
    c->ObjectSphere(t.localScale(), localCenter, radius);
    // ObjectSphere has applied the object's own scale; this adds the parent's.
    radius *= parent.maxScale;
    // A sphere of no size can never be hit; it is filed again when it moves or changes.
    if (!(radius > 0.f) || !std::isfinite(radius)) return;
    const Vec3 center = Vec3(parent.matrix * Vec4(t.localPosition() + t.localRotation() * localCenter, 1.f));
    const float r = radius * 1.0001f + 1e-5f + kMargin;
    const float lx = (center.x - r) / kCellSize, hx = (center.x + r) / kCellSize;
    const float lz = (center.z - r) / kCellSize, hz = (center.z + r) / kCellSize;
    const bool finite = std::abs(lx) < kMaxCoord && std::abs(hx) < kMaxCoord && std::abs(lz) < kMaxCoord &&
                        std::abs(hz) < kMaxCoord;
    CellRange range;
    if (finite) {
        // floor rather than a bare cast, which would round toward zero: x from -0.4 to 0.4 is
        // -0.27 to 0.27 in cells and covers cells -1 and 0.
        range = {static_cast<int32_t>(std::floor(lx)), static_cast<int32_t>(std::floor(lz)),
                 static_cast<int32_t>(std::floor(hx)), static_cast<int32_t>(std::floor(hz))};
    }
    // Counted in 64 bits because a wide range can overflow 32. Cells -1..0 by 2..4 make 2 * 3 = 6.
    const int64_t count =
        finite ? (int64_t(range.x1) - range.x0 + 1) * (int64_t(range.z1) - range.z0 + 1) : 0;
    if (!finite || count > kMaxCells) {
        everywhere_.push_back(c);
        c->gridState_ = Collider::GridState::Everywhere;
        return;
    }
    if (cells_.empty()) {
        minX_ = range.x0;
        minZ_ = range.z0;
        maxX_ = range.x1;
        maxZ_ = range.z1;
    } else {
        minX_ = std::min(minX_, range.x0);
        minZ_ = std::min(minZ_, range.z0);
        maxX_ = std::max(maxX_, range.x1);
        maxZ_ = std::max(maxZ_, range.z1);
    }
    for (int32_t x = range.x0; x <= range.x1; ++x)
        for (int32_t z = range.z0; z <= range.z1; ++z) cells_[Key(x, z)].push_back(Entry{c, center, r});
    c->gridX0_ = range.x0;
    c->gridZ0_ = range.z0;
    c->gridX1_ = range.x1;
    c->gridZ1_ = range.z1;
    c->gridState_ = Collider::GridState::Cells;
}

void BroadPhase::Refresh() {
    const auto& moved = Transform::Moved();
    if (moved.empty() && pending_.empty()) return;
    // Parent poses cached by an earlier refresh may predate the moves.
    cache_.Clear();
    for (Transform* t : moved) {
        if (!t->gameObject()->hasSpatialRefs()) continue;  // moved parts of a model, no collider
        for (const auto& comp : t->gameObject()->components())
            if (auto* c = dynamic_cast<Collider*>(comp.get()); c && c->physicsIndex() >= 0 && !c->pending_) {
                c->pending_ = true;
                pending_.push_back(c);
            }
    }
    // The moved objects' colliders are queued by now, so the next refresh needs to see only later
    // moves.
    Transform::ClearMoved();
    auto filing = std::move(pending_);
    pending_.clear();
    for (Collider* c : filing) {
        c->pending_ = false;
        File(c);
    }
}

// Cuts 0..maxDistance down to the stretch over the rectangle of used cells, one axis at a time.
// With x limits 0..1 the rectangle spans 0 to 3, so a ray from x = -2 along +x gets t0 = 2 and t1
// = 5, if maxDistance allows.
bool BroadPhase::Clip(const Ray& ray, float maxDistance, float& t0, float& t1) const {
    if (cells_.empty()) return false;
    t0 = 0.f;
    t1 = maxDistance;
    const float lo[2] = {minX_ * kCellSize, minZ_ * kCellSize};
    const float hi[2] = {(maxX_ + 1) * kCellSize, (maxZ_ + 1) * kCellSize};
    const float o[2] = {ray.origin.x, ray.origin.z};
    const float d[2] = {ray.direction.x, ray.direction.z};
    for (int a = 0; a < 2; ++a) {
        if (d[a] == 0.f) {
            if (o[a] < lo[a] || o[a] > hi[a]) return false;
            continue;
        }
        float ta = (lo[a] - o[a]) / d[a], tb = (hi[a] - o[a]) / d[a];
        // A ray heading down the axis meets the high side first.
        if (ta > tb) std::swap(ta, tb);
        t0 = std::max(t0, ta);
        t1 = std::min(t1, tb);
    }
    return t0 <= t1;
}

bool BroadPhase::Query(const Ray& ray, float maxDistance, std::vector<Collider*>& out) {
    out.clear();
    const Vec3& o = ray.origin;
    const Vec3& d = ray.direction;
    if (!std::isfinite(o.x) || !std::isfinite(o.z) || !std::isfinite(d.x) || !std::isfinite(d.z) ||
        std::abs(o.x) > kMaxCoord || std::abs(o.z) > kMaxCoord)
        return false;
    Refresh();
    // A fresh stamp per query tells which colliders were already offered, without clearing marks
    // in between. Colliders start at 0, so 0 is never used as a current stamp.
    if (++stamp_ == 0) {
        // The stamp wrapped: no collider may still carry a current one.
        for (auto& [key, list] : cells_)
            for (const Entry& e : list) e.collider->queryStamp_ = 0;
        for (Collider* c : everywhere_) c->queryStamp_ = 0;
        stamp_ = 1;
    }
    auto offer = [&](Collider* c) {
        if (c->queryStamp_ == stamp_) return;
        c->queryStamp_ = stamp_;
        out.push_back(c);
    };
    for (Collider* c : everywhere_) offer(c);
    // The caller's cheap rejection on the same sphere with a smaller slack, so nothing it would keep is
    // turned away here.
    auto passesNear = [&](const Entry& e) {
        const Vec3 oc = e.center - o;
        const float along = glm::dot(oc, d);
        // With a unit direction this is the squared distance from the sphere's center to the ray's
        // line.
        if (glm::dot(oc, oc) - along * along > e.radius * e.radius) return false;
        return !(along + e.radius < 0.f || along - e.radius > maxDistance);
    };

    float t0, t1;
    // Still a full answer: a ray that misses the rectangle can only hit the colliders offered
    // above.
    if (!Clip(ray, maxDistance, t0, t1)) return true;
    const Vec3 p = o + d * t0;
    // An entry point on the high edge lands one cell too far: with maxX_ = 1, x = 3 gives 3 / 1.5
    // = 2 and is pulled back to 1.
    auto clampCell = [](float v, int32_t lo, int32_t hi) {
        return static_cast<int32_t>(std::clamp(std::floor(v / kCellSize), float(lo), float(hi)));
    };
    int32_t ix = clampCell(p.x, minX_, maxX_);
    int32_t iz = clampCell(p.z, minZ_, maxZ_);
    const int32_t stepX = d.x > 0.f ? 1 : (d.x < 0.f ? -1 : 0);
    const int32_t stepZ = d.z > 0.f ? 1 : (d.z < 0.f ? -1 : 0);
    // Distance to the first cell edge ahead, measured from the ray's origin so that it compares
    // directly with t1. From x = 1 in cell 0 with direction 1 it is (0 + 1) * 1.5 - 1 = 0.5.
    auto firstBoundary = [](int32_t i, int32_t step, float origin, float dir) {
        if (step == 0) return kInf;
        return ((static_cast<float>(i) + (step > 0 ? 1.f : 0.f)) * kCellSize - origin) / dir;
    };
    float tMaxX = firstBoundary(ix, stepX, o.x, d.x);
    float tMaxZ = firstBoundary(iz, stepZ, o.z, d.z);
    // Ray distance between two x edges: a d.x of 0.6 gives 1.5 / 0.6 = 2.5.
    const float tDeltaX = stepX == 0 ? kInf : kCellSize / std::abs(d.x);
    const float tDeltaZ = stepZ == 0 ? kInf : kCellSize / std::abs(d.z);
    for (;;) {
        if (const auto* list = Cell(ix, iz))
            for (const Entry& e : *list)
                if (passesNear(e)) offer(e.collider);
        const float next = std::min(tMaxX, tMaxZ);
        // A vertical ray never leaves its cell, so next is kInf. If t1 is infinite too, the first
        // test alone would not stop the loop.
        if (next > t1 || next == kInf) break;
        if (tMaxX < tMaxZ) {
            ix += stepX;
            tMaxX += tDeltaX;
        } else {
            iz += stepZ;
            tMaxZ += tDeltaZ;
        }
        if (ix < minX_ || ix > maxX_ || iz < minZ_ || iz > maxZ_) break;
    }
    return true;
}

}  // namespace engine
