#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

namespace engine {

class GameObject;

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// Rotation from Euler degrees, applied z first, then x, then y (y is up, z is forward).
Quat QuatFromEuler(const Vec3& degrees);
// Euler degrees of a rotation, each in [0, 360).
Vec3 EulerFromQuat(const Quat& q);

// Placement of an object in its parent and in the world. Owned by its GameObject.
class Transform {
  public:
    explicit Transform(GameObject* owner) : owner_(owner) {}
    ~Transform();
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject* gameObject() const { return owner_; }

    // Local placement.
    const Vec3& localPosition() const { return localPosition_; }
    void setLocalPosition(const Vec3& p) {
        localPosition_ = p;
        MarkMoved();
    }
    const Quat& localRotation() const { return localRotation_; }
    void setLocalRotation(const Quat& q) {
        localRotation_ = glm::normalize(q);
        MarkMoved();
    }
    Vec3 localEulerAngles() const { return EulerFromQuat(localRotation_); }
    void setLocalEulerAngles(const Vec3& e) {
        localRotation_ = QuatFromEuler(e);
        MarkMoved();
    }
    const Vec3& localScale() const { return localScale_; }
    void setLocalScale(const Vec3& s) {
        localScale_ = s;
        MarkMoved();
    }

    // World placement.
    Vec3 position() const;
    void setPosition(const Vec3& p);
    Quat rotation() const;
    void setRotation(const Quat& q);
    Vec3 eulerAngles() const { return EulerFromQuat(rotation()); }
    void setEulerAngles(const Vec3& e) { setRotation(QuatFromEuler(e)); }
    Vec3 lossyScale() const;
    Mat4 localToWorldMatrix() const;
    Mat4 worldToLocalMatrix() const;
    Vec3 TransformPoint(const Vec3& local) const;
    Vec3 InverseTransformPoint(const Vec3& world) const;
    Vec3 TransformDirection(const Vec3& local) const;

    Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }
    Vec3 right() const { return rotation() * Vec3(1, 0, 0); }
    Vec3 up() const { return rotation() * Vec3(0, 1, 0); }
    void Translate(const Vec3& worldDelta) { setPosition(position() + worldDelta); }
    // Adds local Euler degrees about the object's own axes.
    void Rotate(const Vec3& eulerDegrees) {
        localRotation_ = glm::normalize(localRotation_ * QuatFromEuler(eulerDegrees));
        MarkMoved();
    }
    void LookAt(const Vec3& worldTarget, const Vec3& worldUp = Vec3(0, 1, 0));

    // Hierarchy.
    Transform* parent() const { return parent_; }
    // worldPositionStays keeps the world placement; otherwise the local values are kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int i) const;
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // "a/b/c" below this object.
    Transform* Find(const std::string& path) const;
    Transform* root();
    bool IsChildOf(const Transform* other) const;

    // Transforms whose world placement may have changed since the last ClearMoved, each listed once, and
    // only where a collider sits on it or below it: a listed transform's subtree is listed
    // too, down to the parts that carry none. Spatial indexes read it instead of scanning everything.
    static const std::vector<Transform*>& Moved();
    static void ClearMoved();
    void MarkMoved() {
        if (spatialBelow_ <= 0) return;
        ++poseEpoch_;
        if (movedIndex_ < 0) MarkMovedTree();
    }
    // Changes whenever a transform with a collider on or below it moves, or a collider comes or
    // goes: world poses read for spatial queries stay good while it holds.
    static uint64_t poseEpoch() { return poseEpoch_; }
    // Changes whenever a child is added, removed, renamed or reordered anywhere below this transform, so a
    // path found once stays good for as long as it holds.
    uint32_t layoutVersion() const { return layoutVersion_; }

  private:
    friend class GameObject;
    friend class World;
    void DetachFromParent();
    void MarkMovedTree();
    // Counts colliders on this transform and its parents.
    void AddSpatialBelow(int n) {
        ++poseEpoch_;
        for (Transform* t = this; t; t = t->parent_) t->spatialBelow_ += n;
    }
    void TouchLayout() {
        for (Transform* t = this; t; t = t->parent_) ++t->layoutVersion_;
    }

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{0.f};
    Quat localRotation_{1.f, 0.f, 0.f, 0.f};
    Vec3 localScale_{1.f};
    static uint64_t poseEpoch_;
    int movedIndex_ = -1;
    int spatialBelow_ = 0;  // colliders on this object and in its subtree
    uint32_t layoutVersion_ = 0;
};

}  // namespace engine
