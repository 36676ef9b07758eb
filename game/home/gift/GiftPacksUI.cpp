/*
 * Runs the home screen's gift drawer: the arrow slides it, and each entry checks the player's
 * level before it opens a dialog. The drawer's own dot is recomputed when an entry's dot reports
 * through MainGiftPackRedDot. It looks at the entries first and at giftPacksFirst only when none
 * of them shows a dot. Clearing that flag sends UpdateGiftPackRedDot back to the collect entry, so
 * the two components signal each other in both directions.
 */
#include "game/home/gift/GiftPacksUI.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/layout/Canvas.h"
#include "engine/ui/layout/RectTransform.h"
#include "game/foundation/common/event/EventCode.h"
#include "game/foundation/common/event/EventMng.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/foundation/view/UIManager.h"
#include "game/foundation/view/ViewName.h"
#include "game/home/common/HomeUi.h"
#include "game/player/award/GiftPackRedDotType.h"
#include "game/player/model/UserModel.h"
#include "game/player/report/ReportManager.h"

namespace game {
namespace {

// Sizes of the button background. Opening widens it from 165 to 535 while the height stays at 60,
// in the same 0.3 seconds in which the container slides from x 400 to 0.
constexpr engine::Vec2 kShut{165.f, 60.f};
constexpr engine::Vec2 kOpen{535.f, 60.f};

void Open(const char* view) {
    if (UIManager* ui = UIManager::Instance()) ui->OpenView(view, ViewLayer::dialog);
}

}  // namespace

void GiftPacksUI::ReadFields(const engine::FieldReader& f) {
    btnArrow = f.Object("btnArrow");
    redDot = f.Object("redDot");
    tfBtnBg = HomeUi::Comp<engine::ui::RectTransform>(f, "tfBtnBg");
    tfContainer = f.Object("tfContainer");
    // Ties a scene key to a member function, so a further entry needs one more bind line and a
    // handler without parameters.
    auto bind = [&](const char* key, void (GiftPacksUI::*fn)()) {
        HomeUi::OnClick(f.Object(key), this, [this, fn] { (this->*fn)(); });
    };
    bind("btnArrowBtn", &GiftPacksUI::OnArrowBtn);
    bind("btnCollect", &GiftPacksUI::OnCollectGift);
    bind("btnDesktop", &GiftPacksUI::OnAddDesktop);
    bind("btnInvite", &GiftPacksUI::OnInviteFriend);
    bind("btnGameClub", &GiftPacksUI::OnGameClub);
}

void GiftPacksUI::Awake() {
    // The starting pose has to match isShow == false, because OnArrowBtn flips the flag and
    // animates towards the opposite pose.
    if (tfBtnBg) tfBtnBg->setSizeDelta(kShut);
    if (btnArrow) btnArrow->transform().setLocalEulerAngles({0.f, 0.f, 0.f});
    if (tfContainer) tfContainer->transform().setLocalPosition({400.f, 0.f, 0.f});
    // Registered in Awake because the entries' dots report from their Start, and a report sent
    // before this would not be counted. OnDestroy must name the same object and methods to take
    // the listeners off again.
    EventMng::addEventListener(EventCode::SetGameClubBtn,
                               EventListenerDelegate(this, &GiftPacksUI::OnSetGameClubBtn));
    EventMng::addEventListener(EventCode::EnableGameClubBtn,
                               EventListenerDelegate(this, &GiftPacksUI::OnEnableGameClubBtn));
    EventMng::addEventListener(EventCode::MainGiftPackRedDot,
                               EventListenerDelegate(this, &GiftPacksUI::OnUpdateRedDot));
}

void GiftPacksUI::OnDestroy() {
    EventMng::removeEventListener(EventCode::SetGameClubBtn,
                                  EventListenerDelegate(this, &GiftPacksUI::OnSetGameClubBtn));
    EventMng::removeEventListener(EventCode::EnableGameClubBtn,
                                  EventListenerDelegate(this, &GiftPacksUI::OnEnableGameClubBtn));
    EventMng::removeEventListener(EventCode::MainGiftPackRedDot,
                                  EventListenerDelegate(this, &GiftPacksUI::OnUpdateRedDot));
}

void GiftPacksUI::OnArrowBtn() {
    isShow = !isShow;
    if (tfBtnBg) {
        engine::Ref<engine::ui::RectTransform> bg(tfBtnBg.get());
        // A second tap can come while the drawer still moves. The running tween is stopped first
        // so that two do not pull at the size, and the new one starts from the size reached so
        // far.
        engine::Tweens::KillAll(tfBtnBg->gameObject());
        engine::Tweens::To<engine::Vec2>([bg] { return bg ? bg->sizeDelta() : kShut; },
                                         [bg](const engine::Vec2& v) {
                                             if (bg) bg->setSizeDelta(v);
                                         },
                                         isShow ? kOpen : kShut, 0.3f)
            ->SetTarget(tfBtnBg->gameObject());
    }
    if (btnArrow) btnArrow->transform().setLocalEulerAngles({0.f, 0.f, isShow ? 180.f : 0.f});
    if (tfContainer) {
        engine::Tweens::KillAll(tfContainer.get());
        engine::Tweens::LocalMoveX(tfContainer.get(), isShow ? 0.f : 400.f, 0.3f);
    }
    if (isShow) ReportManager::Ins().check_dailog_ui("check_gift");
}

bool GiftPacksUI::Gate(int32_t openLevel) {
    // Reaching the level exactly is enough. Callers pass 0 when the public config is absent, which
    // lets a player of level 0 or higher through.
    if (UserModel::Ins().level() >= openLevel) return true;
    if (UIManager* ui = UIManager::Instance())
        ui->ShowMsg(engine::FormatText("{0}级开放", {std::to_string(openLevel)}));
    return false;
}

void GiftPacksUI::OnCollectGift() {
    auto pub = ConfigManager::Ins().publicData();
    if (!Gate(pub ? pub->openCollectLV : 0)) return;
    // Runs only after the gate, so a player below the level keeps the first-visit hint.
    SetFirstRedTip();
    Open(ViewName::CollectGiftDialog);
}

void GiftPacksUI::OnAddDesktop() {
    auto pub = ConfigManager::Ins().publicData();
    if (Gate(pub ? pub->openDesktopLV : 0)) Open(ViewName::AddDesktopDialog);
}

void GiftPacksUI::OnInviteFriend() {
    auto pub = ConfigManager::Ins().publicData();
    if (Gate(pub ? pub->openInviteLV : 0)) Open(ViewName::InviteFriendDialog);
}

void GiftPacksUI::OnGameClub() {
    engine::Log::Info("OnGameClub===============");
    auto pub = ConfigManager::Ins().publicData();
    if (!Gate(pub ? pub->openGameCircleLV : 0)) return;
    // Once the award is recorded as 1 the tap opens nothing.
    if (UserModel::Ins().gameClubAward() != 1) Open(ViewName::GameClubDialog);
}

void GiftPacksUI::SetFirstRedTip() {
    UserModel& um = UserModel::Ins();
    if (um.giftPacksFirst() != 1) return;
    // The flag is cleared before the event because the collect dot reads it again when it hears
    // the event.
    um.setGiftPacksFirst(0);
    EventMng::dispatchEvent(EventCode::UpdateGiftPackRedDot, GiftPackRedDotType::collect);
}

void GiftPacksUI::OnGameClubBtnTap() {
    if (UIManager* ui = UIManager::Instance()) ui->CloseView(ViewName::GameClubDialog, false);
}

bool GiftPacksUI::DotFromEntries() {
    bool entryDot = false;
    if (tfContainer)
        for (auto* entry : tfContainer->transform().children())
            if (entry->childCount() > 0 && entry->GetChild(0)->gameObject()->activeInHierarchy())
                entryDot = true;
    if (entryDot) {
        HomeUi::Show(redDot.get(), true);
        return true;
    }
    // Returns false only when no entry shows a dot and giftPacksFirst is 1; in the other cases the
    // drawer's dot has been set here.
    if (UserModel::Ins().giftPacksFirst() != 1) {
        HomeUi::Show(redDot.get(), false);
        return true;
    }
    return false;
}

void GiftPacksUI::OnUpdateRedDot(const EventStruct&) {
    // Counts over the component's whole life: the first two reports are skipped, the third and
    // later ones are evaluated.
    _count += 1;
    if (_count <= 2) return;  // the entries are still reporting
    if (DotFromEntries()) return;
    HomeUi::Show(redDot.get(), true);
    SetFirstRedTip();
    DotFromEntries();
}

engine::Vec2 GiftPacksUI::GetUITopLeftCorner(engine::ui::RectTransform* element) {
    auto* canvas = element ? element->gameObject()->GetComponentInParent<engine::ui::Canvas>() : nullptr;
    if (!canvas) {
        engine::Log::Warning("UI element is not under a canvas.");
        return {0.f, 0.f};
    }
    const engine::ui::Rect r = element->GetScreenRect();
    // The top edge is yMax because the rectangle's y grows upwards.
    return {r.xMin(), r.yMax()};
}

VANDRA_REGISTER_COMPONENT(GiftPacksUI, "GiftPacksUI")

}  // namespace game
