/*
 * Stages an award reveal in two steps on one dialog. onShow looks up the award row, hides the
 * award parts and starts the ball animation; when that completes, OnBallOpened swaps the ball for
 * the title and has ShowAward fill in the result. ShowAward and OnClickUse both work from
 * cfgAward, so onShow has to run before either, and the row's type decides between the directly
 * usable look and the generic item cell.
 */
#include "game/home/skin/SlotAwardDialog.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/foundation/common/event/EventCode.h"
#include "game/foundation/common/event/EventMng.h"
#include "game/foundation/common/storage/DataManager.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/foundation/helper/GameHelper.h"
#include "game/foundation/sound/SoundManager.h"
#include "game/home/AwardItem.h"
#include "game/home/common/HomeUi.h"
#include "game/player/model/UserModel.h"
#include "game/player/report/ReportManager.h"

namespace game {
namespace {

// Both skeletons use this animation name: the ball plays it once, the title loops it, and the
// complete listener matches on it.
constexpr const char* kAnimation = "animation";

}  // namespace

const char* SlotAwardDialog::TipText(int32_t type) {
    switch (type) {
        case 2:
            return "主页-皮肤-动物中可查看或使用";
        case 3:
            return "主页-皮肤-拖尾中可查看或使用";
        case 4:
            return "主页-装扮中可查看或使用";
        default:
            return "";
    }
}

// The result is the folder part of the path built in ShowAward: type 3 with param 12 loads
// Assets/Res/trailing/12.png.
const char* SlotAwardDialog::Folder(int32_t type) {
    switch (type) {
        case 2:
            return "animal";
        case 3:
            return "trailing";
        case 4:
            return "clothes";
        default:
            return "";
    }
}

void SlotAwardDialog::ReadFields(const engine::FieldReader& f) {
    BaseView::ReadFields(f);
    itemCon = f.Object("itemCon");
    SkinCon = f.Object("SkinCon");
    btnUse = f.Object("btnUse");
    bgTrailing = f.Object("bgTrailing");
    objBall = f.Object("objBall");
    imgSkin = HomeUi::Comp<engine::ui::Image>(f, "imgSkin");
    txtName = HomeUi::Comp<engine::ui::Text>(f, "txtName");
    txtTip = HomeUi::Comp<engine::ui::Text>(f, "txtTip");
    skeTitle = HomeUi::Comp<engine::SkeletonAnimation>(f, "skeTitle");
    skeBall = HomeUi::Comp<engine::SkeletonAnimation>(f, "skeBall");
    btnClose = f.Object("btnClose");
}

void SlotAwardDialog::Awake() {
    HomeUi::OnClick(btnUse.get(), this, [this] { OnClickUse(); });
    HomeUi::OnClick(btnClose.get(), this, [this] { hide(); });
}

void SlotAwardDialog::onShow(std::any params) {
    BaseView::onShow(params);
    shown_ = true;
    // Without an int32_t parameter the lookup runs with id 0; the later steps check cfgAward for
    // an empty row.
    const int32_t id = GetParameter<int32_t>().value_or(0);
    cfgAward = ConfigManager::Ins().getAwardById(id);
    HomeUi::Show(SkinCon.get(), false);
    HomeUi::Show(itemCon.get(), false);
    HomeUi::Show(objBall.get(), false);
    // onShow can run more than once, so isInit lets the listener be added a single time; a second
    // one would run OnBallOpened twice for one ball.
    if (isInit && skeBall) {
        isInit = false;
        engine::Ref<SlotAwardDialog> self(this);
        skeBall->AddCompleteListener([self](engine::TrackEntry& entry) {
            if (self && entry.animation() == kAnimation && !entry.loop()) self->OnBallOpened();
        });
    }
    HomeUi::Show(skeTitle.get(), false);
    HomeUi::Show(skeBall.get(), true);
    if (skeBall) skeBall->SetAnimation(0, kAnimation, false);
    // The parent of btnUse stays hidden until OnBallOpened, so the award cannot be used while the
    // ball is still opening; btnUse itself is switched separately in ShowAward.
    HomeUi::Show(HomeUi::Parent(btnUse.get()), false);
    // Without a ball to open, the award shows at once.
    if (!skeBall) OnBallOpened();
}

void SlotAwardDialog::OnBallOpened() {
    HomeUi::Show(skeBall.get(), false);
    HomeUi::Show(skeTitle.get(), true);
    if (skeTitle) skeTitle->SetAnimation(0, kAnimation, true);
    HomeUi::Show(HomeUi::Parent(btnUse.get()), true);
    ShowAward();
}

void SlotAwardDialog::ShowAward() {
    // An empty row gives type 0, which is not usable, so the usable branch can read cfgAward
    // without a check of its own.
    const int32_t type = cfgAward ? cfgAward->type : 0;
    const bool usable = IsUsable(type);
    HomeUi::Show(btnUse.get(), usable);
    HomeUi::Show(SkinCon.get(), usable);
    HomeUi::Show(itemCon.get(), !usable);
    HomeUi::Show(objBall.get(), true);
    if (usable) {
        HomeUi::SetText(txtName.get(), cfgAward->name);
        HomeUi::SetText(txtTip.get(), TipText(type));
        HomeUi::Show(bgTrailing.get(), type == 3);
        GameHelper::LoadImage(
            imgSkin.get(),
            engine::FormatText("Assets/Res/{0}/{1}.png", {Folder(type), std::to_string(cfgAward->param)}),
            false);
    } else if (cfgAward) {
        // Award types that cannot be used at once are drawn by the AwardItem on the child "item";
        // if the child or its component is absent, the cell is left as it is.
        engine::Transform* cell = itemCon ? itemCon->transform().Find("item") : nullptr;
        if (auto* item = cell ? cell->gameObject()->GetComponent<AwardItem>() : nullptr)
            item->setData(GameHelper::getAwardData(cfgAward->awardId), 1);
    }
    SoundManager::Ins()->PlaySfx("jiangli", 1.f);
}

void SlotAwardDialog::OnClickUse() {
    if (!cfgAward) return;
    const int32_t param = cfgAward->param;
    UserModel& um = UserModel::Ins();
    auto& dm = DataManager::Instance();
    // Trail and skin changes are reported only while the "Game" scene is active, clothing changes
    // in any scene.
    const bool inLevel = engine::World::Get().activeSceneName() == "Game";
    switch (cfgAward->type) {
        case 4:
            um.useClothesId(param);
            dm.UpdateNewClothes(param, 1);
            ReportManager::Ins().change_clothes(2);
            break;
        case 3:
            um.SelectTrailing(param, 1);
            dm.UpdateNewTrailing(param, 1);
            if (inLevel) ReportManager::Ins().change_trailing(2);
            break;
        case 2:
            um.SelectAnimal(param, 1);
            dm.UpdateNewAnimal(param, 1);
            if (inLevel) ReportManager::Ins().change_skin(2);
            break;
        default:
            break;
    }
    hide();
}

void SlotAwardDialog::OnDisable() {
    // onShow sets shown_, so an object disabled before its first show sends no close event.
    if (!shown_) return;
    EventMng::dispatchEvent(EventCode::CloseSlotAwardDlg);
}

VANDRA_REGISTER_COMPONENT(SlotAwardDialog, "SlotAwardDialog")

}  // namespace game
