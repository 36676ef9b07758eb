#include <utility>

#include "game/player/hooks/PlayerHooks.h"
#include "game/player/model/SatMath.h"
#include "game/player/model/UserModel.h"
#include "game/player/rank/RankingManager.h"

namespace game {

// Minimal daily-challenge rules until the challenge model replaces this file: the period is never planned,
// so the challenge stays locked for a player whose records are absent.
bool UserModel::CheckDailyChallengeData(bool /*isNewDay*/) { return false; }

void UserModel::ChallengeUnlock() {
    if (_challengeData) return;
    if (!CheckDailyChallengeData(true)) return;
    UserDataBatch batch;
    batch.Set("challengeData", _challengeData);
    batch.Set("challengeDayData", _challengeDayData);
    SetUserData(batch);
}

void UserModel::ChallengeLevelWin() {
    if (!_challengeData || !_challengeDayData) return;
    _challengeData->successNum = SatAdd(_challengeData->successNum, 1);
    auto& day = *_challengeDayData;
    day.successIdx = day.challengeNum;
    _challengeData->passGroupRecords[day.cType].push_back(day.levelGroup);
    auto& count = _challengeData->PassGroupCounts[day.cType][day.levelGroup];
    count = SatAdd(count, 1);
    RankingManager::Ins().SetChallengeRank(_challengeData->successNum);
    UserDataBatch batch;
    batch.Set("challengeData", _challengeData);
    batch.Set("challengeDayData", _challengeDayData);
    SetUserData(batch);
}

void UserModel::BreakChallengeWin() {
    if (!PlayerHooks::IsChallengeMode() || !_challengeData) return;
    _challengeData->successNum = 0;
    SetUserData("challengeData", _challengeData);
}

void UserModel::UpdateDayChallengeNum(bool isShare) {
    if (!_challengeDayData) return;
    auto& day = *_challengeDayData;
    if (isShare)
        day.shareNum = SatAdd(day.shareNum, -1);
    else if (day.freeNum > 0)
        day.freeNum -= 1;
    else
        day.extraNum = SatAdd(day.extraNum, -1);
    day.challengeNum = SatAdd(day.challengeNum, 1);
    SetUserData("challengeDayData", _challengeDayData);
}

void UserModel::AddEnterLevelCount(int32_t Level, int32_t num) {
    if (!_challengeDayData) return;
    auto& count = _challengeDayData->enterLevelCounts[Level];
    count = SatAdd(count, num);
    SetUserData("challengeDayData", _challengeDayData);
}

int32_t UserModel::GetEnterLevelCount(int32_t Level) const {
    if (!_challengeDayData) return 0;
    auto it = _challengeDayData->enterLevelCounts.find(Level);
    return it == _challengeDayData->enterLevelCounts.end() ? 0 : it->second;
}

int32_t UserModel::GetPassGroupCount(int32_t cType, int32_t levelGroup) const {
    if (!_challengeData) return 0;
    auto kind = _challengeData->PassGroupCounts.find(cType);
    if (kind == _challengeData->PassGroupCounts.end()) return 0;
    auto it = kind->second.find(levelGroup);
    return it == kind->second.end() ? 0 : it->second;
}

void UserModel::ChallengeShopBuy(const ConfigShop& cfgShop, bool isLimitNum) {
    if (isLimitNum) {
        auto& bought = _challengeShopRecord[cfgShop.id];
        bought = SatAdd(bought, 1);
    }
    const int32_t price = cfgShop.price.size() > 1 ? cfgShop.price[1] : 0;
    setChallengeCoin(SatAdd(_challengeCoin, -price));
    PlayerHooks::ShowAwardDialog({cfgShop.param});
    UserDataBatch batch;
    batch.Set("challengeShopRecord", _challengeShopRecord);
    batch.Set("challengeCoin", _challengeCoin);
    receiveReward({cfgShop.param}, std::vector<int32_t>{1}, std::move(batch));
}

void UserModel::GmChallengeDay() {
    if (!_challengeData) return;
    _challengeData->startTime -= 86400;
    CheckDailyChallengeData(true);
}

}  // namespace game
