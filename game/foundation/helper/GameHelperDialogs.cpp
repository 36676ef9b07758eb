/*
 * Opens the game's pop-ups by view name, each with its one parameter packed into a std::any, and
 * reports the player's level to the platform. The view has to cast that parameter back to the
 * exact type stored here.
 */
#include <any>
#include <map>
#include <string>

#include "engine/core/Json.h"
#include "game/foundation/helper/AwardDialgParam.h"
#include "game/foundation/helper/GameHelper.h"
#include "game/foundation/platform/PlatformManager.h"
#include "game/foundation/view/UIManager.h"
#include "game/foundation/view/ViewName.h"

namespace game {

void GameHelper::OpenDialog(const std::string& viewName, std::any parameters) {
    UIManager* ui = UIManager::Instance();
    // Without a view manager the parameters are dropped, so an award callBack handed in with them
    // does not run.
    if (!ui) {
        engine::Log::Warning("no view manager to open " + viewName);
        return;
    }
    // Started and left to run.
    ui->OpenView(viewName, ViewLayer::dialog, false, nullptr, std::move(parameters), false);
}

void GameHelper::ShowAwardDialog(const std::vector<int32_t>& ids, std::function<void()> callBack) {
    // Both overloads wrap their list in AwardDialgParam, so the view receives one type and tells
    // ids from records by which optional is set.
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

}  // namespace game
