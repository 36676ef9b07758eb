/*
 * Picks random gifts, grants level awards and answers questions about owned suits by combining the
 * config tables with the player record. It also fills in PlayerHooks, through which the player
 * code reaches GameHelper's dialogs without calling it directly. The one cached state is the
 * random clothes pool, which an engine reset clears.
 */
#include "game/shared/helper/PlayerHelper.h"

#include <algorithm>
#include <any>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/foundation/common/util/Constant.h"
#include "game/foundation/config/AwardType.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/foundation/helper/GameHelper.h"
#include "game/player/hooks/PlayerHooks.h"
#include "game/player/model/UserModel.h"

namespace game {
namespace {

std::string IconPath(const std::string& folder, int32_t id) {
    return engine::FormatText("{0}/{1}.png", {folder, std::to_string(id)});
}

}  // namespace

AwardData PlayerHelper::GetRandomAwardData() {
    EnsureResetHandler();
    auto& cm = ConfigManager::Ins();
    // An unset optional means not built yet, while an empty pool is a finished result. If the
    // table is missing, the empty pool is kept and the gold fallback is given until ResetState.
    if (!_randomClothes) {
        std::vector<int32_t> pool;
        if (auto clothes = cm.getConfig<ConfigClothes>())
            for (const auto& [key, row] : clothes->data())
                if (row->isRandom == 1) pool.push_back(row->clothesId);
        _randomClothes = std::move(pool);
    }
    // Ownership is checked on each call and not cached, so a piece gained since the last call
    // drops out.
    std::vector<int32_t> left;
    for (int32_t id : *_randomClothes)
        if (UserModel::Ins().getItem(id) == 0) left.push_back(id);

    AwardData data;
    if (left.empty()) {
        data.id = 1;
        data.num = 188;
        data.type = static_cast<int32_t>(AwardType::gold);
        data.name = "金币";
        data.param = 1;
        data.icon = IconPath(Constant::path_icon_award, 1);
        return data;
    }
    // left is not empty here, so there is an index to draw; with three pieces left the valid ones
    // are 0 to 2.
    const int32_t id = left[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(left.size())))];
    data.id = id;
    data.param = id;
    data.num = 1;
    data.type = static_cast<int32_t>(AwardType::decorate);
    if (auto row = cm.getClothesCfgById(id)) data.name = row->name;
    data.icon = IconPath(Constant::path_icon_clothes, id);
    return data;
}

bool PlayerHelper::GetLevelAward(int32_t level) {
    auto& cm = ConfigManager::Ins();
    int32_t awardId = 0;
    // The last level itself still uses its own row. With LevelMax() at 100, level 100 takes
    // lvAward of row 100, while 101 takes loopLvAward of the row getLoopLevel(101) names. A
    // missing row leaves awardId at 0, which grants nothing.
    if (level > cm.LevelMax()) {
        if (auto row = cm.GetLevelConfigById(cm.getLoopLevel(level))) awardId = row->loopLvAward;
    } else if (auto row = cm.GetLevelConfigById(level)) {
        awardId = row->lvAward;
    }
    if (awardId <= 0) return false;
    auto award = cm.getAwardById(awardId);
    if (!award) return false;
    UserModel::Ins().receiveReward({award->awardId}, std::vector<int32_t>{award->num});
    return true;
}

std::vector<int32_t> PlayerHelper::GetHasSuitIds() {
    std::vector<int32_t> out;
    auto suits = ConfigManager::Ins().getConfig<ConfigSuit>();
    if (!suits) return out;
    const auto& user = UserModel::Ins();
    for (const auto& [key, row] : suits->data()) {
        // all_of is true over an empty list, so a suit row without parts is listed as owned.
        const bool all = std::all_of(row->param.begin(), row->param.end(),
                                     [&](int32_t part) { return user.getItem(part) > 0; });
        if (all) out.push_back(row->suitId);
    }
    return out;
}

std::pair<int32_t, int32_t> PlayerHelper::GetSuitPro(int32_t suitId) {
    return UserModel::Ins().GetSuitPro(suitId);
}

int32_t PlayerHelper::GetEggColletNeedNum(int32_t index) { return UserModel::GetEggColletNeedNum(index); }

int32_t PlayerHelper::GetTasksFeatherNum(const std::vector<int32_t>& taskIds) {
    return UserModel::GetTasksFeatherNum(taskIds);
}

void PlayerHelper::InstallPlayerHooks() {
    PlayerHooks::showAwardDialog = [](const std::vector<int32_t>& ids) {
        GameHelper::ShowAwardDialog(ids, nullptr);
    };
    PlayerHooks::showAwardCounts = [](const std::vector<int32_t>& ids, const std::vector<int32_t>& nums) {
        std::vector<AwardData> shown;
        for (size_t i = 0; i < ids.size(); ++i) {
            shown.push_back(GameHelper::getAwardData(ids[i]));
            // nums may be shorter than ids: with ids {5, 6} and nums {3}, 5 is shown with 3 and 6
            // keeps the count from getAwardData. Surplus nums are ignored.
            if (i < nums.size()) shown.back().num = nums[i];
        }
        GameHelper::ShowAwardDialog(shown, nullptr);
    };
    PlayerHooks::openDialog = [](const std::string& name, const std::any& param) {
        GameHelper::OpenDialog(name, param);
    };
    PlayerHooks::setUserRecord = [](int32_t level) { GameHelper::setUserRecord(level); };
}

void PlayerHelper::ResetState() { _randomClothes.reset(); }

void PlayerHelper::EnsureResetHandler() {
    // Keeps the handler from being added again on each gift. The flag is not cleared by
    // ResetState, as the handler stays registered.
    static bool installed = false;
    if (installed) return;
    installed = true;
    engine::Engine::AddResetHandler([] { ResetState(); });
}

}  // namespace game
