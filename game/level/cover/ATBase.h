#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/anim/ClipAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/level/cover/AdditionType.h"
#include "game/foundation/scene/AnimationListener.h"

namespace game {

// A cover on a goose: decides whether a tap may move it and counts the geese that reach the race track.
class ATBase : public engine::Component {
public:
    using RemoveCallback = std::function<void(bool)>;

    virtual void SetAnimation(const std::string& animName, bool isLoop) = 0;
    virtual AdditionType tp() const = 0;
    virtual int32_t val() const = 0;
    virtual void setVal(int32_t v) = 0;
    virtual int32_t totalVal() const = 0;
    virtual void setTotalVal(int32_t v) = 0;
    virtual const RemoveCallback& OnRemoveCallback() const = 0;
    virtual void setOnRemoveCallback(RemoveCallback cb) = 0;
    virtual void Init(int32_t val) = 0;
    // One goose has reached the race track.
    virtual void UpdateState() = 0;
    // May a tap move the goose.
    virtual bool CanClick() = 0;
    // Takes the cover away; from then on it counts as absent.
    virtual void Remove();

    bool IsRemoved() const { return removed_ || destroyed(); }
    engine::ClipAnimation* anim() const { return anim_.get(); }
    // Created on first use with this cover as owner.
    AnimationListener* animListener();

protected:
    // The clip player of the first child.
    void FindAnim();

    engine::Ref<engine::ClipAnimation> anim_;
    std::unique_ptr<AnimationListener> _animListener;
    bool removed_ = false;
};

}  // namespace game
