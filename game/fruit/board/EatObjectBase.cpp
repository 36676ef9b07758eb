/*
 * Holds a board piece's layout data and drives its clips through an AnimationListener. FindAnim
 * must run first: without it SetAnimation does nothing.
 */
#include "game/fruit/board/EatObjectBase.h"

#include "engine/core/Json.h"

namespace game {

void EatObjectBase::SetData(const EatSheepObjData& data) {
    _objData = data;
    _objIndex = data.index;
    _ObjColor = data.color;
    _objType = data.objType;
}

void EatObjectBase::FindAnim(engine::GameObject* holder) {
    _anim = holder ? holder->GetComponent<engine::ClipAnimation>() : nullptr;
    // The old listener is shut down before its replacement is made, which is tied to this piece
    // and may get a null clip player.
    if (_animListener) _animListener->Cleanup();
    _animListener = std::make_unique<AnimationListener>(this, _anim.get());
}

void EatObjectBase::OnRemove() {
    if (_animListener) _animListener->StopAnimationCoroutine();
}

void EatObjectBase::SetAnimation(const std::string& animationName, bool isLoop, AnimCallback onComplete) {
    engine::ClipAnimation* a = _anim.get();
    // A missing clip returns before onComplete is stored, so that callback is not called.
    if (!_animListener || !a || !a->HasClip(animationName)) return;
    onAnimationCompleteCallback = std::move(onComplete);
    engine::Ref<EatObjectBase> self(this);
    _animListener->PlayAnimation(
        animationName, isLoop,
        [self](const std::string& name) {
            if (!self) return;
            // Taken out before OnAnimationComplete, because the default one plays "Stand" and so
            // overwrites the member with null; kept runs last, so a clip it starts follows "Stand"
            // instead of being replaced by it.
            AnimCallback kept = std::move(self->onAnimationCompleteCallback);
            self->onAnimationCompleteCallback = nullptr;
            self->OnAnimationComplete(name);
            if (kept) kept(name);
        },
        true);
}

void EatObjectBase::OnAnimationComplete(const std::string& /*animationName*/) { SetAnimation("Stand", true); }

void EatObjectBase::OnDestroy() {
    if (_animListener) _animListener->Cleanup();
    _animListener.reset();
}

void EatObjectBase::DumpFields(engine::Json& out) const {
    out["index"] = _objIndex;
    out["color"] = _ObjColor;
    out["objType"] = _objType;
    out["place"] = static_cast<int32_t>(_sheepPalce);
}

}  // namespace game
