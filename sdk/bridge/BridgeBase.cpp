/*
 * Holds the parts of the bridge that need no platform call of their own: the file manager, the
 * version check and the text storage in the engine's preferences.
 */
#include "sdk/bridge/BridgeBase.h"

#include "engine/storage/Preferences.h"
#include "sdk/bridge/Fs.h"
#include "sdk/core/ToolUtil.h"

namespace tavik {

FileSystemManager& BridgeBase::GetFileSystemManager() {
    // Built on first use with a copy of the data path, so a later change of env.USER_DATA_PATH
    // does not reach it.
    if (!fs_) fs_ = std::make_unique<Fs>(env.USER_DATA_PATH);
    return *fs_;
}

bool BridgeBase::SdkVersionSupports(const std::string& version) {
    // Kept once it is non-empty; an empty version is asked for again at the next check.
    if (sdkVersion_.empty()) sdkVersion_ = GetSystemInfoSync().SDKVersion;
    return ToolUtil::VersionCompare(sdkVersion_, version) >= 0;
}

void BridgeBase::SetStorageText(const std::string& key, const std::string& text) {
    auto& prefs = engine::Preferences::Get();
    prefs.SetString(key, text);
    // Saved after each write, so a value does not wait for some later save.
    prefs.Save();
}

std::optional<std::string> BridgeBase::GetStorageText(const std::string& key) {
    auto& prefs = engine::Preferences::Get();
    // Keeps a missing key (nullopt) apart from a stored empty text.
    if (!prefs.HasKey(key)) return std::nullopt;
    return prefs.GetString(key);
}

}  // namespace tavik
