#pragma once
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

// Every running top-level tween, advanced in the Tweens phase in the order they were made. Engine side of
// Tweens; game code uses Tweens.
class TweenManager {
  public:
    static void Add(const TweenPtr& tween);
    static int KillTarget(const void* key, bool complete);
    static int KillEverything(bool complete);
    static bool IsTweening(const void* key);
    static int ActiveCount();

  private:
    static void Update();
    static void Sweep();
    static void Reset();
};

}  // namespace engine
