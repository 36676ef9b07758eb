#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/anim/ClipAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/foundation/config/EatSheepObjData.h"
#include "game/foundation/scene/AnimationListener.h"
#include "game/fruit/board/SheepPlaceState.h"

namespace game {

// A piece of the fruit board (goose or fruit): its layout entry, cell, colour, kind and place state, and
// its model's clips.
class EatObjectBase : public engine::Component {
  public:
    using AnimCallback = std::function<void(const std::string&)>;

    const EatSheepObjData& ObjData() const { return _objData; }
    SheepPlaceState SheepPalce() const { return _sheepPalce; }
    void setSheepPalce(SheepPlaceState s) { _sheepPalce = s; }
    int32_t ObjIndex() const { return _objIndex; }
    int32_t ObjColor() const { return _ObjColor; }
    int32_t ObjType() const { return _objType; }
    bool IsGround() const { return _sheepPalce == SheepPlaceState::Ground; }
    bool IsRacing() const { return _sheepPalce == SheepPlaceState::Race; }
    bool IsRemove() const { return _sheepPalce == SheepPlaceState::Remove; }
    engine::ClipAnimation* anim() const { return _anim.get(); }

    // Stops the wait for a clip's end.
    virtual void OnRemove();
    // The tap (nothing for a plain piece).
    virtual void HandleClick() {}
    // Plays the clip when the model has it; a one-shot clip reports its end to OnAnimationComplete, then to
    // onComplete.
    virtual void SetAnimation(const std::string& animationName, bool isLoop,
                              AnimCallback onComplete = nullptr);
    // By default the piece stands again.
    virtual void OnAnimationComplete(const std::string& animationName);

    void DumpFields(engine::Json& out) const override;

  protected:
    void SetData(const EatSheepObjData& data);
    void FindAnim(engine::GameObject* holder);
    void OnDestroy() override;

    std::unique_ptr<AnimationListener> _animListener;
    AnimCallback onAnimationCompleteCallback;
    engine::Ref<engine::ClipAnimation> _anim;
    EatSheepObjData _objData;
    SheepPlaceState _sheepPalce = SheepPlaceState::Ground;
    int32_t _objIndex = 1;
    int32_t _ObjColor = 1;
    int32_t _objType = 1;
};

}  // namespace game
