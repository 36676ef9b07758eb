#include <any>
#include <map>
#include <string>

#include "engine/core/Json.h"
#include "game/foundation/helper/AwardDialgParam.h"
#include "game/foundation/helper/GameHelper.h"
#include "game/foundation/platform/PlatformManager.h"
#include "game/foundation/view/UIManager.h"
#include "game/foundation/view/ViewName.h"
#include "game/player/hooks/PlayerHooks.h"

namespace game {

void GameHelper::OpenDialog(const std::string& viewName, std::any parameters) {
    UIManager* ui = UIManager::Instance();
    if (!ui) {
        engine::Log::Warning("no view manager to open " + viewName);
        return;
    }
    // Started and left to run: a view that fails to open only logs.
    ui->OpenView(viewName, ViewLayer::dialog, false, nullptr, std::move(parameters), false);
}

void GameHelper::ShowAwardDialog(const std::vector<int32_t>& ids, std::function<void()> callBack) {
    OpenDialog(ViewName::ShowAwardDialog, std::any(AwardDialgParam(ids, std::move(callBack))));
}

void GameHelper::ShowAwardDialog(const std::vector<AwardData>& awardDatas, std::function<void()> callBack) {
    OpenDialog(ViewName::ShowAwardDialog, std::any(AwardDialgParam(awardDatas, std::move(callBack))));
}

void GameHelper::OpenSkinDialog(int32_t index) { OpenDialog(ViewName::SkinDialog, std::any(index)); }

void GameHelper::ShowSuitAwardDailog(int32_t suitId) {
    OpenDialog(ViewName::SuitAwardDialog, std::any(suitId));
}

void GameHelper::ShowPartDetailDailog(int32_t clothesId) {
    OpenDialog(ViewName::PartDetailDialog, std::any(clothesId));
}

void GameHelper::setUserRecord(int32_t level) {
    std::map<std::string, engine::Json> extra{{"duan", getDuan(level)}};
    if (PlatformManager* platform = PlatformManager::Instance()) platform->setUserRecord(level, extra);
}

void GameHelper::InstallPlayerHooks() {
    PlayerHooks::showAwardDialog = [](const std::vector<int32_t>& ids) { ShowAwardDialog(ids, nullptr); };
    PlayerHooks::showAwardCounts = [](const std::vector<int32_t>& ids, const std::vector<int32_t>& nums) {
        std::vector<AwardData> shown;
        for (size_t i = 0; i < ids.size(); ++i) {
            shown.push_back(getAwardData(ids[i]));
            if (i < nums.size()) shown.back().num = nums[i];
        }
        ShowAwardDialog(shown, nullptr);
    };
    PlayerHooks::openDialog = [](const std::string& name, const std::any& param) { OpenDialog(name, param); };
    PlayerHooks::setUserRecord = [](int32_t level) { setUserRecord(level); };
}

}  // namespace game
