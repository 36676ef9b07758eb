/*
 * Turns the command line into an Options value or a single error message. ParseOptions keeps a
 * table from option name to setter; a setter checks the text, stores the result in the options and
 * returns an empty string, or returns the message to show. The loop handles the flags without a
 * value itself, finds the value of the others and stops at the first error. The caller must look
 * at the error before using the options, since they may be half filled by then.
 */
#include "app/game/Options.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>

#include "engine/core/WallClock.h"
#include "engine/host/DesktopMakerServices.h"

namespace app {
namespace {

// A day of game time; longer headless runs are a mistake rather than a test.
constexpr double kMaxSeconds = 86400;
// Ten thousand frames a second; a smaller step would let game time stand still.
constexpr double kMinStep = 0.0001;

// The whole text must be used up: "12" passes, while "12a", an empty text and a number too large
// for T give nothing. For an unsigned T a minus sign is refused as well.
template <class T>
std::optional<T> ParseNumber(const std::string& s) {
    T value{};
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || ptr != s.data() + s.size()) return std::nullopt;
    return value;
}

// A finite number in plain decimal or exponent form; no blanks, signs of "+", hex or words.
std::optional<double> ParseReal(const std::string& s) {
    double v = 0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
    // from_chars also reads "inf" and "nan", which the last test turns away, so callers can
    // compare the result with plain bounds.
    if (s.empty() || ec != std::errc() || ptr != s.data() + s.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

}  // namespace

// Written by hand, not made from the table in ParseOptions, so a new option has to be added in
// both places.
std::string UsageText() {
    return "usage: vandra [--headless] [--frames N | --seconds S] [--fixed-step S] [--data-dir DIR]\n"
           "              [--assets DIR] [--now 2026-12-26T10:00:00Z] [--tz +08:00] [--seed N]\n"
           "              [--input FILE] [--screenshot FILE.png] [--dump-ui FILE.json]\n"
           "              [--dump-scene FILE.json] [--video success|fail|close] [--log FILE]\n"
           "              [--renderer gl|sdl|none] [--sdk-settings FILE] [--sdk-privacy agree|refuse]\n"
           "              [--sdk-ad reward|close|load-fail|show-fail|no-fill|silent] [--sdk-ad-delay S]\n"
           "              [--sdk-modal confirm|cancel] [--sdk-pay success|fail]\n";
}

// An option given twice keeps the last value, as each setter simply overwrites its field.
ParseResult ParseOptions(int argc, const char* const* argv) {
    ParseResult r;
    // The setters below hold references into this result, so the table must not outlive the call.
    Options& o = r.options;
    using Setter = std::function<std::string(const std::string&)>;
    // Makes a setter that accepts any text. An empty one leaves the field looking as if the option
    // was not given.
    auto path = [](std::string& field) {
        return Setter([&field](const std::string& v) {
            field = v;
            return std::string();
        });
    };
    std::map<std::string, Setter> valued = {
        {"--frames",
         [&](const std::string& v) {
             auto n = ParseNumber<int64_t>(v);
             // Zero is allowed and runs no frame. The sign is tested here because the signed type
             // lets "-1" parse.
             if (!n || *n < 0) return std::string("--frames takes a whole number of frames");
             o.frames = *n;
             return std::string();
         }},
        {"--seconds",
         [&](const std::string& v) {
             auto s = ParseReal(v);
             if (!s || *s < 0 || *s > kMaxSeconds)
                 return std::string("--seconds takes a number of seconds from 0 to ") +
                        std::to_string(int(kMaxSeconds));
             o.seconds = *s;
             return std::string();
         }},
        {"--fixed-step",
         [&](const std::string& v) {
             auto s = ParseReal(v);
             // A step of 0.02 gives 50 frames to a second of game time.
             if (!s || *s < kMinStep || *s > 1)
                 return std::string("--fixed-step takes seconds from 0.0001 to 1");
             o.fixedStep = *s;
             return std::string();
         }},
        {"--now",
         [&](const std::string& v) {
             auto ms = engine::ParseIsoTime(v);
             if (!ms) return std::string("--now takes a time like 2026-12-26T10:00:00Z");
             o.nowMs = *ms;
             return std::string();
         }},
        {"--tz",
         [&](const std::string& v) {
             auto off = engine::ParseZoneOffset(v);
             // The field holds seconds, so +08:00 stands for 28800.
             if (!off) return std::string("--tz takes an offset like +08:00");
             o.tzOffsetSeconds = *off;
             return std::string();
         }},
        {"--seed",
         [&](const std::string& v) {
             auto n = ParseNumber<uint64_t>(v);
             // Covers the full unsigned 64-bit range; a negative seed does not parse.
             if (!n) return std::string("--seed takes a whole number");
             o.seed = *n;
             return std::string();
         }},
        {"--video",
         [&](const std::string& v) {
             if (v == "success")
                 o.video = VideoAnswer::Success;
             else if (v == "fail")
                 o.video = VideoAnswer::Fail;
             else if (v == "close")
                 o.video = VideoAnswer::Close;
             else
                 return std::string("--video takes success, fail or close");
             return std::string();
         }},
        {"--data-dir",
         [&](const std::string& v) {
             // An empty field means that no folder was given and selects the default one, so an
             // empty text here would be ignored without notice.
             if (v.empty()) return std::string("--data-dir takes a folder, not an empty text");
             o.dataDir = v;
             return std::string();
         }},
        {"--renderer",
         [&](const std::string& v) {
             // The parser writes straight into the options when it knows the name.
             if (!engine::ParseRendererKind(v, o.renderer))
                 return std::string("--renderer takes gl, sdl or none");
             return std::string();
         }},
        {"--assets", path(o.assetsDir)},
        {"--sdk-settings",
         [&](const std::string& v) {
             // An empty field selects the default settings file, so an empty text is refused
             // rather than taken for that.
             if (v.empty()) return std::string("--sdk-settings takes a file, not an empty text");
             o.sdkSettings = v;
             return std::string();
         }},
        {"--sdk-privacy",
         [&](const std::string& v) {
             if (v != "agree" && v != "refuse") return std::string("--sdk-privacy takes agree or refuse");
             o.sdkPrivacyAgrees = v == "agree";
             return std::string();
         }},
        {"--sdk-ad",
         [&](const std::string& v) {
             // The accepted modes are defined by DesktopMakerServices; the message below repeats
             // them by hand and has to follow any change there.
             if (!engine::DesktopMakerServices::ValidAdMode(v))
                 return std::string("--sdk-ad takes reward, close, load-fail, show-fail, no-fill or silent");
             o.sdkAd = v;
             return std::string();
         }},
        {"--sdk-ad-delay",
         [&](const std::string& v) {
             char* end = nullptr;
             double d = std::strtod(v.c_str(), &end);
             // An empty text needs its own test, because strtod then leaves end on the terminator
             // just as it does after a good number. Trailing text such as "0.5s" fails the second
             // test, and the negated range refuses NaN too.
             if (v.empty() || *end != '\0' || !(d >= 0 && d <= 600))
                 return std::string("--sdk-ad-delay takes seconds from 0 to 600");
             o.sdkAdDelay = d;
             return std::string();
         }},
        {"--sdk-pay",
         [&](const std::string& v) {
             if (v != "success" && v != "fail") return std::string("--sdk-pay takes success or fail");
             // The field records failure, so "success" stores false.
             o.sdkPayFails = v == "fail";
             return std::string();
         }},
        {"--sdk-modal",
         [&](const std::string& v) {
             if (v != "confirm" && v != "cancel") return std::string("--sdk-modal takes confirm or cancel");
             o.sdkModalConfirms = v == "confirm";
             return std::string();
         }},
        {"--input", path(o.inputFile)},
        {"--screenshot", path(o.screenshot)},
        {"--dump-ui", path(o.dumpUi)},
        {"--dump-scene", path(o.dumpScene)},
        {"--log", path(o.logFile)},
    };
    // Starts at 1 because argv[0] is the program name.
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Compared before any "=" is split off, so the flag matches only when written alone.
        if (arg == "--headless") {
            o.headless = true;
            continue;
        }
        if (arg == "--help" || arg == "-h") {
            // Parsing goes on after this, so a bad option later on the line is still reported.
            o.help = true;
            continue;
        }
        std::string value;
        bool inlineValue = false;
        // Splits at the first "=" only: "--log=a=b.txt" gives the name --log and the value
        // a=b.txt. The value is copied before arg is cut, as the cut would remove it.
        if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            inlineValue = true;
        }
        auto it = valued.find(arg);
        if (it == valued.end()) {
            r.error = "unknown option " + arg;
            return r;
        }
        // "--seed=" counts as an inline empty value and does not reach for the next argument.
        if (!inlineValue) {
            if (i + 1 >= argc) {
                r.error = arg + " needs a value";
                return r;
            }
            // Taken as it stands, even with leading dashes, which lets "--tz -05:00" work. The
            // increment keeps the loop from reading the value again as an option.
            value = argv[++i];
        }
        if (auto err = it->second(value); !err.empty()) {
            r.error = err;
            return r;
        }
    }
    // Tested after the loop because the two options may come in either order.
    if (o.frames && o.seconds) r.error = "--frames and --seconds exclude each other";
    return r;
}

}  // namespace app
