/*
 * Handles the daily sign-in box and the online-time reward. _signData.receive goes from 0 (nothing
 * taken) to 1 (first award taken) to 2 (the rest taken), and InitData sets it back to 0 on a new
 * day. The state changes before the award is granted and travels in the same batch, so a repeated
 * call finds it already taken.
 */
#include <utility>

#include "game/foundation/common/event/EventCode.h"
#include "game/foundation/common/event/EventMng.h"
#include "game/foundation/common/storage/RedDotType.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/player/hooks/PlayerHooks.h"
#include "game/player/model/UserModel.h"
#include "game/player/report/ReportManager.h"

namespace game {

void UserModel::receiveSign(int32_t day, int32_t targetIdx, const std::vector<int32_t>& awardIds) {
    // One box a day: a second opening would grant again.
    if (_signData.receive > 0) return;
    _signData.day = day;
    _signData.receive = 1;
    _signData.awardIds = awardIds;
    _signData.targetIdx = targetIdx;
    UserDataBatch batch;
    batch.Set("signData", _signData);
    // Only the first award is paid now; the full list is kept in _signData for receiveSignAll.
    // With {11, 12, 13}, 11 is paid here and 12 and 13 there.
    if (awardIds.empty())
        SetUserData(batch);
    else
        receiveReward({awardIds.front()}, std::nullopt, std::move(batch));
    EventMng::dispatchEvent(EventCode::UpdateRedDot, RedDotType::sign);
    ReportManager::Ins().signin_done(day);
}

void UserModel::receiveSignAll() {
    // Only after today's box, and only once.
    if (_signData.receive != 1) return;
    _signData.receive = 2;
    std::vector<int32_t> rest;
    // The size check keeps begin() + 1 within the list; with one award or none, rest stays empty.
    if (_signData.awardIds.size() > 1) rest.assign(_signData.awardIds.begin() + 1, _signData.awardIds.end());
    UserDataBatch batch;
    batch.Set("signData", _signData);
    receiveReward(rest, std::nullopt, std::move(batch));
    PlayerHooks::ShowAwardDialog(rest);
    EventMng::dispatchEvent(EventCode::UpdateRedDot, RedDotType::sign);
}

// Day 7 is the last to show the dot: once its box is opened, the next new day makes it day 8.
bool UserModel::HasSignRed() const { return _signData.day <= 7 && _signData.receive <= 0; }

bool UserModel::CheckOpenSign() const { return HasSignRed(); }

void UserModel::addOnLineTime(float val) {
    // The time is added before OnLineTimeTask runs, because task progress is worked out from it.
    // Progress goes on after the reward is taken; only the refresh event stops.
    setOnlineTime(_onlineTime + val);
    if (!_isOnLine) EventMng::dispatchEvent(EventCode::onLineTimeFresh);
    OnLineTimeTask();
}

void UserModel::OnLineAwardReceive() {
    // Once a day: a second take would grant another ticket.
    if (_isOnLine) return;
    _isOnLine = true;
    UserDataBatch batch;
    batch.Set("isOnLine", true);
    auto award = ConfigManager::Ins().noAdAwardConf();
    // Without a configured award the day still counts as taken, and that state is saved alone.
    if (award)
        receiveReward({award->awardId}, std::nullopt, std::move(batch));
    else
        SetUserData(batch);
    EventMng::dispatchEvent(EventCode::onLineReceive);
    EventMng::dispatchEvent(EventCode::UpdateRedDot, RedDotType::sign);
}

}  // namespace game
