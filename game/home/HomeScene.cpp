#include "game/home/HomeScene.h"

#include <any>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/ui/widgets/Button.h"
#include "game/foundation/view/ResourceManager.h"
#include "game/foundation/view/UIManager.h"
#include "game/foundation/view/ViewName.h"
#include "game/level/data/GameDataMng.h"

namespace game {
namespace {

void OpenDialog(const char* name) {
    if (UIManager* ui = UIManager::Instance()) ui->OpenView(name, ViewLayer::dialog, false, nullptr, std::any(), false);
}

engine::ui::Button* ButtonAt(const engine::FieldReader& f, const char* key) {
    auto* o = f.Object(key);
    return o ? o->GetComponent<engine::ui::Button>() : nullptr;
}

}  // namespace

void HomeScene::ReadFields(const engine::FieldReader& f) {
    btnGame = ButtonAt(f, "btnGame");
    btnSet = ButtonAt(f, "btnSet");
    btnRank = ButtonAt(f, "btnRank");
}

void HomeScene::Awake() {
    engine::Ref<HomeScene> self(this);
    auto wire = [&](engine::ui::Button* button, void (HomeScene::*action)()) {
        if (!button) return;
        button->onClick().AddListener([self, action] {
            if (self) (self.get()->*action)();
        });
    };
    wire(btnGame.get(), &HomeScene::onBtnGame);
    wire(btnSet.get(), &HomeScene::onBtnSet);
    wire(btnRank.get(), &HomeScene::onBtnRank);
}

void HomeScene::onBtnGame() {
    if (UIManager* ui = UIManager::Instance()) ui->ShowLoading();
    GameDataMng::Ins().setPlayMode(PlayMode::Normal);
    ResourceManager::LoadScene("Game");
}

void HomeScene::onBtnSet() { OpenDialog(ViewName::SetDialog); }

void HomeScene::onBtnRank() { OpenDialog(ViewName::WinRankDialog); }

VANDRA_REGISTER_COMPONENT(HomeScene, "HomeScene")

}  // namespace game
