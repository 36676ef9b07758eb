#pragma once
#include <functional>
#include <string>

#include "engine/anim/TrackEntry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenTypes.h"

namespace engine {
class SkeletonAnimation;
}

namespace game {

class AwardItem;

// One box of the sign-in: closed at rest, shaking while it waits for today's pick, opening, and open with
// its award; it floats up and down while the dialog is shown.
class SignBoxItem : public engine::Component {
  public:
    engine::Ref<engine::SkeletonAnimation> figureGraphic;
    engine::Ref<engine::GameObject> openImg;
    engine::Ref<engine::GameObject> closeImg;
    engine::Ref<AwardItem> awardItem;
    engine::Vec2 originalPosition{0.f};
    engine::Vec3 originalScale{1.f};

    // Below 0 a closed box at rest, 0 today's box waiting (shaking), above 0 open showing that award.
    void setOpen(int32_t awardId);
    // Plays the opening ("kaixiangzi" for the chosen box, "kaixiangzi2" for the others); cb 0.7 s later.
    void ClickBoxAward(bool isClick, std::function<void()> cb);
    // The award in the box's cell; with doAct it pops in from below.
    void showAward(int32_t awardId, bool doAct);
    void PlayFigure(const std::string& name, bool loop, std::function<void()> onComplete);
    void PlayFloatAnimation(float delay, float floatHeight, float duration, int loops);
    void StopCurrentAnimation();

    void ReadFields(const engine::FieldReader& f) override;

  protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void ClearCurrentFigureComplete();

    engine::SequencePtr currentAnimation_;
    engine::SequencePtr awardPop_;
    engine::TrackEntryPtr currentFigureTrack_;
    int currentCompleteCallback_ = 0;
};

}  // namespace game
