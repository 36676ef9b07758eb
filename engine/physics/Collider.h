#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

// A shape that rays can hit, placed by its object's world transform (position, rotation, lossy scale) and
// on its object's layer. Only enabled colliders on active objects are hit. The shape's fields are read
// when it is first queried and whenever its object or a parent moves; code that changes them later calls
// ShapeChanged.
class Collider : public Component {
  public:
    ~Collider() override;

    // World-space box around the shape, as the transforms stand now.
    Bounds bounds() const;

    // Physics side; world is the object's local-to-world matrix.
    // A sphere around the shape in the object's space, scaled by the object's own scale but not yet turned,
    // for cheap rejection. A radius of 0 marks a shape that cannot be hit.
    virtual void ObjectSphere(const Vec3& ownScale, Vec3& center, float& radius) const = 0;
    // The first entry of the ray (unit direction) no farther than maxDistance. A ray that starts inside the
    // shape does not hit it.
    virtual bool Intersect(const Mat4& world, const Ray& ray, float maxDistance, RaycastHit& hit) const = 0;
    virtual Bounds WorldBounds(const Mat4& world) const = 0;

    // Position in the physics list (-1: not listed).
    int physicsIndex() const { return physicsIndex_; }
    void ShapeChanged();

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    friend class ColliderList;
    friend class BroadPhase;
    enum class GridState : uint8_t { None, Cells, Everywhere };
    int physicsIndex_ = -1;
    GridState gridState_ = GridState::None;
    bool pending_ = false;
    uint32_t queryStamp_ = 0;
    int32_t gridX0_ = 0, gridZ0_ = 0, gridX1_ = -1, gridZ1_ = -1;
};

}  // namespace engine
