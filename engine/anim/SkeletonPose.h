#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class SkeletonAnimation;

// Poses the object it sits on from what a SkeletonAnimation plays, so that a skeletal graphic is seen to
// move: each animation has keyframes of scale and turn about the view axis, read at the track's time
// (looping entries wrap). Between keys the pose is interpolated linearly; before the first key and with no
// keys for the animation the object keeps its rest pose.
//
// Template fields ("SkeletonPose"):
//   "skeleton": "path"   (else the SkeletonAnimation on the same object)
//   "track": 0
//   "keys": {"animation": [{"t": 0, "scale": 0.2, "angle": 0}, {"t": 0.5, "scale": 1.1, "angle": 20}]}
class SkeletonPose : public Component {
  public:
    struct Key {
        float t = 0.f;
        float scale = 1.f;
        float angle = 0.f;
    };

    void ReadFields(const FieldReader& fields) override;
    void DumpFields(Json& out) const override;

    void SetKeys(const std::string& animation, std::vector<Key> keys);
    // The pose (scale factor, angle) at a time of an animation; the rest pose (1, 0) without keys.
    Key PoseAt(const std::string& animation, float time) const;
    // Applies the pose of the skeleton's current entry now.
    void Apply();

  protected:
    void Awake() override;
    void LateUpdate() override { Apply(); }

  private:
    Ref<SkeletonAnimation> skeleton_;
    int track_ = 0;
    std::map<std::string, std::vector<Key>> keys_;
    Vec3 restScale_{1.f};
    Vec3 restEuler_{0.f};
    Key last_;
};

}  // namespace engine
