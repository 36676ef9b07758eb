/*
 * Runs the home screen. Awake prepares the guide, selects normal play and listens for clothing
 * changes; Start then plays the music, fills the label and the figure, and may open the sign-in
 * dialog. The dialog buttons share one helper that opens a view by name on the dialog layer, while
 * onBtnGame leaves for the level scene. The gift-pack loader is a coroutine that must cope with
 * the scene going away while it waits.
 */
#include "game/home/HomeScene.h"

#include <any>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/challenge/guide/ChallengeGuideMng.h"
#include "game/foundation/common/event/EventCode.h"
#include "game/foundation/common/event/EventMng.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/foundation/sound/SoundManager.h"
#include "game/foundation/view/ResourceManager.h"
#include "game/foundation/view/UIManager.h"
#include "game/foundation/view/UiFields.h"
#include "game/foundation/view/ViewName.h"
#include "game/home/figure/ClothFigureShow.h"
#include "game/level/data/GameDataMng.h"
#include "game/player/model/UserModel.h"
#include "game/player/report/ReportManager.h"

namespace game {
namespace {

// Without a UIManager the press does nothing.
void OpenDialog(const char* name) {
    if (UIManager* ui = UIManager::Instance())
        ui->OpenView(name, ViewLayer::dialog, false, nullptr, std::any(), false);
}

}  // namespace

void HomeScene::ReadFields(const engine::FieldReader& f) {
    lvlLab = UiFields::Comp<engine::ui::Text>(f, "lvlLab");
    btnRank = UiFields::Obj(f, "btnRank");
    topTrans = UiFields::Obj(f, "topTrans");
    startBtn = UiFields::Comp<engine::ui::Button>(f, "startBtn");
    figureGraphic = UiFields::Comp<ClothFigureShow>(f, "figureGraphic");
    UiFields::BindButtons(f, this,
                          {{"onBtnLuckySign", [this] { onBtnLuckySign(); }},
                           {"onBtnSet", [this] { onBtnSet(); }},
                           {"onBtnWinRank", [this] { onBtnWinRank(); }},
                           {"onBtnRank", [this] { onBtnRank(); }},
                           {"onBtnSkin", [this] { onBtnSkin(); }},
                           {"onBtnCloth", [this] { onBtnCloth(); }},
                           {"onBtnDayTask", [this] { onBtnDayTask(); }},
                           {"onBtnGame", [this] { onBtnGame(); }},
                           {"onBtnEatSheep", [this] { onBtnEatSheep(); }}});
}

void HomeScene::Awake() {
    // Start asks the guide whether the sign-in check is allowed, so the guide is initialised here,
    // one stage earlier.
    if (ChallengeGuideMng* guide = ChallengeGuideMng::Ins()) guide->Init();
    GameDataMng::Ins().setPlayMode(PlayMode::Normal);
    // OnDestroy must build its delegate from the same object and method to take this listener off
    // again; left registered, it would point at a destroyed scene.
    EventMng::addEventListener(EventCode::keepClothes,
                               EventListenerDelegate(this, &HomeScene::setFigureShow));
}

void HomeScene::Start() {
    if (SoundManager* sound = SoundManager::Ins()) sound->PlayMusic(kMusic, 1.f);
    setUI();
    // Without a guide the sign-in check stands as it does before any guide ran.
    ChallengeGuideMng* guide = ChallengeGuideMng::Ins();
    // CheckOpenSign comes last, so it is not called at all when the guide withholds the check.
    if ((!guide || guide->IsCheckSign()) && UserModel::Ins().CheckOpenSign()) onBtnLuckySign();
    ReportManager::Ins().check_dailog_ui("check_home");
}

void HomeScene::OnDestroy() {
    EventMng::removeEventListener(EventCode::keepClothes,
                                  EventListenerDelegate(this, &HomeScene::setFigureShow));
}

// Level 1 is the tutorial, so the number shown runs one behind the stored level: level 2 reads
// "第1关" and level 8 reads "第7关".
std::string HomeScene::LevelText(int32_t level) {
    if (level == 1) return "新手引导";
    return engine::FormatText("第{0}关", {std::to_string(level - 1)});
}

void HomeScene::setUI() {
    if (lvlLab) lvlLab->setText(LevelText(UserModel::Ins().level()));
    // The handler ignores its event, so an empty one is enough to draw the figure for the first
    // time.
    setFigureShow(EventStruct(EventCode::keepClothes, {}));
    UiFields::Show(btnRank, false);
}

// Reads the clothes from the user model rather than from the event, so the first draw and later
// changes go through the same code.
void HomeScene::setFigureShow(const EventStruct& /*es*/) {
    if (figureGraphic) figureGraphic->initClothes(UserModel::Ins().clothes());
}

void HomeScene::onBtnLuckySign() { OpenDialog(ViewName::LuckySignDialog); }
void HomeScene::onBtnSet() { OpenDialog(ViewName::SetDialog); }
void HomeScene::onBtnWinRank() { OpenDialog(ViewName::WinRankDialog); }
void HomeScene::onBtnRank() { OpenDialog(ViewName::ChallengeRankDialog); }
void HomeScene::onBtnSkin() { OpenDialog(ViewName::SkinDialog); }
void HomeScene::onBtnCloth() { OpenDialog(ViewName::ClothDialog); }
void HomeScene::onBtnDayTask() { OpenDialog(ViewName::DayTaskDialog); }

void HomeScene::onBtnGame() {
    if (UIManager* ui = UIManager::Instance()) ui->ShowLoading();
    // Set before the load, so that the level scene starts with normal play already selected.
    GameDataMng::Ins().setPlayMode(PlayMode::Normal);
    ResourceManager::LoadScene("Game");
}

engine::Task<void> HomeScene::loadWxGiftPackAsync() {
    auto cfg = ConfigManager::Ins().publicData();
    // Goes on once the level is strictly above at least one of the four thresholds. With
    // thresholds 5, 8, 10 and 12, level 5 stops here and level 6 continues. A missing config stops
    // as well.
    const int32_t level = UserModel::Ins().level();
    if (!cfg || !(level > cfg->openGameCircleLV || level > cfg->openDesktopLV || level > cfg->openCollectLV ||
                  level > cfg->openInviteLV))
        co_return;
    // Held across the wait in place of a bare this, so that the code after it can tell whether the
    // scene is still there.
    engine::Ref<HomeScene> self(this);
    auto loading =
        ResourceManager::AsyncLoadRes<engine::Template>(kGiftPacksTemplate + ResourceManager::kTemplateExt);
    auto loaded = co_await loading;
    std::shared_ptr<engine::Template> tpl = loaded ? *loaded : nullptr;
    // A failed load leaves tpl null, and the scene or its topTrans may have gone during the wait.
    // All three are tested before members are used again.
    if (!tpl || !self || !self->topTrans) co_return;
    engine::Instantiate(*tpl, self->topTrans.get(), true);
}

VANDRA_REGISTER_COMPONENT(HomeScene, "HomeScene")

}  // namespace game
