/*
 * Manages a cover's clip animation and its listener. The listener takes anim_ when first asked for
 * and is then kept, so FindAnim has to run before the first animListener call.
 */
#include "game/level/cover/ATBase.h"

#include "engine/anim/ClipAnimation.h"

namespace game {

AnimationListener* ATBase::animListener() {
    if (!_animListener) _animListener = std::make_unique<AnimationListener>(this, anim_.get());
    return _animListener.get();
}

void ATBase::FindAnim() {
    anim_ = nullptr;
    if (transform().childCount() > 0)
        anim_ = transform().GetChild(0)->gameObject()->GetComponent<engine::ClipAnimation>();
}

void ATBase::Remove() {
    // The listener is cleaned up before the object it belongs to is destroyed.
    if (_animListener) {
        _animListener->Cleanup();
        _animListener.reset();
    }
    removed_ = true;
    engine::Destroy(gameObject());
}

}  // namespace game
