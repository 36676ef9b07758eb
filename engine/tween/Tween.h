#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/tasks/OwnerRef.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

// One running animation of values over time, advanced once per frame in the Tweens phase. Made by the
// Tweens factory functions, it starts playing at once; settings are chained before the first frame:
//
//   Tweens::Scale(obj, 0.f, 0.2f)->SetDelay(1.f)->OnComplete([ref = Ref<GameObject>(obj)] {
//       if (ref) ref->SetActive(false);
//   });
//
// Timing: the frame in which a tween is made counts as spent, so its time runs from the next frame on.
// Its start values are read when it actually starts (after the delay). A tween's target (set by the
// transform factories, or SetTarget) is the key for Tweens::KillAll / IsTweening; once that object or
// component is destroyed the tween stops quietly (no further changes, no OnComplete).
//
// The handle stays valid after the tween ended: it then reports !IsActive() and ignores calls. Once a
// tween has ended its callbacks and setters are released, so lambdas may capture the handle.
class Tween : public std::enable_shared_from_this<Tween> {
  public:
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Default OutQuad. Has no effect on a Sequence, whose timeline is linear.
    TweenPtr SetEase(Ease ease);
    // Seconds before the first loop starts (once, not per loop).
    TweenPtr SetDelay(float seconds);
    // loops: the number of plays (1 is the default), -1 forever.
    TweenPtr SetLoops(int loops, LoopType type = LoopType::Restart);
    // true: advance on unscaled time; false (default): on scaled time.
    TweenPtr SetUpdate(bool unscaled);
    // The object or component the tween works on; see above.
    TweenPtr SetTarget(OwnerRef target);
    // Called once when the last loop ends (not when killed, unless killed with complete = true).
    TweenPtr OnComplete(std::function<void()> fn);

    // Stops the tween. complete = true first jumps to the end (of the current loop when looping forever)
    // and calls OnComplete. Killing a tween inside a sequence only skips it there.
    void Kill(bool complete = false);
    // A paused tween keeps its place and time; Play resumes it. Control a sequence, not its parts.
    void Pause() { paused_ = true; }
    void Play() { paused_ = false; }

    // Not yet ended (neither completed nor killed).
    bool IsActive() const { return !killed_ && !complete_; }
    // Active and not paused (also while waiting out its delay).
    bool IsPlaying() const { return IsActive() && !paused_; }
    bool IsComplete() const { return complete_; }
    bool IsPaused() const { return paused_; }
    // Length of one loop in seconds, without the delay.
    float duration() const { return static_cast<float>(duration_); }
    int completedLoops() const { return completedLoops_; }
    const void* target() const { return target_.key(); }

  protected:
    explicit Tween(double duration);

    // Reads start values; called once, when the tween first starts.
    virtual void Startup() {}
    // Applies the tween at `position` seconds into a loop. `increment` counts the loops (and passes of
    // an enclosing Incremental sequence) whose change adds up before this one.
    virtual void Render(double position, int increment) = 0;
    // A Restart loop begins: a sequence puts its parts back.
    virtual void OnRestartLoop() {}
    // An Incremental loop begins: a sequence readies its parts for another pass.
    virtual void OnIncrementalLoop() {}
    // Puts back the values the tween started from (a sequence does this through its parts).
    virtual void RestoreStart();
    // A sequence readies its parts for another pass of its own.
    virtual void ResetParts(bool /*restoreStart*/) {}
    // Whether the tween works on `key` (a sequence also looks at its parts).
    virtual bool UsesTarget(const void* key) const;
    // Frees callbacks and setters once the tween has ended.
    virtual void Release();

    Ease ease() const { return ease_; }
    double durationSeconds() const { return duration_; }
    void SetDurationSeconds(double d) { duration_ = d; }
    bool killed() const { return killed_; }
    bool startedUp() const { return startedUp_; }
    // Seconds this tween occupies inside a sequence: delay plus all of its loops (forever counts as one).
    double Span() const;

  private:
    friend class Sequence;
    friend class TweenManager;

    // Moves the tween forward by dt seconds, through delay, loops and completion.
    void Advance(double dt);
    // Ends one loop; true when the tween has stopped (completed or killed).
    bool EndLoop();
    // Back to before its start, keeping its start values (an enclosing sequence restarting, or passing
    // again and adding addIncrement loops' worth of change).
    void ResetForPass(bool restoreStart, int addIncrement);
    // The increment each pass of an Incremental sequence adds to this part.
    int IncrementPerPass() const;
    bool TargetAlive() const { return target_.alive(); }

    double duration_;
    double delay_ = 0.0;
    double delayLeft_ = 0.0;
    double position_ = 0.0;  // inside the current loop
    double elapsed_ = 0.0;   // since the start of the pass, delay included
    int loops_ = 1;
    int completedLoops_ = 0;
    int baseIncrement_ = 0;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = Ease::OutQuad;
    bool unscaled_ = false;
    bool paused_ = false;
    bool killed_ = false;
    bool complete_ = false;
    bool startedUp_ = false;
    bool nested_ = false;
    bool advancing_ = false;
    int64_t createdFrame_ = 0;
    OwnerRef target_;
    std::function<void()> onComplete_;
};

}  // namespace engine
