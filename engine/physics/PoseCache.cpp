#include "engine/physics/PoseCache.h"

#include <algorithm>
#include <cmath>

namespace engine {

Mat4 PoseCache::Local(const Transform& t) {
    Mat4 m = glm::mat4_cast(t.localRotation());
    const Vec3& s = t.localScale();
    m[0] *= s.x;
    m[1] *= s.y;
    m[2] *= s.z;
    m[3] = Vec4(t.localPosition(), 1.f);
    return m;
}

Mat4 PoseCache::LocalToWorld(const Transform& t) {
    Mat4 m = Local(t);
    for (const Transform* p = t.parent(); p; p = p->parent()) m = Local(*p) * m;
    return m;
}

float PoseCache::MaxScale(const Mat4& m) {
    Vec3 x(m[0]), y(m[1]), z(m[2]);
    float a = glm::length(x), b = glm::length(y), c = glm::length(z);
    // Orthogonal axes stretch by the longest axis; a sheared matrix (a non-uniform parent of a turned child)
    // by no more than the root of the squares.
    float tol = 1e-4f * (a * b + b * c + a * c);
    bool orthogonal =
        std::abs(glm::dot(x, y)) <= tol && std::abs(glm::dot(y, z)) <= tol && std::abs(glm::dot(x, z)) <= tol;
    return orthogonal ? std::max({a, b, c}) : std::sqrt(a * a + b * b + c * c);
}

const PoseCache::Pose& PoseCache::ParentPose(const Transform& t) {
    return t.parent() ? Memo(*t.parent()) : identity_;
}

void PoseCache::Clear() {
    memo_.clear();
    lastKey_ = nullptr;
    lastPose_ = nullptr;
}

void PoseCache::Revalidate() {
    const uint64_t now = Transform::poseEpoch();
    if (now == epoch_) return;
    Clear();
    epoch_ = now;
}

const PoseCache::Pose& PoseCache::Memo(const Transform& t) {
    // Siblings usually come one after another, so the last parent answers most lookups.
    if (&t == lastKey_) return *lastPose_;
    auto it = memo_.find(&t);
    if (it == memo_.end()) {
        Pose p;
        p.matrix = ParentPose(t).matrix * Local(t);
        p.maxScale = MaxScale(p.matrix);
        it = memo_.emplace(&t, p).first;
    }
    lastKey_ = &t;
    lastPose_ = &it->second;
    return it->second;
}

}  // namespace engine
