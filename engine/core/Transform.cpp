/*
 * Derives world placement on demand by walking up the parent chain; no world matrix is cached.
 * World setters convert into the parent's space, store local values and call MarkMoved, which
 * feeds one shared list of moved transforms. Changing parents also has to keep the child lists,
 * the ancestors' collider counts and the layout versions in step before the World is told.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

namespace {
// Maps -90 to 270. Values from 359.9995 up become 0, so rounding noise just below zero does not
// read as nearly a full turn.
float Normalize360(float deg) {
    float d = std::fmod(deg, 360.f);
    if (d < 0) d += 360.f;
    if (d >= 359.9995f) d = 0.f;
    return d;
}
// Never freed: transforms may outlive other statics at exit.
std::vector<Transform*>& MovedList() {
    static auto* list = new std::vector<Transform*>();
    return *list;
}
}  // namespace

uint64_t Transform::poseEpoch_ = 0;

// Removes itself from the moved list in constant time: the last entry takes its slot and has its
// index updated. Without this the list would keep a dangling pointer.
Transform::~Transform() {
    if (movedIndex_ < 0) return;
    auto& list = MovedList();
    Transform* last = list.back();
    list[static_cast<size_t>(movedIndex_)] = last;
    last->movedIndex_ = movedIndex_;
    list.pop_back();
}

const std::vector<Transform*>& Transform::Moved() { return MovedList(); }

void Transform::ClearMoved() {
    auto& list = MovedList();
    // Indexes must be reset along with the list, or these transforms would count as listed and not
    // be added on their next move.
    for (Transform* t : list) t->movedIndex_ = -1;
    list.clear();
}

void Transform::MarkMovedTree() {
    // A listed transform has its subtree listed already, so the walk stops there, as it does at parts that
    // carry no collider (the moving parts of a model).
    auto& list = MovedList();
    // Call only on an unlisted transform; a second entry would overwrite the index and the
    // destructor would then remove just one of the two.
    movedIndex_ = static_cast<int>(list.size());
    list.push_back(this);
    for (Transform* c : children_)
        if (c->movedIndex_ < 0 && c->spatialBelow_ > 0) c->MarkMovedTree();
}

Quat QuatFromEuler(const Vec3& e) {
    Quat qy = glm::angleAxis(glm::radians(e.y), Vec3(0, 1, 0));
    Quat qx = glm::angleAxis(glm::radians(e.x), Vec3(1, 0, 0));
    Quat qz = glm::angleAxis(glm::radians(e.z), Vec3(0, 0, 1));
    return glm::normalize(qy * qx * qz);
}

// Reads the angles back from the matrix of y * x * z, where row 1, column 2 holds -sin(x). As x
// comes from asin, it ends up in 0 to 90 or 270 to 360, so the result may differ from the angles
// first set while describing the same rotation.
Vec3 EulerFromQuat(const Quat& q) {
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // glm indexes by column first; this takes row, then column.
    auto M = [&](int r, int c) { return m[c][r]; };
    float sx = std::clamp(-M(1, 2), -1.f, 1.f);
    float x, y, z;
    // With x near 90 or -90 degrees, y and z turn about the same axis and cannot be told apart.
    // All of the turn goes to y: (90, 30, 10) comes back as (90, 20, 0).
    if (std::abs(sx) > 0.99999f) {
        x = std::asin(sx);
        z = 0.f;
        y = std::atan2(-M(2, 0), M(0, 0));
    } else {
        x = std::asin(sx);
        y = std::atan2(M(0, 2), M(2, 2));
        z = std::atan2(M(1, 0), M(1, 1));
    }
    return {Normalize360(glm::degrees(x)), Normalize360(glm::degrees(y)), Normalize360(glm::degrees(z))};
}

// Scale applies first, then rotation, then translation, then the parents' matrices.
Mat4 Transform::localToWorldMatrix() const {
    Mat4 local = glm::translate(Mat4(1.f), localPosition_) * glm::mat4_cast(localRotation_) *
                 glm::scale(Mat4(1.f), localScale_);
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

// The object's own rotation and scale do not affect its origin, so the parent's matrix is enough.
Vec3 Transform::position() const {
    if (!parent_) return localPosition_;
    return Vec3(parent_->localToWorldMatrix() * Vec4(localPosition_, 1.f));
}

void Transform::setPosition(const Vec3& p) {
    localPosition_ = parent_ ? Vec3(parent_->worldToLocalMatrix() * Vec4(p, 1.f)) : p;
    MarkMoved();
}

Quat Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

void Transform::setRotation(const Quat& q) {
    // Undoes the parent's world rotation from the left, the reverse of the product in rotation().
    localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * q : q);
    MarkMoved();
}

// Multiplies scales axis by axis and ignores rotation between levels, so it is not exact under a
// rotated, unevenly scaled parent.
Vec3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

Vec3 Transform::TransformPoint(const Vec3& local) const {
    return Vec3(localToWorldMatrix() * Vec4(local, 1.f));
}

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
    return Vec3(worldToLocalMatrix() * Vec4(world, 1.f));
}

Vec3 Transform::TransformDirection(const Vec3& local) const { return rotation() * local; }

// Builds a basis with z toward the target. A target closer than 1e-6 leaves the rotation
// unchanged.
void Transform::LookAt(const Vec3& target, const Vec3& worldUp) {
    Vec3 dir = target - position();
    if (glm::length(dir) < 1e-6f) return;
    dir = glm::normalize(dir);
    Vec3 up = worldUp;
    // Looking almost along the up vector would make the cross product vanish, so z stands in, for
    // instance when looking straight down with the default up.
    if (std::abs(glm::dot(dir, glm::normalize(up))) > 0.9999f) up = Vec3(0, 0, 1);
    Vec3 right = glm::normalize(glm::cross(up, dir));
    Vec3 realUp = glm::cross(dir, right);
    glm::mat3 m(right, realUp, dir);
    setRotation(glm::quat_cast(m));
}

void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& ch = parent_->children_;
    ch.erase(std::remove(ch.begin(), ch.end(), this), ch.end());
    // Must run while parent_ is still set, since the count is taken off the old parent and
    // everything above it.
    if (spatialBelow_ != 0) parent_->AddSpatialBelow(-spatialBelow_);
    parent_->TouchLayout();
    parent_ = nullptr;
    MarkMoved();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_ || parent == this) return;
    // Refuses a parent from this object's own subtree; the resulting cycle would make the upward
    // walks endless.
    if (parent && parent->IsChildOf(this)) return;
    // Activity and world placement are read before detaching, because both can depend on the old
    // parent.
    bool wasActive = owner_->activeInHierarchy();
    Vec3 pos = position();
    Quat rot = rotation();
    Vec3 scale = lossyScale();
    Transform* old = parent_;
    DetachFromParent();
    parent_ = parent;
    if (parent_) {
        parent_->children_.push_back(this);
        if (spatialBelow_ != 0) parent_->AddSpatialBelow(spatialBelow_);
        parent_->TouchLayout();
    }
    MarkMoved();
    owner_->RefreshActiveTree();
    if (worldPositionStays) {
        setPosition(pos);
        setRotation(rot);
        Vec3 ps = parent_ ? parent_->lossyScale() : Vec3(1.f);
        // Divides out the new parent's scale: world scale 6 under a parent of 3 gives local 2. On
        // an axis where the parent's scale is zero, the world value is kept instead.
        localScale_ = Vec3(ps.x != 0 ? scale.x / ps.x : scale.x, ps.y != 0 ? scale.y / ps.y : scale.y,
                           ps.z != 0 ? scale.z / ps.z : scale.z);
    }
    World::Get().OnParentChanged(owner_, old);
    bool nowActive = owner_->activeInHierarchy();
    if (wasActive != nowActive) World::Get().OnHierarchyActiveChanged(owner_, nowActive);
}

Transform* Transform::GetChild(int i) const {
    if (i < 0 || i >= childCount()) return nullptr;
    return children_[static_cast<size_t>(i)];
}

// A root's index is its place in the World's root list, or 0 if it is not found there.
int Transform::GetSiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : std::vector<Transform*>{};
    if (!parent_) {
        const auto& roots = World::Get().roots();
        auto it = std::find(roots.begin(), roots.end(), owner_);
        return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
    }
    auto it = std::find(list.begin(), list.end(), this);
    return static_cast<int>(it - list.begin());
}

// Does nothing for roots. The index counts positions after this child is taken out: moving A to 1
// in A, B, C gives B, A, C.
void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& ch = parent_->children_;
    ch.erase(std::remove(ch.begin(), ch.end(), this), ch.end());
    index = std::clamp(index, 0, static_cast<int>(ch.size()));
    ch.insert(ch.begin() + index, this);
    parent_->TouchLayout();
}

void Transform::SetAsLastSibling() {
    // The count is one past the last valid place once this child is removed; the clamp brings it
    // back.
    if (parent_) SetSiblingIndex(parent_->childCount());
}

// Follows the first child with a matching name at each level and does not go back: "a/b" fails if
// the first "a" has no "b", even when a second "a" has one. Inactive children match too.
Transform* Transform::Find(const std::string& path) const {
    const Transform* cur = this;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* next = nullptr;
        for (auto* c : cur->children_)
            if (c->owner_->name() == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        cur = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Transform*>(cur);
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

}  // namespace engine
