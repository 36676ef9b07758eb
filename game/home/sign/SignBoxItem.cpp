/*
 * Switches one sign-in box between closed, shaking, opening and open by toggling its objects, and
 * moves it with two separate tween sequences: the idle float of the box itself and the pop of its
 * award cell. The float starts from the pose stored in Awake, and stopping it writes that pose
 * back. An opening shows no award by itself: ClickBoxAward plays the figure and hands control to
 * its callback.
 */
#include "game/home/sign/SignBoxItem.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tasks/DelayedCall.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/layout/RectTransform.h"
#include "game/foundation/helper/GameHelper.h"
#include "game/foundation/view/UiFields.h"
#include "game/home/AwardItem.h"

namespace game {

namespace {

engine::ui::RectTransform* RectOf(engine::Component* c) {
    return c ? c->GetComponent<engine::ui::RectTransform>() : nullptr;
}

void Show(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

}  // namespace

// The rest pose is read once, before a float moves the box; PlayFloatAnimation and
// StopCurrentAnimation both build on it. Without a RectTransform the position keeps its default of
// zero.
void SignBoxItem::Awake() {
    if (auto* rect = RectOf(this)) originalPosition = rect->anchoredPosition();
    originalScale = transform().localScale();
}

void SignBoxItem::OnDisable() { StopCurrentAnimation(); }

void SignBoxItem::OnDestroy() {
    ClearCurrentFigureComplete();
    if (awardPop_) awardPop_->Kill();
}

void SignBoxItem::setOpen(int32_t awardId) {
    if (awardId < 0) {
        UiFields::Show(closeImg, true);
        UiFields::Show(openImg, false);
        Show(figureGraphic.get(), false);
        Show(awardItem.get(), false);
    } else if (awardId == 0) {
        UiFields::Show(closeImg, false);
        UiFields::Show(openImg, false);
        Show(awardItem.get(), false);
        Show(figureGraphic.get(), true);
        PlayFigure("yaohuang", true, nullptr);
    } else {
        UiFields::Show(closeImg, false);
        Show(figureGraphic.get(), false);
        UiFields::Show(openImg, true);
        // No opening is played on this path, so the award is placed at its final position and size
        // at once.
        showAward(awardId, false);
    }
}

// The callback hangs on a fixed 0.7 s timer and not on the end of the figure, so it also comes
// when no figure could be played. It is skipped once self no longer resolves.
void SignBoxItem::ClickBoxAward(bool isClick, std::function<void()> cb) {
    Show(figureGraphic.get(), true);
    UiFields::Show(closeImg, false);
    PlayFigure(isClick ? "kaixiangzi" : "kaixiangzi2", false, nullptr);
    engine::DelayedCall(
        0.7f,
        [self = engine::Ref<SignBoxItem>(this), cb = std::move(cb)] {
            if (self && cb) cb();
        },
        true, this);
}

void SignBoxItem::showAward(int32_t awardId, bool doAct) {
    AwardItem* cell = awardItem.get();
    if (!cell) return;
    cell->gameObject()->SetActive(true);
    cell->setData(GameHelper::getAwardData(awardId), 1);
    engine::ui::RectTransform* rect = RectOf(cell);
    // The earlier pop has to end before the cell is placed, or its tweens would go on moving the
    // cell away from the new values.
    if (awardPop_) awardPop_->Kill();
    if (!doAct) {
        if (rect) rect->setAnchoredPosition({rect->anchoredPosition().x, 48.f});
        cell->transform().setLocalScale(engine::Vec3(1.f));
        return;
    }
    // The resting height is the constant 48, not the cell's present height, so a pop cut short
    // does not shift the next one: it again rises from -32 to 48.
    const engine::Vec2 home = rect ? engine::Vec2(rect->anchoredPosition().x, 48.f) : engine::Vec2(0.f);
    if (rect) rect->setAnchoredPosition({home.x, home.y - 80.f});
    cell->transform().setLocalScale(engine::Vec3(0.f));
    engine::Ref<engine::ui::RectTransform> rectRef(rect);
    auto rise = engine::Tweens::Float(home.y - 80.f, home.y, 0.2f, [rectRef, x = home.x](float y) {
        if (rectRef) rectRef->setAnchoredPosition({x, y});
    });
    rise->SetEase(engine::Ease::OutBack);
    awardPop_ = engine::Tweens::NewSequence();
    awardPop_->Append(rise);
    // Joined, the growth runs beside the rise for 0.2 s; the swell to 1.1 and the return to 1
    // follow at 0.1 s each, 0.4 s in total.
    awardPop_->Join(engine::Tweens::Scale(cell->gameObject(), 1.f, 0.2f)->SetEase(engine::Ease::OutBack));
    awardPop_->Append(engine::Tweens::Scale(cell->gameObject(), 1.1f, 0.1f)->SetEase(engine::Ease::Linear));
    awardPop_->Append(engine::Tweens::Scale(cell->gameObject(), 1.f, 0.1f)->SetEase(engine::Ease::Linear));
    awardPop_->SetTarget(cell);
}

// onComplete runs at once when the skeleton or the track is missing, so a caller waiting for it is
// not left hanging. For a looping figure that does start, it is dropped.
void SignBoxItem::PlayFigure(const std::string& name, bool loop, std::function<void()> onComplete) {
    if (!figureGraphic) {
        engine::Log::Error("SignBoxItem: 宝箱动画不存在 " + gameObject()->name());
        if (onComplete) onComplete();
        return;
    }
    // This comes before SetAnimation because the listener must be taken off the old track, and the
    // next line overwrites the only handle to it.
    ClearCurrentFigureComplete();
    currentFigureTrack_ = figureGraphic->SetAnimation(0, name, loop);
    if (!currentFigureTrack_) {
        if (onComplete) onComplete();
        return;
    }
    if (!loop && onComplete)
        currentCompleteCallback_ = currentFigureTrack_->AddCompleteListener(
            [self = engine::Ref<SignBoxItem>(this), fn = std::move(onComplete)](engine::TrackEntry&) {
                if (self) fn();
            });
}

// An id of 0 stands for no listener, which makes repeated calls harmless.
void SignBoxItem::ClearCurrentFigureComplete() {
    if (currentFigureTrack_ && currentCompleteCallback_)
        currentFigureTrack_->RemoveCompleteListener(currentCompleteCallback_);
    currentCompleteCallback_ = 0;
}

// The delay is a part of the sequence that loops, so one round takes delay + 2 * duration. Each
// round ends at the base height, where the next begins without a jump.
void SignBoxItem::PlayFloatAnimation(float delay, float floatHeight, float duration, int loops) {
    StopCurrentAnimation();
    engine::ui::RectTransform* rect = RectOf(this);
    if (!rect) return;
    engine::Ref<engine::ui::RectTransform> rectRef(rect);
    const engine::Vec2 base = originalPosition;
    auto set = [rectRef, base](float y) {
        if (rectRef) rectRef->setAnchoredPosition({base.x, y});
    };
    currentAnimation_ = engine::Tweens::NewSequence();
    currentAnimation_->AppendInterval(delay);
    currentAnimation_->Append(
        engine::Tweens::Float(base.y, base.y + floatHeight, duration, set)->SetEase(engine::Ease::Linear));
    currentAnimation_->Append(
        engine::Tweens::Float(base.y + floatHeight, base.y, duration, set)->SetEase(engine::Ease::Linear));
    currentAnimation_->SetLoops(loops);
    currentAnimation_->SetTarget(this);
}

// Killing comes first so that no later tween step overwrites the restored pose. With no float
// running the pose is still written back.
void SignBoxItem::StopCurrentAnimation() {
    if (currentAnimation_) currentAnimation_->Kill();
    currentAnimation_ = nullptr;
    if (auto* rect = RectOf(this)) rect->setAnchoredPosition(originalPosition);
    transform().setLocalScale(originalScale);
}

void SignBoxItem::ReadFields(const engine::FieldReader& f) {
    figureGraphic = UiFields::Comp<engine::SkeletonAnimation>(f, "figureGraphic");
    openImg = UiFields::Obj(f, "openImg");
    closeImg = UiFields::Obj(f, "closeImg");
    awardItem = UiFields::Comp<AwardItem>(f, "awardItem");
}

VANDRA_REGISTER_COMPONENT(SignBoxItem, "SignBoxItem")

}  // namespace game
