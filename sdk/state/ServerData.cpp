/*
 * Keeps the server's answers in static memory and only the attribution kind in storage. That kind
 * is cached in _dmp, where -1 means it has not been settled in this run.
 */
#include "sdk/state/ServerData.h"

#include <climits>

#include "sdk/core/Logger.h"
#include "sdk/state/SdkStorage.h"

namespace tavik {
namespace {

constexpr const char* kDmpKey = "tavik_dmp_type";

// The stored type; a damaged text reads as none (with a warning) instead of stopping the start-up.
std::optional<int32_t> Stored() {
    const auto text = SdkStorage().GetStorageSync<std::string>(kDmpKey);
    if (text.empty()) return std::nullopt;
    try {
        size_t used = 0;
        const long v = std::stol(text, &used);
        // Trailing characters or a value beyond int32 count as damaged, so "7a" is not read as 7.
        if (used == text.size() && v >= INT32_MIN && v <= INT32_MAX) return static_cast<int32_t>(v);
    } catch (const std::exception&) {
    }
    Logger::Warn("本地DMP类型损坏: " + text);
    return std::nullopt;
}

}  // namespace

int32_t ServerData::Dmp() {
    if (_dmp != -1) return _dmp;
    _dmp = Stored().value_or(0);
    return _dmp;
}

void ServerData::SetDmp(int32_t value) {
    if (value == 0) {
        if (_dmp == -1) _dmp = 0;
        return;
    }
    // The stored kind wins: with 2 stored, SetDmp(5) leaves 2 in place. A damaged text counts as
    // none and is overwritten.
    if (auto stored = Stored()) {
        _dmp = *stored;
        return;
    }
    _dmp = value;
    SdkStorage().SetStorageSync(kDmpKey, std::to_string(value));
}

void ServerData::Reset() {
    token.clear();
    version.clear();
    isActive = false;
    loginData.reset();
    gameConfig.reset();
    _dmp = -1;
}

}  // namespace tavik
