/*
 * Supplies UTC day comparisons, a parser for local date texts, weighted picks, child removal and
 * the callback of a pending video. PlayVideo stores an action in the single slot _adAction,
 * replacing an earlier one, and _videoAction later runs or drops it by the reported result. Day
 * numbers and date texts come from Tools; only IsBeforeDate works in the local time zone.
 */
#include "game/foundation/common/util/ConstantFun.h"

#include <cctype>
#include <limits>

#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "game/foundation/common/util/Tools.h"

namespace game {

std::function<void(bool)> ConstantFun::_videoAction = [](bool isSuccess) {
    if (isSuccess) {
        // Calling an empty std::function throws, so a success with nothing pending must be
        // skipped.
        if (_adAction) _adAction();
    } else {
        ShowTip("广告未播放完成");
    }
    _adAction = nullptr;
};

namespace {

// Reads a run of digits at pos and moves pos past them. It succeeds only if the run has minDigits
// to maxDigits digits: with a limit of 2, "123" stops after 12 and fails because a 3 follows. On
// failure pos and out may already have changed, so callers give up at once.
bool ReadInt(const std::string& s, size_t& pos, int minDigits, int maxDigits, int& out) {
    int n = 0;
    out = 0;
    while (pos < s.size() && n < maxDigits && std::isdigit(static_cast<unsigned char>(s[pos]))) {
        out = out * 10 + (s[pos++] - '0');
        ++n;
    }
    return n >= minDigits && !(pos < s.size() && std::isdigit(static_cast<unsigned char>(s[pos])));
}

// Local date and time to unix seconds.
std::optional<int64_t> ParseLocalDateTime(const std::string& text) {
    const auto b = text.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return std::nullopt;
    const std::string s = text.substr(b, text.find_last_not_of(" \t\r\n") - b + 1);
    size_t pos = 0;
    int y, mo, d, h = 0, mi = 0, sec = 0;
    if (!ReadInt(s, pos, 4, 4, y) || pos >= s.size() || (s[pos] != '-' && s[pos] != '/')) return std::nullopt;
    // The first separator is remembered so that the second must match it: "2024-01/05" is refused.
    const char sep = s[pos++];
    if (!ReadInt(s, pos, 1, 2, mo) || pos >= s.size() || s[pos++] != sep) return std::nullopt;
    if (!ReadInt(s, pos, 1, 2, d)) return std::nullopt;
    // The time part is optional; without it h, mi and sec stay 0 and the result is local midnight.
    // Once a blank or T follows the date, hours and minutes are required.
    if (pos < s.size()) {
        if (s[pos] != ' ' && s[pos] != 'T') return std::nullopt;
        ++pos;
        if (!ReadInt(s, pos, 1, 2, h) || pos >= s.size() || s[pos++] != ':') return std::nullopt;
        if (!ReadInt(s, pos, 2, 2, mi)) return std::nullopt;
        if (pos < s.size()) {
            // Seconds are optional too, but nothing may follow them.
            if (s[pos++] != ':' || !ReadInt(s, pos, 2, 2, sec) || pos != s.size()) return std::nullopt;
        }
        if (h > 23 || mi > 59 || sec > 59) return std::nullopt;
    }
    // The digits alone do not make a date: 2023-02-29 reads well but is refused here, before the
    // conversion.
    if (!Tools::IsValidDate(y, mo, d)) return std::nullopt;
    return Tools::LocalMidnightToUnixSeconds({y, mo, d}) + h * 3600 + mi * 60 + sec;
}

}  // namespace

bool ConstantFun::isSameDay(int64_t cur, int64_t pre) {
    const std::string a = Tools::UtcDateText(cur);
    const std::string b = Tools::UtcDateText(pre);
    engine::Log::Info("isSameDay==============" + a + "  " + b);
    return a == b;
}

int ConstantFun::GetDaysDifference(int64_t cur, int64_t pre) {
    // Whole day numbers are subtracted, not seconds: 86400 against 86399 gives 1 although they are
    // one second apart.
    const int64_t diff = Tools::UtcDays(cur) - Tools::UtcDays(pre);
    // A gap too large for int is held at the int limit instead of wrapping in the cast.
    return static_cast<int>(
        std::clamp<int64_t>(diff, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

bool ConstantFun::IsBeforeDate(int64_t cur, const std::string& dateStr) {
    auto when = ParseLocalDateTime(dateStr);
    if (!when) {
        engine::Log::Error("IsBeforeDate: 日期格式错误: " + dateStr);
        return false;
    }
    return cur < *when;
}

float ConstantFun::GetCanvasOffHeight(std::optional<float> canvasRectHeight) {
    return canvasRectHeight ? *canvasRectHeight - 1334.f : 0.f;
}

int ConstantFun::GetRandom(int min, int max) { return engine::Random::Range(min, max); }

int ConstantFun::RandomWeight(const std::vector<int>& weightArr) {
    return RandomWeight(weightArr, static_cast<double>(engine::Random::value()));
}

int ConstantFun::RandomWeight(const std::vector<int>& weightArr, double unit) {
    int64_t sum = 0;
    for (int w : weightArr) sum += w;
    // With weights {1, 3} and unit 0.5, r starts at 2, drops to -1 at index 1 and returns 1. With
    // unit 0.9 it starts at 3.6, leaves 0.6 after index 1 and returns 0.
    double r = unit * static_cast<double>(sum);
    for (int i = static_cast<int>(weightArr.size()) - 1; i >= 0; --i) {
        r -= weightArr[static_cast<size_t>(i)];
        if (r <= 0) return i;
    }
    return 0;
}

void ConstantFun::RemoveAllChild(engine::Transform* tf) {
    if (!tf) return;
    while (tf->childCount() > 0) {
        const int before = tf->childCount();
        engine::DestroyImmediate(tf->children().back()->gameObject());
        if (tf->childCount() >= before) break;  // never spin on a child that would not go
    }
}

void ConstantFun::PlayVideo(int /*id*/, std::function<void()> action) { _adAction = std::move(action); }

float ConstantFun::getWindowScaling() {
    // Avoids a division by zero while the screen has no width.
    if (engine::Screen::width() <= 0) return 0.f;
    return static_cast<float>(engine::Screen::height()) / static_cast<float>(engine::Screen::width()) *
           0.5622189f;
}

void ConstantFun::ShowTip(const std::string& str) {
    if (tipHandler)
        tipHandler(str);
    else
        engine::Log::Info("ShowTip: " + str);
}

}  // namespace game
