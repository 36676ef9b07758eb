/*
 * Reads the account id and the analytics id from the bridge's storage on first use and keeps them
 * in memory. New values go to memory and storage together, while Reset clears memory only, so the
 * stored ids return on the next read.
 */
#include "sdk/state/AppData.h"

#include "engine/crypto/Guid.h"
#include "sdk/state/SdkConfig.h"
#include "sdk/state/SdkStorage.h"

namespace tavik {

std::string AppData::AccountId() {
    if (_accountId.empty()) _accountId = SdkStorage().GetStorageSync<std::string>("tavik_account_id");
    return _accountId;
}

void AppData::SetAccountId(const std::string& id) {
    _accountId = id;
    SdkStorage().SetStorageSync("tavik_account_id", id);
}

std::string AppData::DistinctId() {
    if (!_distinctId.empty()) return _distinctId;
    _distinctId = SdkStorage().GetStorageSync<std::string>("tavik_distinct_id");
    if (_distinctId.empty()) {
        // The prefix is stored with the id, so Gid must be filled before the first call.
        _distinctId = SdkConfig::Gid + "_" + engine::Guid::NewText();
        SdkStorage().SetStorageSync("tavik_distinct_id", _distinctId);
    }
    return _distinctId;
}

void AppData::Reset() {
    InterstitialAdTime = 0;
    LevelRvAd = 0;
    _accountId.clear();
    _distinctId.clear();
}

}  // namespace tavik
