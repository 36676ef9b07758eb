#pragma once
#include <unordered_map>

#include "engine/core/Transform.h"

namespace engine {

// World matrices of the parents one query needs, each computed once per query. A cache lives for one query
// only, so it always sees the transforms as they are at the moment of the call.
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

private:
    const Pose& Memo(const Transform& t);
    std::unordered_map<const Transform*, Pose> memo_;
    const Transform* lastKey_ = nullptr;
    const Pose* lastPose_ = nullptr;
    Pose identity_;
};

}  // namespace engine
