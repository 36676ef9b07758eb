#pragma once
#include <functional>

#include "engine/tasks/DelayedCallHandle.h"
#include "engine/tasks/OwnerRef.h"

namespace engine {

// Calls fn once, `seconds` from now, in the Tweens phase of the frame (fire and forget). The time of the
// frame in which it is made counts as already spent, so it fires in the first tween update at which
// `seconds` have passed since this frame: 0 s fires at the next tween update (this frame's, when made
// before it; the next frame's, when made during it). Unscaled time by default; unscaled = false follows
// the time scale. With an owner, it is dropped once the owner is destroyed. Calls due in the same update
// run in the order they were made, before the tweens advance.
//
//   DelayedCall(1.5f, [self = Ref<Level>(this)] { if (self) self->ShowResult(); });
DelayedCallHandle DelayedCall(float seconds, std::function<void()> fn, bool unscaled = true,
                              OwnerRef owner = {});

// Delayed calls still waiting.
int PendingDelayedCalls();

}  // namespace engine
