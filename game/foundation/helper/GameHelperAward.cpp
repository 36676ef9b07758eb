#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/foundation/common/util/Constant.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/foundation/helper/GameHelper.h"
#include "game/player/model/UserModel.h"

namespace game {
namespace {

std::string IconPath(const std::string& folder, int32_t id) {
    return engine::FormatText("{0}/{1}.png", {folder, std::to_string(id)});
}

std::string AwardIcon(int32_t type, int32_t param) {
    switch (static_cast<AwardType>(type)) {
        case AwardType::animal: return IconPath(Constant::path_icon_animal, param);
        case AwardType::trail: return IconPath(Constant::path_icon_trailing, param);
        case AwardType::decorate:
        case AwardType::gift: return IconPath(Constant::path_icon_clothes, param);
        default: return engine::FormatText("Assets/Res/award/{0}.png", {std::to_string(param)});
    }
}

}  // namespace

AwardData GameHelper::getAwardData(int32_t id) {
    AwardData data;
    data.id = id;
    // Callers pass ids that have rows; a missing one (logged by the registry) gives a bare record, not a crash.
    auto row = ConfigManager::Ins().getAwardById(id);
    if (!row) return data;
    data.num = row->num;
    data.type = row->type;
    data.name = row->name;
    data.param = row->param;
    data.icon = AwardIcon(row->type, row->param);
    return data;
}

AwardData GameHelper::GetInviteAwardData(int32_t id) {
    if (id <= 1000) return getAwardData(id);
    AwardData data;
    data.id = id;
    data.num = 1;
    data.type = static_cast<int32_t>(AwardType::gift);
    auto row = ConfigManager::Ins().GetGiftById(id);
    if (!row) return data;
    data.id = row->giftId;
    data.name = row->name;
    data.paramList = row->param;
    data.param = 0;
    data.icon = "Assets/Res/clothes/" + row->picRes + ".png";
    return data;
}

AwardData GameHelper::GetRandomAwardData() {
    EnsureResetHandler();
    auto& cm = ConfigManager::Ins();
    if (!_randomClothes) {
        std::vector<int32_t> pool;
        if (auto clothes = cm.getConfig<ConfigClothes>())
            for (const auto& [key, row] : clothes->data())
                if (row->isRandom == 1) pool.push_back(row->clothesId);
        _randomClothes = std::move(pool);
    }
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
    const int32_t id = left[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(left.size())))];
    data.id = id;
    data.param = id;
    data.num = 1;
    data.type = static_cast<int32_t>(AwardType::decorate);
    if (auto row = cm.getClothesCfgById(id)) data.name = row->name;
    data.icon = IconPath(Constant::path_icon_clothes, id);
    return data;
}

bool GameHelper::isPropAward(AwardType type) {
    return type == AwardType::turnProp || type == AwardType::removeProp || type == AwardType::freshProp;
}

bool GameHelper::GetLevelAward(int32_t level) {
    auto& cm = ConfigManager::Ins();
    int32_t awardId = 0;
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

void GameHelper::ResetState() { _randomClothes.reset(); }

void GameHelper::EnsureResetHandler() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    engine::Engine::AddResetHandler([] { ResetState(); });
}

}  // namespace game
