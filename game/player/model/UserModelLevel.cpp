#include <algorithm>
#include <any>
#include <utility>

#include "engine/core/Log.h"
#include "engine/tasks/DelayedCall.h"
#include "game/foundation/common/event/EventCode.h"
#include "game/foundation/common/event/EventMng.h"
#include "game/foundation/common/storage/RedDotType.h"
#include "game/foundation/common/storage/StoreJson.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/player/hooks/PlayerHooks.h"
#include "game/player/model/SatMath.h"
#include "game/player/model/UserModel.h"
#include "game/player/rank/RankingManager.h"
#include "game/player/report/ReportManager.h"

namespace game {

void UserModel::levelWin(int32_t addCoin) {
    auto& cm = ConfigManager::Ins();
    const int32_t won = _level;
    UserDataBatch batch;

    // Counted into the win's batch, so a replayed win cannot count twice.
    CountLevelWinTasks();
    CheckTaskReport();
    batch.Set("dayTaskData", _dayTaskData);

    IsDynamicLevel = false;
    auto& report = ReportManager::Ins();
    report.level_win(false);
    report.skin_use();
    report.trailing_use();
    RankingManager::Ins()._submitScore(won, 100);
    PlayerHooks::SetUserRecord(won);

    _coin = SatAdd(_coin, addCoin);
    EventMng::dispatchEvent(EventCode::UpdateGold);

    for (const auto& [key, row] : cm.GetBgConfig()) {
        if (row->unlockLv != won) continue;
        _levelBgID = StoreJson::ParseInteger<int32_t>(key).value_or(row->bgId);
        batch.Set("levelBgID", _levelBgID);
        engine::Log::Info(engine::FormatText("解锁背景：{0}", {std::to_string(_levelBgID)}));
        break;
    }

    if (_awardLevel < won) {
        _awardLevel = won;
        batch.Set("awardLevel", _awardLevel);
        int32_t awardId = 0;
        if (won > cm.LevelMax()) {
            auto loopRow = cm.GetLevelConfigById(cm.getLoopLevel(won));
            awardId = loopRow ? loopRow->loopLvAward : 0;
        } else {
            auto row = cm.GetLevelConfigById(won);
            awardId = row ? row->lvAward : 0;
        }
        auto award = awardId > 0 ? cm.getAwardById(awardId) : nullptr;
        if (award) {
            // Granted into the win's own batch: the level, its coins and its award are saved together.
            GrantInto({award->awardId}, std::vector<int32_t>{award->num}, batch);
            engine::DelayedCall(1.f, [awardId] { PlayerHooks::OpenDialog("SlotAwardDialog", std::any(awardId)); });
        }
    }

    _level = SatAdd(_level, 1);
    batch.Set("level", _level);
    batch.Set("coin", _coin);
    SetUserData(batch);
    EventMng::dispatchEvent(EventCode::UpdateRedDot, RedDotType::dayTask);
}

void UserModel::SettleSkippedLevel(int32_t skipped) {
    if (int64_t{_awardLevel} == int64_t{skipped} - 1) setAwardLevel(skipped);
}

void UserModel::LevelUnlockAward(UserDataBatch& data) {
    const int64_t last = int64_t{_level} - 1;
    if (_awardLevel >= last) return;
    auto& cm = ConfigManager::Ins();
    auto awards = cm.getConfig<ConfigAward>();
    auto levels = cm.getConfig<ConfigLevel>();
    // _awardLevel itself is already settled; the catch-up pays the level rows after it, in level order.
    // Only rows are walked, so a huge stored level costs no more than the table.
    std::vector<std::pair<int32_t, int32_t>> due;  // level, award id
    if (levels) {
        for (const auto& [key, row] : levels->data()) {
            auto lv = StoreJson::ParseInteger<int32_t>(key);
            if (!lv || std::to_string(*lv) != key || !row || row->lvAward <= 0) continue;
            if (*lv > _awardLevel && *lv <= last) due.emplace_back(*lv, row->lvAward);
        }
    }
    std::sort(due.begin(), due.end());
    // Per award id, in the order first met.
    std::vector<int32_t> ids;
    std::vector<int32_t> nums;
    for (const auto& [lv, awardId] : due) {
        auto award = awards ? awards->find(std::to_string(awardId)) : nullptr;
        if (!award) continue;
        auto it = std::find(ids.begin(), ids.end(), award->awardId);
        if (it == ids.end()) {
            ids.push_back(award->awardId);
            nums.push_back(award->num);
        } else {
            auto& n = nums[static_cast<size_t>(it - ids.begin())];
            n = SatAdd(n, award->num);
        }
    }
    _awardLevel = static_cast<int32_t>(last);
    data.Set("awardLevel", _awardLevel);
    // Granted into the start-up batch, so the awards and the settled level are saved together.
    if (!ids.empty()) GrantInto(ids, nums, data);
}

void UserModel::CheckDynamicLevel(bool isNewDay) {
    auto pub = ConfigManager::Ins().publicData();
    if (pub && pub->dynamicsType == 1) {
        IsDynamicLevel = _deadType > 0;
    } else if (isNewDay && _deadType > 0) {
        IsDynamicLevel = true;
    }
}

}  // namespace game
