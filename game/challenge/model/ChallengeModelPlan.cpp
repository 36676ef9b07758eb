/*
 * Plans a challenge day from the configuration tables and the period record held by UserModel:
 * which level groups exist, which one to replay, which theme is on and which prize to pay. Theme
 * selection looks for a special day first, then filters the rotation by date, loop flag and prizes
 * already paid, and moves a stored place along the result. Of these methods only
 * SelectChallengeThemeID changes the period record; the others read it and treat a missing one as
 * nothing won or paid.
 */
#include <algorithm>
#include <cstddef>

#include "engine/core/Log.h"
#include "game/challenge/model/ChallengeModel.h"
#include "game/foundation/common/util/ConstantFun.h"
#include "game/foundation/common/util/Tools.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/level/data/ChallengeType.h"
#include "game/player/model/UserModel.h"

namespace game {

namespace {

constexpr int32_t kChallengeCoinTheme = 22;  // lookSuit of the challenge-coin themes

bool Holds(const std::vector<int32_t>& list, int32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

template <class Rows>
void CollectGroups(const Rows& rows, bool positiveOnly, std::vector<int32_t>& out) {
    for (const auto& [key, row] : rows) {
        if (positiveOnly && row->levelgroup <= 0) continue;
        if (!Holds(out, row->levelgroup)) out.push_back(row->levelgroup);
    }
}

// The first and the last date of a special theme; an unreadable or missing date is -1.
int64_t SpecialDate(const ConfigChallengeAward& row, size_t i) {
    return i < row.speDays.size() ? Tools::ConvertDateToUnixSeconds(row.speDays[i]) : -1;
}

}  // namespace

std::vector<int32_t> ChallengeModel::GetAllLevelGroups(int32_t challengeType) const {
    std::vector<int32_t> groups;
    auto& cfg = ConfigManager::Ins();
    if (challengeType == static_cast<int32_t>(ChallengeType::Sheep)) {
        if (auto table = cfg.getConfig<ConfigSheeplevel>()) CollectGroups(table->data(), true, groups);
    } else if (challengeType == static_cast<int32_t>(ChallengeType::Hard)) {
        if (auto table = cfg.getConfig<ConfigHardlevel>()) CollectGroups(table->data(), false, groups);
    }
    return groups;
}

int32_t ChallengeModel::SelectNextGroupWhenAllUsed(const std::vector<int32_t>& allGroups, int32_t challengeType,
                                                   int32_t loopType) const {
    if (allGroups.empty()) return 1;
    // With groups 1, 2, 3 and passed groups 1 and 3 this returns 2. Once every group has been won
    // the loop finds nothing and the choice falls through to the random draw.
    if (loopType == 1) {
        static const std::vector<int32_t> none;
        const std::vector<int32_t>* passed = &none;
        if (const DailyChallengeVo* period = UserModel::Ins().challengeData()) {
            auto it = period->passGroupRecords.find(challengeType);
            if (it != period->passGroupRecords.end()) passed = &it->second;
        }
        for (int32_t group : allGroups)
            if (!Holds(*passed, group)) return group;
    }
    return ConstantFun::RandomArray(allGroups).value_or(1);
}

// Looks up the payments under the theme's awardId; a theme with no record counts as unpaid. For
// the whole theme it counts configured prizes that were paid, so a recorded id that is no longer
// in param cannot make up for a missing one.
bool ChallengeModel::ChallengeAwardIsGet(const ConfigChallengeAward& award, int32_t pID) const {
    const DailyChallengeVo* period = UserModel::Ins().challengeData();
    if (!period) return false;
    auto it = period->getAwardRecords.find(award.awardId);
    if (it == period->getAwardRecords.end()) return false;
    const std::vector<int32_t>& got = it->second;
    if (pID > 0) return Holds(got, pID);
    size_t held = 0;
    for (int32_t id : award.param)
        if (Holds(got, id)) ++held;
    return held == award.param.size();
}

// Compares length and order as well as ids, so a reordered rotation also counts as changed.
bool ChallengeModel::CheckInitAwardListChange(const ConfigPublic& cfgPublic) const {
    const DailyChallengeVo* period = UserModel::Ins().challengeData();
    if (!period) return false;
    return period->initThemeList != cfgPublic.topicType;
}

std::vector<int32_t> ChallengeModel::FilterAvailableAwards(const std::vector<int32_t>& initAwardList,
                                                           const ConfigChallengeAward::RowMap& awardCfg,
                                                           int64_t loginTime) const {
    std::vector<int32_t> available;
    for (int32_t id : initAwardList) {
        const ConfigChallengeAward::Row* found = awardCfg.Find(std::to_string(id));
        if (!found || !*found) continue;
        const ConfigChallengeAward& row = **found;
        if (ChallengeAwardIsGet(row, 0)) continue;
        bool inRotation;
        // Both ends of the window are inclusive. A missing last date reads as -1, which closes the
        // window for any login time from 0 on.
        if (!row.speDays.empty())
            inRotation = SpecialDate(row, 0) <= loginTime && loginTime <= SpecialDate(row, 1);
        else
            inRotation = row.isLoop != 0;
        if (inRotation) available.push_back(id);
    }
    return available;
}

// Each call that reaches the rotation may move the stored place on, so a repeated call can give a
// different theme. A special day returns before that and leaves the rotation untouched.
int32_t ChallengeModel::SelectChallengeThemeID(const ConfigPublic& cfgPublic, int64_t loginTime) {
    static const ConfigChallengeAward::RowMap noRows;
    auto table = ConfigManager::Ins().getConfig<ConfigChallengeAward>();
    const ConfigChallengeAward::RowMap& rows = table ? table->data() : noRows;

    for (const auto& [key, row] : rows) {
        if (row->speDays.empty() || ChallengeAwardIsGet(*row, 0)) continue;
        if (ConstantFun::isSameDay(loginTime, SpecialDate(*row, 0))) return row->awardId;
    }

    DailyChallengeVo* period = UserModel::Ins().challengeData();
    if (!period) return 0;

    bool changedAt = false;
    const std::vector<int32_t>& configured = cfgPublic.topicType;
    const size_t shorter = std::min(period->initThemeList.size(), configured.size());
    // The first differing entry becomes the new place and is not stepped past below: stored 1, 2,
    // 3 against configured 1, 5, 3 sets place 1. A list that only grew or shrank at its end keeps
    // its place and advances as usual.
    for (size_t i = 0; i < shorter; ++i) {
        if (period->initThemeList[i] != configured[i]) {
            period->themeAwardIdx = static_cast<int32_t>(i);
            changedAt = true;
            break;
        }
    }
    if (period->initThemeList != configured) period->initThemeList = configured;

    std::vector<int32_t> available = FilterAvailableAwards(period->initThemeList, rows, loginTime);
    if (available.empty()) {
        engine::Log::Error("SelectDailyChallengeAward: 没有可用的奖励主题");
        period->themeAwardIdx = 0;
        // Forgetting the payments of the coin themes makes them selectable again, provided they
        // are in the rotation and pass its date or loop test. The place then becomes 1, which the
        // range check below turns back into 0 when just one theme returned.
        for (const auto& [key, row] : rows)
            if (row->lookSuit == kChallengeCoinTheme) period->getAwardRecords.erase(row->awardId);
        available = FilterAvailableAwards(period->initThemeList, rows, loginTime);
        period->themeAwardIdx += 1;
    } else if (!changedAt) {
        // With three themes available, place 1 moves to 2, and place 2 moves to 3, which the range
        // check wraps to 0.
        period->themeAwardIdx = period->themeAwardIdx < 0 ? 0 : period->themeAwardIdx + 1;
    }
    // A stored place outside the list (also a damaged negative one) starts the rotation again.
    if (period->themeAwardIdx < 0 || period->themeAwardIdx >= static_cast<int32_t>(available.size()))
        period->themeAwardIdx = 0;
    return available.empty() ? 0 : available[static_cast<size_t>(period->themeAwardIdx)];
}

int32_t ChallengeModel::GetPassChallengeAward(int32_t themeId) const {
    auto table = ConfigManager::Ins().getConfig<ConfigChallengeAward>();
    auto row = table ? table->find(std::to_string(themeId)) : nullptr;
    if (!row) return 0;
    const std::vector<int32_t>* got = nullptr;
    if (const DailyChallengeVo* period = UserModel::Ins().challengeData()) {
        auto it = period->getAwardRecords.find(themeId);
        if (it != period->getAwardRecords.end()) got = &it->second;
    }
    std::vector<int32_t> candidates;
    for (int32_t id : row->param)
        if (!got || !Holds(*got, id)) candidates.push_back(id);
    if (candidates.empty()) return 0;
    // The empty case has returned above, so there is a value to dereference.
    return *ConstantFun::RandomArray(candidates);
}

}  // namespace game
