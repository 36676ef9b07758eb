/*
 * Drives the daily-challenge button from the public config, the player's level and the day's
 * challenge record. InitChallengeData decides between hidden, open and locked; for an open button
 * it also fills the tries with UpdateNum, the picture with ShowTheme, and may start the guide
 * step. After Start, events repeat parts of this: the GM event redoes the whole setup, the number
 * event only the tries, and the sign-in close event only the guide step. isOpen holds the last
 * decision and is what a click acts on.
 */
#include "game/home/widgets/ChallengeBtnUI.h"

#include <any>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/DelayedCall.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/challenge/debug/GmSetMng.h"
#include "game/challenge/guide/ChallengeGuideMng.h"
#include "game/foundation/common/event/EventCode.h"
#include "game/foundation/common/event/EventMng.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/foundation/helper/GameHelper.h"
#include "game/foundation/view/UIManager.h"
#include "game/foundation/view/UiFields.h"
#include "game/foundation/view/ViewName.h"
#include "game/home/figure/ClothFigureShow.h"
#include "game/player/model/UserModel.h"

namespace game {

void ChallengeBtnUI::ReadFields(const engine::FieldReader& f) {
    txtFreeNum = UiFields::Comp<engine::ui::Text>(f, "txtFreeNum");
    objPass = UiFields::Obj(f, "objPass");
    txtChallengeLv = UiFields::Comp<engine::ui::Text>(f, "txtChallengeLv");
    btnChallenge = UiFields::Obj(f, "btnChallenge");
    btnChallengeUnopen = UiFields::Obj(f, "btnChallengeUnopen");
    skeBtn = UiFields::Comp<engine::SkeletonAnimation>(f, "skeBtn");
    clothFigureShow = UiFields::Comp<ClothFigureShow>(f, "clothFigureShow");
    imgAward = UiFields::Comp<engine::ui::Image>(f, "imgAward");
    // The open and the locked button answer alike: the dialog, or the toast that names the level.
    for (const auto& obj : {btnChallenge, btnChallengeUnopen})
        if (auto* button = obj ? obj->GetComponent<engine::ui::Button>() : nullptr)
            button->onClick().AddListener([self = engine::Ref<ChallengeBtnUI>(this)] {
                if (self) self->OnBtnChallenge();
            });
}

void ChallengeBtnUI::Start() {
    InitChallengeData();
    EventMng::addEventListener(GmSetMng::kUpdateChallenge,
                               EventListenerDelegate(this, &ChallengeBtnUI::OnGmUpdateChallenge));
    EventMng::addEventListener(EventCode::SignClose,
                               EventListenerDelegate(this, &ChallengeBtnUI::OnSignClose));
    EventMng::addEventListener(EventCode::UpdateChallengeNum,
                               EventListenerDelegate(this, &ChallengeBtnUI::OnUpdateChallengeNum));
}

// Each removal builds its delegate from the same object and method as in Start, so a listener
// added there needs its counterpart here.
void ChallengeBtnUI::OnDestroy() {
    EventMng::removeEventListener(GmSetMng::kUpdateChallenge,
                                  EventListenerDelegate(this, &ChallengeBtnUI::OnGmUpdateChallenge));
    EventMng::removeEventListener(EventCode::SignClose,
                                  EventListenerDelegate(this, &ChallengeBtnUI::OnSignClose));
    EventMng::removeEventListener(EventCode::UpdateChallengeNum,
                                  EventListenerDelegate(this, &ChallengeBtnUI::OnUpdateChallengeNum));
}

void ChallengeBtnUI::InitChallengeData() {
    auto cfg = ConfigManager::Ins().publicData();
    // With no public config, or with the switch at 0, the whole object is hidden and isOpen keeps
    // its previous value.
    if (!cfg || cfg->challengeSwitch == 0) {
        gameObject()->SetActive(false);
        return;
    }
    // The comparison is strict: with openchallengeLV at 10, level 10 is still locked and level 11
    // is open.
    isOpen = UserModel::Ins().level() > cfg->openchallengeLV;
    std::string anim;
    if (isOpen) {
        UpdateNum();
        ChallengeGuideMng* guide = ChallengeGuideMng::Ins();
        // When the sign-in dialog is going to open by itself, the guide step waits for its
        // SignClose event. Otherwise no such event is due, so the handler is called directly with
        // an empty event. A missing guide manager counts as allowing the sign-in check.
        const bool signOpensItself = (!guide || guide->IsCheckSign()) && UserModel::Ins().CheckOpenSign();
        if (!signOpensItself) OnSignClose(EventStruct(EventCode::SignClose, {}));
        ShowTheme();
        anim = "1";
    } else {
        if (txtChallengeLv)
            txtChallengeLv->setText(
                engine::FormatText("通过第{0}关解锁", {std::to_string(cfg->openchallengeLV - 1)}));
        anim = "2";
    }
    if (skeBtn) skeBtn->SetAnimation(0, anim, true);
    UiFields::Show(btnChallenge, isOpen);
    UiFields::Show(btnChallengeUnopen, !isOpen);
}

void ChallengeBtnUI::ShowTheme() {
    // The picture is found in two steps, from the day record to its themeID and from there to the
    // theme row. Each path below sets both the icon and the figure, so a repeated call leaves
    // nothing on from an earlier theme.
    const DailyChallengeDayVo* day = UserModel::Ins().challengeDayData();
    auto theme = day ? ConfigManager::Ins().GetChallengeAwardById(day->themeID) : nullptr;
    auto showAward = [this](bool on) {
        if (imgAward) imgAward->gameObject()->SetActive(on);
    };
    auto showFigure = [this](bool on) {
        if (clothFigureShow) clothFigureShow->gameObject()->SetActive(on);
    };
    if (!theme) {
        // No theme yet (0 before the first challenge day) or one the table lacks: nothing to show.
        showAward(false);
        showFigure(false);
        return;
    }
    if (theme->lookSuit == kCoinTheme) {
        showFigure(false);
        // A coin theme uses just the first entry of param, as an award id; an empty list or an id
        // without a row hides the icon too.
        auto award = theme->param.empty() ? nullptr : ConfigManager::Ins().getAwardById(theme->param.front());
        showAward(award != nullptr);
        if (award && imgAward)
            GameHelper::LoadImage(imgAward.get(), GameHelper::getAwardData(award->awardId).icon, true);
        return;
    }
    showAward(false);
    std::vector<int32_t> clothes;
    // The entries of param are award ids, not clothes ids, so each goes through its award row.
    // With param {5, 6}, where 5 has a row with param 101 and 6 has none, and lookAction 7, the
    // figure wears {101, 7}.
    for (int32_t id : theme->param)
        if (auto award = ConfigManager::Ins().getAwardById(id)) clothes.push_back(award->param);
    clothes.push_back(theme->lookAction);
    // The figure's object is switched on before it is dressed.
    showFigure(true);
    if (clothFigureShow) clothFigureShow->wearClothes(clothes);
}

void ChallengeBtnUI::UpdateNum() {
    const DailyChallengeDayVo* day = UserModel::Ins().challengeDayData();
    // A successIdx above 0 means today's challenge is passed: the pass mark takes the place of the
    // tries, whose text is blanked.
    const bool passed = day && day->successIdx > 0;
    UiFields::Show(objPass, passed);
    if (!txtFreeNum) return;
    if (passed) {
        txtFreeNum->setText("");
        return;
    }
    auto cfg = ConfigManager::Ins().publicData();
    // The first number adds extra and free tries: extraNum 1, freeNum 2 and challengeNum 3 read as
    // 3/3. Without a day record it is 0, and without config the second number is 0.
    const int32_t tries = day ? day->extraNum + day->freeNum : 0;
    txtFreeNum->setText(engine::FormatText(
        "今日免费：{0}/{1}", {std::to_string(tries), std::to_string(cfg ? cfg->challengeNum : 0)}));
}

void ChallengeBtnUI::OnGmUpdateChallenge(const EventStruct& /*es*/) { InitChallengeData(); }

void ChallengeBtnUI::OnUpdateChallengeNum(const EventStruct& /*es*/) { UpdateNum(); }

void ChallengeBtnUI::OnSignClose(const EventStruct& /*es*/) {
    // The guide step runs half a second later, so the component, the button and the guide manager
    // are looked at when the call fires, not when it is queued. The guide gets the parent of
    // btnChallenge as its target, or null if there is no button.
    engine::DelayedCall(
        0.5f,
        [self = engine::Ref<ChallengeBtnUI>(this)] {
            if (!self) return;
            engine::GameObject* button = self->btnChallenge.get();
            engine::Transform* target = button ? button->transform().parent() : nullptr;
            if (ChallengeGuideMng* guide = ChallengeGuideMng::Ins()) guide->UpdateGuide(2, target, true);
        },
        true);
}

void ChallengeBtnUI::OnBtnChallenge() {
    if (isOpen) {
        if (UIManager* ui = UIManager::Instance())
            ui->OpenView(ViewName::ChallengeDialog, ViewLayer::dialog, false, nullptr, std::any(), false);
        return;
    }
    // A locked button only names the level in a toast; unlike InitChallengeData, this path goes on
    // without config and then shows 0.
    auto cfg = ConfigManager::Ins().publicData();
    if (UIManager* ui = UIManager::Instance())
        ui->ShowMsg(engine::FormatText("通关第{0}关开放每日挑战",
                                       {std::to_string(cfg ? cfg->openchallengeLV - 1 : 0)}));
}

VANDRA_REGISTER_COMPONENT(ChallengeBtnUI, "ChallengeBtnUI")

}  // namespace game
