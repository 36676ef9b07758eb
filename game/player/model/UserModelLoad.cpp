/*
 * Turns the stored dictionary into a ready player record at start-up. InitData is the entry: it
 * loads the fields, brings the levels into range, then settles what depends on a new day or a
 * missing value. Those changes are gathered in one batch and saved, and only then do the daily
 * tasks, the dynamic level and the managers start, so they work on the settled record.
 */
#include <algorithm>
#include <exception>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "game/foundation/common/util/ConstantFun.h"
#include "game/player/hooks/PlayerHooks.h"
#include "game/player/model/UserModel.h"
#include "game/player/model/UserModelFields.h"
#include "game/player/report/ReportManager.h"
#include "game/player/sign/OnlineTimeManager.h"

namespace game {

void UserModel::DataParse(const StoreDict& data) {
    for (const auto& [key, value] : data) {
        // A null leaves the field with the value it already had, and so does a key that matches no
        // field.
        if (value.IsNull()) continue;
        const UserModelFields::Field* field = UserModelFields::Find(UserModelFields::LastPart(key));
        if (!field) continue;
        // Caught per entry, so one bad value does not keep the remaining fields from loading.
        try {
            field->load(*this, value);
        } catch (const std::exception&) {
            const std::string* text = value.Text();
            engine::Log::Error(engine::FormatText("DataParse error: {0} {1}", {key, text ? *text : value.ToJsonText()}));
        }
    }
}

void UserModel::checkAddNewData() {
    // The collection's maps are always present in this record, so there is nothing to add.
}

void UserModel::ClampLoadedLevels() {
    // One below the type's maximum, so that adding the next level still fits.
    constexpr int32_t kHighest = std::numeric_limits<int32_t>::max() - 1;
    if (_level < 1 || _level > kHighest) {
        const int32_t read = _level < 1 ? 1 : kHighest;
        engine::Log::Warning("stored level " + std::to_string(_level) + " is out of range, read as " +
                             std::to_string(read));
        _level = read;
    }
    // Needs the corrected _level, which is the upper bound here and must not be below 0 for the
    // clamp. With level 12, a stored award level of 40 is read as 12 and one of -3 as 0.
    if (_awardLevel < 0 || _awardLevel > _level) {
        const int32_t read = std::clamp(_awardLevel, 0, _level);
        engine::Log::Warning("stored award level " + std::to_string(_awardLevel) +
                             " is out of range, read as " + std::to_string(read));
        _awardLevel = read;
    }
}

void UserModel::InitData(const StoreDict& ret) {
    DataParse(ret);
    ClampLoadedLevels();

    // Kept before _loginTime is overwritten, otherwise the new-day check would compare the present
    // time with itself.
    const int64_t previousLogin = _loginTime;
    _loginTime = engine::WallClock::Get().NowSeconds();
    const bool isNewDay = !ConstantFun::isSameDay(_loginTime, previousLogin);

    UserDataBatch batch;
    if (_isNew) {
        _isNew = false;
        batch.Set("isNew", false);
    } else {
        isNewUser = false;
        // Pays the levels already won but not yet settled: with level 5 and award level 2, those
        // are levels 3 and 4.
        LevelUnlockAward(batch);
    }
    batch.Set("loginTime", _loginTime);

    if (isNewDay) {
        _isOnLine = false;
        _onlineTime = 0.f;
        // The sign-in day moves on only when its box was opened. Day 3 with receive 1 or 2 becomes
        // day 4 with receive 0, while an unopened day 3 stays day 3 however many days pass.
        if (_signData.receive > 0) {
            _signData.day += 1;
            _signData.receive = 0;
        }
        batch.Set("isOnLine", false);
        batch.Set("onlineTime", 0.f);
        batch.Set("signData", _signData);
    }

    if (CheckDailyChallengeData(isNewDay)) {
        batch.Set("challengeData", _challengeData);
        batch.Set("challengeDayData", _challengeDayData);
    }

    // Only the missing base item is granted; an owned one keeps its count.
    bool itemsChanged = false;
    for (int32_t baseId : {2001, 3001}) {
        auto it = _item.find(baseId);
        if (it == _item.end() || it->second <= 0) {
            _item[baseId] = 1;
            itemsChanged = true;
        }
    }
    if (itemsChanged) batch.Set("item", _item);

    // A career total of 0 is taken as not yet started and begins with the coins in hand.
    if (_careerData.coinCount == 0) {
        _careerData.coinCount = _coin;
        batch.Set("careerData", _careerData);
    }

    checkAddNewData();
    SetUserData(batch);

    resetDayTask();
    CheckDynamicLevel(isNewDay);

    ReportManager::Ins().init();
    OnlineTimeManager::Ins().init();
    PlayerHooks::FpsMonitorInit();
}

}  // namespace game
