/*
 * Runs the daily challenge on two records: _challengeData covers a period of several days on one
 * kind of challenge, and _challengeDayData holds the plan and the try counts of the current day.
 * CheckDailyChallengeData moves both forward, and ChallengeUnlock uses it to start the first
 * period and then saves them. During play UpdateDayChallengeNum uses up tries and
 * ChallengeLevelWin books the win and pays its prize, while ChallengeShopBuy exchanges challenge
 * coins for awards.
 */
#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "game/foundation/common/util/ConstantFun.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/player/hooks/PlayerHooks.h"
#include "game/player/model/SatMath.h"
#include "game/player/model/UserModel.h"
#include "game/player/rank/RankingManager.h"

namespace game {

namespace {

constexpr int32_t kChallengeCoinTheme = 22;  // ConfigChallengeAward::lookSuit of the challenge-coin themes

bool Holds(const std::vector<int32_t>& list, int32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The day's level group among all groups of its kind; records a newly handed-out group.
int32_t ChooseLevelGroup(UserModel::ChallengeRules& rules, DailyChallengeVo& period, int32_t cType,
                         int32_t loopType) {
    const std::vector<int32_t> all = rules.GetAllLevelGroups(cType);
    // A kind with no record yet starts with group 1, without a look at the list of groups.
    auto entry = period.groupRecords.find(cType);
    if (entry == period.groupRecords.end()) {
        period.groupRecords[cType] = {1};
        return 1;
    }
    std::vector<int32_t>& handedOut = entry->second;
    // Once as many groups are recorded as exist, the rules object picks the repeat and the record
    // stops growing.
    if (handedOut.size() >= all.size()) return rules.SelectNextGroupWhenAllUsed(all, cType, loopType);
    std::vector<int32_t> ascending = all;
    std::sort(ascending.begin(), ascending.end());
    // The lowest group not yet handed out wins: with groups {3, 1, 2} and {1} recorded, 2 is
    // recorded and returned.
    for (int32_t group : ascending) {
        if (Holds(handedOut, group)) continue;
        handedOut.push_back(group);
        return group;
    }
    // Reached only when the group list repeats a number: with {1, 1} and {1} recorded, the size
    // test above lets the call through but the loop finds nothing new.
    return 1;
}

}  // namespace

// Returns true when a day was planned or its theme was picked again, which ChallengeUnlock takes
// as the signal to save both records. False means no theme was picked.
bool UserModel::CheckDailyChallengeData(bool isNewDay) {
    ChallengeRules* rules = challengeRules;
    auto cfg = ConfigManager::Ins().publicData();
    if (!rules || !cfg) return false;
    // The level has to be above openchallengeLV, not equal to it: with 10 configured, level 10 is
    // refused and level 11 passes.
    if (cfg->challengeSwitch == 0 || _level <= cfg->openchallengeLV) return false;
    // Without any kind to play no day can be planned; the stored day stays as it is.
    if (cfg->challengeType.empty()) {
        engine::Log::Error("CheckDailyChallengeData: challengeType 为空，无法安排每日挑战");
        return false;
    }
    const int32_t kinds = static_cast<int32_t>(cfg->challengeType.size());

    bool newDay = false;
    if (_challengeData) {
        // A day without a win (successIdx 0) whose freeNum is below challengeNum sets the win
        // count back to 0. This reads the stored day record, so it has to come before that record
        // is replaced further down.
        if (_challengeDayData && _challengeDayData->successIdx == 0 &&
            _challengeDayData->freeNum < cfg->challengeNum) {
            _challengeData->successNum = 0;
            SetUserData("challengeData", _challengeData);
        }
        const int d = ConstantFun::GetDaysDifference(_loginTime, _challengeData->startTime);
        engine::Log::Info(engine::FormatText(" ========== 当前挑战模式第{0}天", {std::to_string(d)}));
        // Only the start time and the kind change for the next period; the group and award records
        // carry over. With challengeTime 7, a difference of 7 days moves on, and with three kinds
        // typeIdx goes from 2 back to 0.
        if (d >= cfg->challengeTime) {
            _challengeData->startTime = _loginTime;
            _challengeData->typeIdx = SatAdd(_challengeData->typeIdx, 1);
            if (_challengeData->typeIdx >= kinds) _challengeData->typeIdx = 0;
            newDay = true;
        } else {
            // A lost day record is planned again rather than read.
            newDay = isNewDay || !_challengeDayData;
        }
    } else {
        DailyChallengeVo period;
        period.startTime = _loginTime;
        period.typeIdx = 0;
        period.successNum = 0;
        period.initThemeList = cfg->topicType;
        period.themeAwardIdx = -1;
        _challengeData = std::move(period);
        newDay = true;
    }
    DailyChallengeVo& period = *_challengeData;
    // A kind list shortened since the period began restarts at its first kind.
    if (period.typeIdx < 0 || period.typeIdx >= kinds) {
        engine::Log::Warning(
            engine::FormatText("CheckDailyChallengeData: typeIdx {0} 超出 challengeType，从 0 开始",
                               {std::to_string(period.typeIdx)}));
        period.typeIdx = 0;
    }

    if (newDay) {
        // The day is built fresh and replaces the old record whole, so the tries, level entries
        // and win mark of the previous day do not carry over.
        DailyChallengeDayVo day;
        day.cType = cfg->challengeType[static_cast<size_t>(period.typeIdx)];
        day.levelGroup = ChooseLevelGroup(*rules, period, day.cType, cfg->loopType);
        day.freeNum = cfg->challengeNum;
        day.shareNum = cfg->shareAddChallenge;
        _challengeDayData = std::move(day);
    }

    // On a day already planned, only a changed award list leads to a new theme; group and try
    // counts then stay as they are.
    if (!newDay && !rules->CheckInitAwardListChange(*cfg)) return false;

    const auto& themes = ConfigManager::Ins().getConfig<ConfigChallengeAward>();
    bool allGot = true;
    if (themes) {
        for (const auto& [key, row] : themes->data()) {
            if (!rules->ChallengeAwardIsGet(*row, 0)) {
                allGot = false;
                break;
            }
        }
        // When every theme's award is taken, the records of the challenge-coin themes are emptied
        // so that those can be won again. This comes before the theme is picked below, so the pick
        // follows the reset.
        if (allGot) {
            for (const auto& [key, row] : themes->data()) {
                if (row->lookSuit != kChallengeCoinTheme) continue;
                // A lookup with find keeps themes that were never won from gaining an empty
                // record.
                auto entry = period.getAwardRecords.find(row->awardId);
                if (entry == period.getAwardRecords.end()) continue;
                entry->second.clear();
                engine::Log::Info("所有奖励已获得，挑战币奖励进行重置");
            }
        }
    }

    // A day record exists at this point: newDay is false only when one was stored, and otherwise
    // one has just been built.
    DailyChallengeDayVo& day = *_challengeDayData;
    day.themeID = rules->SelectChallengeThemeID(*cfg, _loginTime);
    engine::Log::Info(engine::FormatText("========== 当日挑战玩法类型 ： {0}", {std::to_string(day.cType)}));
    engine::Log::Info(
        engine::FormatText("========== 当日挑战奖励主题ID： {0}", {std::to_string(day.themeID)}));
    return true;
}

// Does nothing once a period exists, so repeated calls cannot restart it.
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
    DailyChallengeVo& period = *_challengeData;
    DailyChallengeDayVo& day = *_challengeDayData;

    // A theme with no prize left (or no theme) still counts the win; it just pays nothing.
    const int32_t prize = challengeRules ? challengeRules->GetPassChallengeAward(day.themeID) : 0;
    if (prize <= 0)
        engine::Log::Warning(engine::FormatText("ChallengeLevelWin: 主题 {0} 没有可发放的奖励",
                                                {std::to_string(day.themeID)}));

    period.successNum = SatAdd(period.successNum, 1);
    // Recorded under the theme id, the same map that CheckDailyChallengeData empties when all
    // awards are taken.
    if (prize > 0) period.getAwardRecords[day.themeID].push_back(prize);
    // Wins are kept twice: as a list in order of play and as a count per kind and group. After
    // three wins of group 4 the list holds 4 three times and the count is 3.
    period.passGroupRecords[day.cType].push_back(day.levelGroup);
    auto& count = period.PassGroupCounts[day.cType][day.levelGroup];
    count = SatAdd(count, 1);

    day.awardID = prize > 0 ? prize : 0;
    // The win is what successIdx records: a day won without a counted try must not read as unwon.
    day.successIdx = std::max(day.challengeNum, 1);

    RankingManager::Ins().SetChallengeRank(period.successNum);

    // With a prize, both records travel in the batch that receiveReward completes, so the win and
    // its payment go out together.
    UserDataBatch batch;
    batch.Set("challengeData", _challengeData);
    batch.Set("challengeDayData", _challengeDayData);
    if (prize > 0)
        receiveReward({prize}, std::nullopt, std::move(batch));
    else
        SetUserData(batch);
}

// Ends the run of wins only; award and group records stay.
void UserModel::BreakChallengeWin() {
    if (!PlayerHooks::IsChallengeMode() || !_challengeData) return;
    _challengeData->successNum = 0;
    SetUserData("challengeData", _challengeData);
}

// Uses up one try: a shared one if isShare is set, otherwise a free one, and an extra one when no
// free try is left. From freeNum 1 and extraNum 2, two unshared calls leave 0 and 1, and
// challengeNum has risen by 2.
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

// The counts live in the day record, so they start over with each newly planned day.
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

// Reads the period record, so unlike the level entries these counts outlast the day.
int32_t UserModel::GetPassGroupCount(int32_t cType, int32_t levelGroup) const {
    if (!_challengeData) return 0;
    auto kind = _challengeData->PassGroupCounts.find(cType);
    if (kind == _challengeData->PassGroupCounts.end()) return 0;
    auto it = kind->second.find(levelGroup);
    return it == kind->second.end() ? 0 : it->second;
}

bool UserModel::ChallengeShopBuy(const ConfigShop& cfgShop, bool isLimitNum) {
    // A first price entry of 1 makes the offer cost no coins, whatever follows it: {1, 30} costs
    // 0, while {2, 30} costs 30.
    const bool video = !cfgShop.price.empty() && cfgShop.price[0] == 1;
    const int32_t price = !video && cfgShop.price.size() > 1 ? cfgShop.price[1] : 0;
    // Tested before anything changes, so a refused purchase leaves coins and records untouched.
    if (_challengeCoin < price) return false;
    if (isLimitNum) {
        auto& bought = _challengeShopRecord[cfgShop.id];
        bought = SatAdd(bought, 1);
    }
    setChallengeCoin(SatAdd(_challengeCoin, -price));
    // The pop-up shows what is granted: one unit.
    PlayerHooks::ShowAwardDialog({cfgShop.param}, {1});
    UserDataBatch batch;
    batch.Set("challengeShopRecord", _challengeShopRecord);
    batch.Set("challengeCoin", _challengeCoin);
    receiveReward({cfgShop.param}, std::vector<int32_t>{1}, std::move(batch));
    return true;
}

void UserModel::GmChallengeDay() {
    if (!_challengeData) return;
    // Moving the start back widens the gap to _loginTime, so the check sees a later day of the
    // period. Passing true plans a new day even if the period is not over.
    _challengeData->startTime -= 86400;
    CheckDailyChallengeData(true);
}

}  // namespace game
