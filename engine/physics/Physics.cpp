/*
 * Casts rays against the colliders and returns the nearest hit, or all hits in order. Both forms
 * run through Cast, which takes candidates from the grid, or from the whole list when the grid is
 * off or cannot walk the ray, and sifts them with cheap tests before the exact one. The candidates
 * and cached poses are static and shared by all casts, so one cast must end before another begins.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/BroadPhase.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderList.h"
#include "engine/physics/PoseCache.h"

namespace engine {

namespace {

bool useGrid = true;

// Breaks ties in distance by the collider's order(), so the result does not hang on the order of
// candidates, which can differ between grid and list.
bool Before(const RaycastHit& a, const RaycastHit& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.collider->order() < b.collider->order();
}

template <class OnHit>
void Cast(const Ray& ray, float maxDistance, int32_t mask, OnHit&& onHit) {
    // The negated comparison also turns away a NaN distance; 0 is allowed.
    if (ray.direction == Vec3(0.f) || !(maxDistance >= 0.f)) return;
    static PoseCache cache;
    cache.Revalidate();
    static std::vector<Collider*> near;
    const bool walked = useGrid && BroadPhase::Get().Query(ray, maxDistance, near);
    // Hit callbacks never cast rays, so the candidate list is not reused while it is read.
    const std::vector<Collider*>& candidates = walked ? near : ColliderList::all();
    for (Collider* c : candidates) {
        if (!c->enabled() || c->destroyed()) continue;
        GameObject* go = c->gameObject();
        if (!go->activeSelf() || !LayerMask::Contains(mask, go->layer())) continue;
        // Cheap rejection by a bounding sphere, before the full matrix is built; a little slack for
        // rounding on grazing rays.
        const Transform& t = go->transform();
        const PoseCache::Pose& parent = cache.ParentPose(t);
        Vec3 localCenter;
        float sr;
        c->ObjectSphere(t.localScale(), localCenter, sr);
        sr *= parent.maxScale;
        if (!(sr > 0.f) || !std::isfinite(sr)) continue;
        Vec3 sc = Vec3(parent.matrix * Vec4(t.localPosition() + t.localRotation() * localCenter, 1.f));
        Vec3 oc = sc - ray.origin;
        float along = glm::dot(oc, ray.direction);
        float slack = sr * 1.0001f + 1e-5f;
        // Squared distance from the sphere's center to the ray's line. With oc (3, 4, 0) and
        // direction +x, along is 3 and 25 - 9 = 16, so a sphere whose slack is below 4 is dropped.
        if (glm::dot(oc, oc) - along * along > slack * slack) continue;
        // Drops spheres that lie wholly behind the origin or wholly past maxDistance.
        if (along + slack < 0.f || along - slack > maxDistance) continue;
        // activeSelf was tested above; this test waits until the sphere has thinned out the
        // candidates.
        if (!go->activeInHierarchy()) continue;
        Mat4 world = parent.matrix * PoseCache::Local(t);
        RaycastHit hit;
        if (!c->Intersect(world, ray, maxDistance, hit)) continue;
        hit.collider = c;
        hit.gameObject = go;
        onHit(hit);
    }
}

}  // namespace

// When off, each cast goes through the full collider list.
void Physics::UseBroadPhase(bool on) { useGrid = on; }
bool Physics::broadPhase() { return useGrid; }

std::optional<RaycastHit> Physics::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                           int32_t layerMask) {
    return Raycast(Ray(origin, direction), maxDistance, layerMask);
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, int32_t layerMask) {
    std::optional<RaycastHit> best;
    Cast(ray, maxDistance, layerMask, [&](const RaycastHit& h) {
        // Hits arrive in candidate order, not by distance, so each one is compared with the best
        // so far.
        if (!best || Before(h, *best)) best = h;
    });
    return best;
}

std::vector<RaycastHit> Physics::RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                            int32_t layerMask) {
    return RaycastAll(Ray(origin, direction), maxDistance, layerMask);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int32_t layerMask) {
    std::vector<RaycastHit> hits;
    Cast(ray, maxDistance, layerMask, [&](const RaycastHit& h) { hits.push_back(h); });
    // std::sort may reorder equal elements, so the tie rule in Before is what keeps hits at the
    // same distance in a steady order.
    std::sort(hits.begin(), hits.end(), Before);
    return hits;
}

}  // namespace engine
