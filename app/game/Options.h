#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/render/RendererChoice.h"

namespace app {

enum class VideoAnswer { Success, Fail, Close };

// Command-line options of the game executable.
struct Options {
    bool headless = false;
    std::optional<int64_t> frames;
    std::optional<double> seconds;
    std::optional<double> fixedStep;
    std::string dataDir;
    std::string assetsDir;
    std::optional<int64_t> nowMs;
    std::optional<int> tzOffsetSeconds;
    std::optional<uint64_t> seed;
    std::string inputFile;
    std::string screenshot;
    std::string dumpUi;
    std::string dumpScene;
    VideoAnswer video = VideoAnswer::Success;
    std::string logFile;
    // SDK settings file (else DATA_DIR/sdk-settings.json when present) and the desktop privacy answer.
    std::string sdkSettings;
    bool sdkPrivacyAgrees = true;
    // How the desktop stand-in of the maker's SDK answers ads and dialogs, after sdkAdDelay seconds.
    std::string sdkAd = "reward";
    double sdkAdDelay = 0.5;
    // Purchases through the stand-in are refused ("--sdk-pay fail").
    bool sdkPayFails = false;
    bool sdkModalConfirms = true;
    // The drawing back end asked for; the best one that can be made by default.
    engine::RendererKind renderer = engine::RendererKind::Best;
    bool help = false;
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the command line is good
};

ParseResult ParseOptions(int argc, const char* const* argv);
std::string UsageText();

}  // namespace app
