/*
 * Converts video answers to and from their option text, where each name printed by ToString parses
 * back to the same value.
 */
#include "engine/host/DesktopHostSettings.h"

namespace engine {

// The match is exact and case-sensitive, so "Close" gives nullopt.
std::optional<VideoAnswer> ParseVideoAnswer(const std::string& text) {
    if (text == "success") return VideoAnswer::Success;
    if (text == "fail") return VideoAnswer::Fail;
    if (text == "close") return VideoAnswer::Close;
    return std::nullopt;
}

const char* ToString(VideoAnswer answer) {
    switch (answer) {
        case VideoAnswer::Success:
            return "success";
        case VideoAnswer::Fail:
            return "fail";
        case VideoAnswer::Close:
            return "close";
    }
    return "success";
}

}  // namespace engine
