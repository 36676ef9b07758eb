#pragma once
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/physics/LayerMask.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

// Ray queries against every enabled collider on an active object whose layer is in the mask. Transforms
// are read at the moment of the call. A ray that starts inside a collider does not hit that collider.
// A zero direction, or a negative or NaN length, hits nothing.
class Physics {
  public:
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // The nearest hit (equal distances: the collider created first).
    static std::optional<RaycastHit> Raycast(const Vec3& origin, const Vec3& direction,
                                             float maxDistance = Infinity,
                                             int32_t layerMask = LayerMask::All);
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Infinity,
                                             int32_t layerMask = LayerMask::All);
    // Every hit, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Vec3& origin, const Vec3& direction,
                                              float maxDistance = Infinity,
                                              int32_t layerMask = LayerMask::All);
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity,
                                              int32_t layerMask = LayerMask::All);

    // Queries go through the spatial grid unless it is switched off; then every collider is scanned. Both
    // give the same answers (tests and benchmarks compare them).
    static void UseBroadPhase(bool on);
    static bool broadPhase();
};

}  // namespace engine
