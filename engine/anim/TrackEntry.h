#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {

class TrackEntry;
using TrackEntryPtr = std::shared_ptr<TrackEntry>;

// One animation set on a track of a SkeletonAnimation. The handle stays valid after the track moves on.
//
// Completion: a looping entry completes each time a loop ends; a one-shot entry completes once, when its
// length has played, and then holds its last pose (it stays the track's current entry until replaced
// or cleared).
class TrackEntry {
  public:
    using Listener = std::function<void(TrackEntry&)>;

    TrackEntry(int trackIndex, std::string animation, float length, bool loop)
        : trackIndex_(trackIndex), animation_(std::move(animation)), length_(length), loop_(loop) {}

    int trackIndex() const { return trackIndex_; }
    const std::string& animation() const { return animation_; }
    // The animation's length in seconds.
    float animationEnd() const { return length_; }
    bool loop() const { return loop_; }
    void setLoop(bool on) { loop_ = on; }
    // Seconds played since it was set.
    double trackTime() const { return trackTime_; }
    // A one-shot entry that reached its end.
    bool IsComplete() const { return completedOnce_ && !loop_; }
    // Loops (or the one play) finished so far.
    int completions() const { return completions_; }
    // False once replaced on its track or cleared.
    bool IsCurrent() const { return current_; }

    // Called on each completion, before the skeleton-wide listeners. Returns a token for removal.
    int AddCompleteListener(Listener fn);
    void RemoveCompleteListener(int token);

  private:
    friend class SkeletonAnimation;

    int trackIndex_;
    std::string animation_;
    float length_;
    bool loop_;
    double trackTime_ = 0.0;
    bool completedOnce_ = false;
    int completions_ = 0;
    bool current_ = true;
    int64_t setFrame_ = -1;
    int nextToken_ = 1;
    std::map<int, Listener> listeners_;
};

}  // namespace engine
