#pragma once
#include <functional>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

// Tweens, pauses and callbacks on one timeline. Build it before its first frame (a part added after it has
// begun playing is refused with a warning, and a new tween so refused is killed):
//
//   auto seq = Tweens::NewSequence();
//   seq->Append(Tweens::Scale(obj, 1.1f, 0.3f)->SetEase(Ease::Linear))
//      ->Append(Tweens::Scale(obj, 1.f, 0.1f)->SetEase(Ease::Linear))
//      ->AppendInterval(0.6f)
//      ->AppendCallback([] { ... });
//   seq->SetLoops(-1);
//
// A part starts (reads its start values) when the timeline reaches it and takes the time of its delay
// plus all its loops (a part looping forever counts once). On a Restart loop the parts are put back to
// their start values, last part first; on an Incremental loop each part goes on from where it ended.
// Callbacks fire once per loop when the timeline passes them. A part is owned by its sequence: control
// the sequence, not the part. The sequence is "tweening" its own target and every part's target, and
// stops quietly when one of those targets is destroyed.
class Sequence : public Tween {
  public:
    Sequence() : Tween(0.0) {}

    // Adds the tween at the end of the timeline.
    SequencePtr Append(const TweenPtr& tween);
    // Adds the tween at the start of the last appended item, playing alongside it.
    SequencePtr Join(const TweenPtr& tween);
    // Adds a pause at the end.
    SequencePtr AppendInterval(float seconds);
    // Adds a callback at the end.
    SequencePtr AppendCallback(std::function<void()> fn);

  protected:
    void Render(double position, int increment) override;
    void OnRestartLoop() override { ResetParts(true); }
    void OnIncrementalLoop() override { ResetParts(false); }
    void RestoreStart() override {}
    void ResetParts(bool restoreStart) override;
    bool UsesTarget(const void* key) const override;
    void Release() override;

  private:
    struct Item {
        double start = 0.0;
        TweenPtr tween;              // or
        std::function<void()> call;  // a callback
        bool fired = false;
    };
    SequencePtr Self();
    bool CanAdd(const TweenPtr& tween) const;
    void Insert(double at, const TweenPtr& tween);

    std::vector<Item> items_;
    double lastStart_ = 0.0;
};

}  // namespace engine
