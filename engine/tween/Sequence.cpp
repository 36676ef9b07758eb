/*
 * Plays tweens and callbacks at fixed offsets on a shared timeline. The add methods check each
 * part and extend the duration; Render then walks the items in the order they were added, firing
 * callbacks and advancing each tween to its local time. Loops go through ResetParts, which rewinds
 * the parts or carries them onward. The sequence drives its parts itself by calling Advance on
 * them.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr double kEpsilon = 1e-5;
}

SequencePtr Sequence::Self() { return std::static_pointer_cast<Sequence>(shared_from_this()); }

bool Sequence::CanAdd(const TweenPtr& tween) const {
    if (elapsed_ > 0.0 || !IsActive()) {
        Log::Warning("Sequence: parts can't be added once it has begun");
        // Meant as a part, it must not play on its own either.
        if (tween && tween.get() != this && !tween->nested_ && tween->elapsed_ <= 0.0) tween->Kill();
        return false;
    }
    if (!tween) return false;
    if (tween.get() == this || tween->nested_ || !tween->IsActive() || tween->elapsed_ > 0.0) {
        Log::Warning("Sequence: only a new tween can be added");
        return false;
    }
    return true;
}

// Expects a tween that CanAdd has accepted, since it takes the tween over without checking again.
void Sequence::Insert(double at, const TweenPtr& tween) {
    tween->nested_ = true;
    tween->startedUp_ = false;  // it reads its start values when the timeline reaches it
    // An endless part would have no finite span to place on the timeline.
    if (tween->loops_ < 0) tween->loops_ = 1;
    Item item;
    item.start = at;
    item.tween = tween;
    items_.push_back(std::move(item));
    lastStart_ = at;
    // The maximum keeps a short joined part from shrinking the timeline: joining 0.1 s beside a
    // 0.3 s part leaves 0.3, so the next Append starts at 0.3.
    SetDurationSeconds(std::max(durationSeconds(), at + tween->Span()));
}

SequencePtr Sequence::Append(const TweenPtr& tween) {
    if (CanAdd(tween)) Insert(durationSeconds(), tween);
    return Self();
}

SequencePtr Sequence::Join(const TweenPtr& tween) {
    if (CanAdd(tween)) Insert(lastStart_, tween);
    return Self();
}

SequencePtr Sequence::AppendInterval(float seconds) {
    if (elapsed_ > 0.0) {
        Log::Warning("Sequence: parts can't be added once it has begun");
        return Self();
    }
    // A Join after an interval therefore starts together with the pause, not after it.
    lastStart_ = durationSeconds();
    SetDurationSeconds(durationSeconds() + std::max(0.f, seconds));
    return Self();
}

SequencePtr Sequence::AppendCallback(std::function<void()> fn) {
    if (elapsed_ > 0.0) {
        Log::Warning("Sequence: parts can't be added once it has begun");
        return Self();
    }
    Item item;
    item.start = durationSeconds();
    item.call = std::move(fn);
    lastStart_ = item.start;
    items_.push_back(std::move(item));
    return Self();
}

void Sequence::Render(double position, int /*increment*/) {
    for (auto& item : items_) {
        // Checked for each item, because a callback or a part's step may have killed the sequence.
        if (killed()) return;
        if (position + kEpsilon < item.start) continue;
        if (item.call) {
            if (!item.fired) {
                // Set before the call, and cleared again only by ResetParts, so later frames of
                // the same loop skip it.
                item.fired = true;
                auto fn = item.call;
                fn();
            }
            continue;
        }
        Tween& part = *item.tween;
        if (!part.IsActive()) continue;
        if (!part.TargetAlive()) {
            Kill();  // quietly: a part's object is gone
            return;
        }
        // Capped at the part's span, so a frame that overshoots still lands on the part's end:
        // start 0.3, span 0.1 and position 0.5 give 0.1, not 0.2. Advance takes a difference,
        // hence the subtraction of the time already played.
        const double local = std::min(position - item.start, part.Span());
        part.Advance(local - part.elapsed_);
    }
}

void Sequence::ResetParts(bool restoreStart) {
    if (restoreStart) {
        // Last to first, so that when several parts animate one property the earliest start value
        // is written last. For a scale going 1 to 1.1 and back to 1, the second part restores 1.1,
        // then the first restores 1.
        for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
            it->fired = false;
            if (it->tween) it->tween->ResetForPass(true, 0);
        }
        return;
    }
    for (auto& item : items_) {
        item.fired = false;
        if (item.tween) item.tween->ResetForPass(false, item.tween->IncrementPerPass());
    }
}

bool Sequence::UsesTarget(const void* key) const {
    if (Tween::UsesTarget(key)) return true;
    // A killed part no longer claims its target, although it stays in the list.
    for (auto& item : items_)
        if (item.tween && !item.tween->killed() && item.tween->UsesTarget(key)) return true;
    return false;
}

void Sequence::Release() {
    Tween::Release();
    for (auto& item : items_)
        if (item.tween) item.tween->Release();
    // Also frees the callbacks and their captures, so one that holds a pointer to this sequence
    // stops keeping it alive.
    items_.clear();
}

}  // namespace engine
