#pragma once
#include <optional>
#include <string>

namespace engine {

// How the desktop host answers a rewarded video.
enum class VideoAnswer { Success, Fail, Close };

// "success", "fail", "close" (the --video option); nullopt for anything else.
std::optional<VideoAnswer> ParseVideoAnswer(const std::string& text);
const char* ToString(VideoAnswer answer);

struct DesktopHostSettings {
    // The scene object that takes the Java side's answers.
    std::string bridgeObject = "AndroidAdAgent";
    VideoAnswer video = VideoAnswer::Success;
    // Unscaled engine seconds from the request to the answer, so a fixed-step run repeats exactly.
    double videoDelaySeconds = 0.5;
};

}  // namespace engine
