#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/physics/PoseCache.h"
#include "engine/physics/Ray.h"

namespace engine {

class Collider;

// A uniform grid over the ground plane (x and z) that hands a ray the colliders whose bounding spheres
// lie in the cells it crosses. Colliders are filed when they come to life and filed again when their
// object or a parent moves, so a query touches only what is near the ray. What a query then tests is
// exactly what the full scan would test, so the answers are the same.
class BroadPhase {
  public:
    static constexpr float kCellSize = 1.5f;
    // A collider spanning more cells than this is tested by every ray instead.
    static constexpr int64_t kMaxCells = 4096;

    static BroadPhase& Get();

    void Add(Collider* c);
    void Remove(Collider* c);
    // A shape's fields changed after it was filed.
    void ShapeChanged(Collider* c);

    // Every collider that a ray from 0 to maxDistance along `ray` could hit, each once, into `out`. False
    // when the ray cannot be walked (not finite): the caller scans every collider then.
    bool Query(const Ray& ray, float maxDistance, std::vector<Collider*>& out);

  private:
    // A filed collider with the sphere it was filed by, so a query turns away the ones its ray passes
    // clear of without reading them.
    struct Entry {
        Collider* collider;
        Vec3 center;
        float radius;  // the rejection's slack and a margin more
    };
    struct CellRange {
        int32_t x0 = 0, z0 = 0, x1 = -1, z1 = -1;
    };
    void Refresh();
    void File(Collider* c);
    void Unfile(Collider* c);
    static uint64_t Key(int32_t x, int32_t z) {
        return (static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32) | static_cast<uint32_t>(z);
    }
    bool Clip(const Ray& ray, float maxDistance, float& t0, float& t1) const;
    const std::vector<Entry>* Cell(int32_t x, int32_t z) const {
        auto it = cells_.find(Key(x, z));
        return it == cells_.end() ? nullptr : &it->second;
    }

    std::unordered_map<uint64_t, std::vector<Entry>> cells_;
    std::vector<Collider*> everywhere_;
    std::vector<Collider*> pending_;
    // Cells that ever held a collider; rays are walked only inside them.
    int32_t minX_ = 0, minZ_ = 0, maxX_ = -1, maxZ_ = -1;
    uint32_t stamp_ = 0;
    PoseCache cache_;
};

}  // namespace engine
