#pragma once
#include <functional>
#include <string>

namespace game {

// What a goose or a cover needs of the clip player helper that reports the end of a one-shot clip.
class IAnimationListener {
public:
    using OnComplete = std::function<void(const std::string&)>;
    virtual ~IAnimationListener() = default;

    // Plays the named clip looped or once; a one-shot clip calls onComplete with its name when it ends.
    // False when nothing could play (no clip player, or no such clip with hasAnimationCheck).
    virtual bool PlayAnimation(const std::string& animationName, bool isLoop, OnComplete onComplete,
                               bool hasAnimationCheck) = 0;
    virtual bool IsAnimationPlaying(const std::string& animationName) const = 0;
    virtual std::string GetCurrentAnimationName() const = 0;
    // Stops waiting for the current one-shot clip without calling back.
    virtual void StopAnimationCoroutine() = 0;
    virtual void Cleanup() = 0;
};

}  // namespace game
