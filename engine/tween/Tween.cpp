/*
 * Runs a tween's clock: Advance spends a time step first on the delay, then on one or more loops,
 * and hands the position inside the loop to the subclass's Render. Startup runs once, between the
 * delay and the first Render, and EndLoop counts loops and settles completion. An ended tween
 * ignores further steps; ResetForPass clears complete_ so that it can play again, but leaves
 * killed_ alone.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <limits>

#include "engine/core/Time.h"

namespace engine {

namespace {
// Float frame times summed into doubles fall a hair short of round numbers.
constexpr double kEpsilon = 1e-5;
}  // namespace

Tween::Tween(double duration) : duration_(std::max(0.0, duration)), createdFrame_(Time::frameCount()) {}

TweenPtr Tween::SetEase(Ease ease) {
    ease_ = ease;
    return shared_from_this();
}

TweenPtr Tween::SetDelay(float seconds) {
    if (!startedUp_) {
        delay_ = std::max(0.f, seconds);
        delayLeft_ = delay_;
    }
    return shared_from_this();
}

TweenPtr Tween::SetLoops(int loops, LoopType type) {
    loops_ = loops < 0 ? -1 : std::max(1, loops);
    loopType_ = type;
    return shared_from_this();
}

TweenPtr Tween::SetUpdate(bool unscaled) {
    unscaled_ = unscaled;
    return shared_from_this();
}

TweenPtr Tween::SetTarget(OwnerRef target) {
    target_ = std::move(target);
    return shared_from_this();
}

TweenPtr Tween::OnComplete(std::function<void()> fn) {
    onComplete_ = std::move(fn);
    return shared_from_this();
}

double Tween::Span() const { return delay_ + duration_ * std::max(1, loops_); }

bool Tween::UsesTarget(const void* key) const { return key && target_.key() == key; }

void Tween::Release() { onComplete_ = nullptr; }

void Tween::Kill(bool complete) {
    if (!IsActive()) return;
    if (complete && !nested_ && !advancing_ && target_.alive()) {
        if (loops_ < 0) loops_ = completedLoops_ + 1;
        const double remaining = delayLeft_ + duration_ * (loops_ - completedLoops_) - position_;
        // The extra second keeps rounding from leaving the last loop short, and EndLoop drops the
        // surplus. With three 2 s loops, one done and 0.5 s into the next, 3.5 s remain and 4.5 s
        // are advanced.
        Advance(std::max(0.0, remaining) + 1.0);
    }
    killed_ = true;
}

int Tween::IncrementPerPass() const { return loopType_ == LoopType::Incremental ? std::max(1, loops_) : 1; }

void Tween::RestoreStart() {
    // Before Startup no start value has been read, so rendering would write a default one.
    if (startedUp_ && !killed_) Render(0.0, baseIncrement_);
}

void Tween::ResetForPass(bool restoreStart, int addIncrement) {
    if (restoreStart)
        RestoreStart();
    else
        baseIncrement_ += addIncrement;
    ResetParts(restoreStart);
    complete_ = false;
    delayLeft_ = delay_;
    position_ = 0.0;
    elapsed_ = 0.0;
    completedLoops_ = 0;
}

void Tween::Advance(double dt) {
    if (!IsActive() || dt < 0) return;
    advancing_ = true;
    elapsed_ += dt;
    if (delayLeft_ > 0) {
        delayLeft_ -= dt;
        if (delayLeft_ > kEpsilon) {
            advancing_ = false;
            return;
        }
        // Time beyond the delay goes into the first loop: 0.01 s left and a 0.016 s step give it
        // 0.006 s.
        dt = std::max(0.0, -delayLeft_);
        delayLeft_ = 0.0;
    }
    if (!startedUp_) {
        startedUp_ = true;
        Startup();
    }
    position_ += dt;
    while (!killed_) {
        const int increment = baseIncrement_ + (loopType_ == LoopType::Incremental ? completedLoops_ : 0);
        if (duration_ > kEpsilon && position_ + kEpsilon < duration_) {
            Render(position_, increment);
            break;
        }
        // Surplus carries over: at 1.3 s, 0.5 s loops end twice and leave 0.3 s in the third. A
        // loop ended within kEpsilon of its length would go negative, hence the clamp.
        position_ = std::max(0.0, position_ - duration_);
        Render(duration_, increment);
        if (EndLoop()) break;
        // A zero-length loop that repeats forever plays once per update.
        if (duration_ <= kEpsilon && loops_ < 0) {
            position_ = 0.0;
            break;
        }
    }
    advancing_ = false;
}

bool Tween::EndLoop() {
    if (killed_) return true;
    ++completedLoops_;
    if (loops_ >= 0 && completedLoops_ >= loops_) {
        // Set before the callback, so a Kill from inside it returns at once.
        complete_ = true;
        position_ = duration_;
        if (onComplete_) {
            auto fn = onComplete_;  // the callback may kill or release this tween
            fn();
        }
        return true;
    }
    if (loopType_ == LoopType::Restart)
        OnRestartLoop();
    else
        OnIncrementalLoop();
    return killed_;
}

}  // namespace engine
