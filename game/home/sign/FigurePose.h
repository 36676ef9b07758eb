#pragma once
#include <map>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SkeletonAnimation;
}
namespace engine::ui {
class Image;
}

namespace game {

// Shows what a skeletal graphic of the interface is playing, since the stand-in has no mesh: the object
// swings, grows and takes a tint by the animation on track 0, as the template lists them per name.
//
//   "poses": {"yaohuang": {"swing": 10}, "kaixiangzi": {"grow": 0.3, "tint": "#FFD54F"}}
//
// swing: degrees of a to-and-fro turn about z over the animation's length; grow: scale added (a looping
// animation pulses, a one-shot one grows with its progress and holds); tint: the image's colour while it
// plays.
class FigurePose : public engine::Component {
  public:
    struct Pose {
        float swing = 0.f;
        float grow = 0.f;
        std::optional<engine::Vec4> tint;
    };

    // The pose of an animation at a time into it (seconds), for an animation of that length.
    static void Apply(const Pose& pose, double time, float length, bool loop, engine::Transform& t,
                      float baseScale);

    void ReadFields(const engine::FieldReader& f) override;

  protected:
    void Awake() override;
    void LateUpdate() override;

  private:
    std::map<std::string, Pose> poses_;
    engine::Ref<engine::SkeletonAnimation> skeleton_;
    engine::Ref<engine::ui::Image> image_;
    engine::Vec4 baseColor_{1.f};
    float baseScale_ = 1.f;
};

}  // namespace game
