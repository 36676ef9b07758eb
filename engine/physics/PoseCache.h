#pragma once
#include <unordered_map>

#include "engine/core/Transform.h"

namespace engine {

// World matrices of the parents that queries need, each computed once for as long as no collider or part
// above one moves (Transform::poseEpoch), so a cache always answers the transforms as they are at the
// moment of the call.
class PoseCache {
public:
    struct Pose {
        Mat4 matrix{1.f};
        float maxScale = 1.f;  // the largest stretch the matrix gives a length
    };

    static Mat4 Local(const Transform& t);
    static Mat4 LocalToWorld(const Transform& t);
    static float MaxScale(const Mat4& m);

    // The world pose of t's parent (identity for a root).
    const Pose& ParentPose(const Transform& t);
    Mat4 World(const Transform& t) { return ParentPose(t).matrix * Local(t); }
    void Clear();
    // Forgets what it holds when a collider or a part above one moved since it was filled.
    void Revalidate();

private:
    const Pose& Memo(const Transform& t);
    std::unordered_map<const Transform*, Pose> memo_;
    const Transform* lastKey_ = nullptr;
    const Pose* lastPose_ = nullptr;
    Pose identity_;
    uint64_t epoch_ = 0;
};

}  // namespace engine
