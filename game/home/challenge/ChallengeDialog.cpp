/*
 * Fills the daily challenge dialog from today's record and the award table, and starts the
 * challenge by one of three ways in. onShow branches on whether today is already passed: only an
 * unpassed day gets the tries text and, half a second later, a guide step on the enter button. The
 * award cells are built in a separate delayed step. The share and video marks set by
 * UpdateChallengeInfo are also what ClickEnter reads to choose its branch, so they are state as
 * well as display. All three ways end in EnterGame.
 */
#include "game/home/challenge/ChallengeDialog.h"

#include <algorithm>
#include <string>

#include "engine/assets/Instantiate.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tasks/DelayedCall.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/RectTransform.h"
#include "game/challenge/guide/ChallengeGuideMng.h"
#include "game/challenge/model/ChallengeModel.h"
#include "game/challenge/model/ChallengeTries.h"
#include "game/foundation/common/util/Tools.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/foundation/helper/GameHelper.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/foundation/view/ResourceManager.h"
#include "game/foundation/view/UIManager.h"
#include "game/foundation/view/UiFields.h"
#include "game/home/challenge/PausingVideo.h"
#include "game/level/data/GameDataMng.h"
#include "game/player/model/UserModel.h"
#include "game/player/report/ReportManager.h"

namespace game {

namespace {
// Compared with the row's lookSuit, not with its awardId. A match changes the tip to coins and
// shrinks the award icons to 0.6.
constexpr int32_t kCoinTheme = 22;
const char* const kVideoPlacement = "增加挑战次数";
}  // namespace

void ChallengeDialog::onShow(std::any params) {
    ReportManager::Ins().check_dailog_ui("check_challenge");
    BaseView::onShow(std::move(params));
    // Lets OnEnable refresh the tries from now on; an enable before the first showing leaves them
    // alone.
    shown_ = true;
    if (txtHelp)
        txtHelp->setText(std::string("1：通关挑战将会获得今日奖励主题中的任一件奖励；\n") +
                         "2：每日奖励主题不同，集齐装扮套装可以在图鉴中获得额外奖励哦；\n" +
                         "3：挑战难度较高，加油通关吧！");
    UiFields::Show(help, false);
    if (txtPassRate) txtPassRate->setText(std::to_string(ChallengeModel::Ins().GetChallengePassRate()));
    if (txtName) txtName->setText(GameDataMng::Ins().IsSheepType() ? "鹅鹅吃水果" : "高难挑战");

    const DailyChallengeDayVo* day = UserModel::Ins().challengeDayData();
    // A day without a record counts as not passed, so entering stays possible.
    const bool passed = day && day->successIdx > 0;
    UiFields::Show(objPass, passed);
    if (passed) {
        if (txtFreeNum) txtFreeNum->setText("");
        UiFields::Show(btnEnter, false);
    } else {
        UpdateChallengeInfo();
        // The delayed steps belong to this dialog: a quick enter destroys it first.
        engine::DelayedCall(
            0.5f,
            [self = engine::Ref<ChallengeDialog>(this)] {
                // Looked up when the call fires, not when it is scheduled: half a second later the
                // dialog, its button or the guide manager may be gone.
                ChallengeGuideMng* guide = ChallengeGuideMng::Ins();
                if (self && self->btnEnter && guide)
                    guide->UpdateGuide(3, &self->btnEnter->transform(), false);
            },
            true, this);
    }
    engine::DelayedCall(
        0.2f,
        [self = engine::Ref<ChallengeDialog>(this)] {
            if (self) self->InitAwards();
        },
        true, this);
    PreloadScene();
}

// Refreshes the tries only while today is unpassed; on a passed day the text that onShow emptied
// stays empty.
void ChallengeDialog::OnEnable() {
    BaseView::OnEnable();
    const DailyChallengeDayVo* day = UserModel::Ins().challengeDayData();
    if (shown_ && !(day && day->successIdx > 0)) UpdateChallengeInfo();
}

// The mark has a single value, so at most one of the two objects shows. Any other mark hides both,
// which ClickEnter takes as an entry that needs neither a share nor a video.
void ChallengeDialog::UpdateChallengeInfo() {
    const ChallengeTries tries = ChallengeTries::Today();
    UiFields::Show(objShare, tries.mark() == ChallengeTries::Mark::Share);
    UiFields::Show(objVideo, tries.mark() == ChallengeTries::Mark::Video);
    if (txtFreeNum) txtFreeNum->setText(tries.EntryText());
}

// One award sits in the middle and two sit 108 to either side. Three use the first two listed
// places with the last centred below, and four use the list as it is. So i = 2 gives (0, -109)
// when n is 3, but the third listed place, (-90, -109) by default, when n is 4.
engine::Vec3 ChallengeDialog::AwardPosition(int i, int n, const std::vector<engine::Vec3>& localPosList) {
    // An index beyond the list yields the origin, so a shorter list stacks cells in the middle
    // instead of reading past its end.
    auto listed = [&](int k) {
        return k >= 0 && k < static_cast<int>(localPosList.size()) ? localPosList[static_cast<size_t>(k)]
                                                                   : engine::Vec3(0.f);
    };
    switch (n) {
        case 1:
            return engine::Vec3(0.f);
        case 2:
            return i == 0 ? engine::Vec3(-108.f, 0.f, 0.f) : engine::Vec3(108.f, 0.f, 0.f);
        case 3:
            return i < 2 ? listed(i) : engine::Vec3(0.f, -109.f, 0.f);
        default:
            return listed(i);
    }
}

// Without a record, a theme id of at least 1 or a matching row it returns before changing the tip
// or the existing cells.
void ChallengeDialog::InitAwards() {
    const DailyChallengeDayVo* day = UserModel::Ins().challengeDayData();
    if (!day || day->themeID < 1) return;
    auto row = ConfigManager::Ins().GetChallengeAwardById(day->themeID);
    if (!row) return;
    const bool coinTheme = row->lookSuit == kCoinTheme;
    if (txtAwardTip)
        txtAwardTip->setText(std::string("完成今日挑战，可获得主题") + (coinTheme ? "挑战币" : "任一部件"));

    // A second showing replaces the cells of the first.
    for (auto& cell : awardCells_)
        if (cell) engine::Destroy(cell.get());
    awardCells_.clear();
    if (!awardItem) return;
    // The same parent is compared with the help panel's at the end, because sibling order only
    // matters between children of one parent.
    engine::GameObject* parent = aniObj ? aniObj.get() : gameObject();
    // With six awards in the row, n is 4: the first four are placed and the warning is logged.
    const int n = std::min(static_cast<int>(row->param.size()), kMaxAwards);
    if (static_cast<int>(row->param.size()) > kMaxAwards)
        engine::Log::Warning("挑战主题奖励超过四个, 只显示前四个: " + std::to_string(row->awardId));
    for (int i = 0; i < n; ++i) {
        const int32_t id = row->param[static_cast<size_t>(i)];
        engine::GameObject* cell = engine::Instantiate(*awardItem, parent, true);
        if (!cell) continue;
        cell->SetActive(true);
        // Recorded before the cell is filled, so even one that turns out to have no children is
        // destroyed by the next showing.
        awardCells_.emplace_back(cell);
        const engine::Vec3 at = AwardPosition(i, n, _localPosList);
        // Cells with a RectTransform are placed by their anchor and take only x and y; others take
        // the whole vector as local position.
        if (auto* rect = cell->GetComponent<engine::ui::RectTransform>())
            rect->setAnchoredPosition({at.x, at.y});
        else
            cell->transform().setLocalPosition(at);
        // The named parts are searched for under the cell's first child, not under the cell
        // itself. Each part is optional, and a missing one is skipped.
        engine::Transform* inner =
            cell->transform().childCount() > 0 ? cell->transform().GetChild(0) : nullptr;
        if (!inner) continue;
        if (auto* got = inner->Find("hasAward"))
            got->gameObject()->SetActive(ChallengeModel::Ins().ChallengeAwardIsGet(*row, id));
        if (auto* icon = inner->Find("imgIcon")) {
            if (auto* img = icon->gameObject()->GetComponent<engine::ui::Image>()) {
                GameHelper::LoadImage(img, GameHelper::getAwardData(id).icon, true);
                const float s = coinTheme ? 0.6f : 1.f;
                icon->setLocalScale({s, s, 1.f});
            }
        }
        if (auto* num = inner->Find("txtNum")) {
            // An id without an award row shows as x0.
            auto award = ConfigManager::Ins().getAwardById(id);
            if (auto* t = num->gameObject()->GetComponent<engine::ui::Text>())
                t->setText("x" + std::to_string(award ? award->num : 0));
        }
    }
    // The rules panel opens over the cells, so it stays drawn after them.
    if (help && help->transform().parent() == &parent->transform()) help->transform().SetAsLastSibling();
}

// The branch follows what is on show, with share tested first. A share spends the try and enters
// at once, without waiting for a result; the plain entry spends one with false instead of true.
void ChallengeDialog::ClickEnter() {
    if (UiFields::Shown(objShare)) {
        Tools::ShareRandomImageUrl("");
        UserModel::Ins().UpdateDayChallengeNum(true);
        ReportManager::Ins().AddChallengeTimes(1);
        EnterGame();
    } else if (UiFields::Shown(objVideo)) {
        // PausingVideo runs this only after a successful video and while the dialog lives, so a
        // failed video leaves the dialog open for another attempt.
        PausingVideo::Show(kVideoPlacement, this, [self = engine::Ref<ChallengeDialog>(this)] {
            ReportManager::Ins().AddChallengeTimes(2);
            if (self) self->EnterGame();
        });
    } else {
        UserModel::Ins().UpdateDayChallengeNum(false);
        EnterGame();
    }
}

// After hide() only singletons are used, so no member is read from a dialog that may be on its way
// out. The loading view is asked for before the challenge is reset.
void ChallengeDialog::EnterGame() {
    hide();
    if (UIManager* ui = UIManager::Instance()) ui->ShowLoading();
    ChallengeModel::Ins().ResetChallenge();
}

// Requests one pooled copy of the scene ahead of entry. Nothing waits for the result, and without
// a pool manager the step is skipped.
void ChallengeDialog::PreloadScene() {
    if (PoolManager* pool = PoolManager::Instance()) {
        auto prewarm =
            pool->PrewarmPoolAsync("nongchang", 1, "3dScene/nongchang" + ResourceManager::kTemplateExt);
        (void)prewarm;
    }
}

void ChallengeDialog::ClickHelp() { UiFields::Show(help, !UiFields::Shown(help)); }

void ChallengeDialog::ClickCloseHelp() { UiFields::Show(help, false); }

void ChallengeDialog::ClickShop() {
    if (UIManager* ui = UIManager::Instance()) {
        auto opening = ui->OpenView("ChallengeShopDialog", 2, true, nullptr, std::any(), false);
        (void)opening;
    }
}

// The strings in the button list are the handler names that BindButtons matches. ClickClose has no
// method of its own and goes straight to hide().
void ChallengeDialog::ReadFields(const engine::FieldReader& f) {
    BaseView::ReadFields(f);
    txtHelp = UiFields::Comp<engine::ui::Text>(f, "txtHelp");
    txtName = UiFields::Comp<engine::ui::Text>(f, "txtName");
    txtAwardTip = UiFields::Comp<engine::ui::Text>(f, "txtAwardTip");
    txtPassRate = UiFields::Comp<engine::ui::Text>(f, "txtPassRate");
    txtFreeNum = UiFields::Comp<engine::ui::Text>(f, "txtFreeNum");
    awardItem = UiFields::Tpl(f, "awardItem", "ChallengeDialog");
    objPass = UiFields::Obj(f, "objPass");
    help = UiFields::Obj(f, "help");
    objShare = UiFields::Obj(f, "objShare");
    objVideo = UiFields::Obj(f, "objVideo");
    btnEnter = UiFields::Obj(f, "btnEnter");
    UiFields::BindButtons(f, this,
                          {{"ClickEnter", [this] { ClickEnter(); }},
                           {"ClickHelp", [this] { ClickHelp(); }},
                           {"ClickCloseHelp", [this] { ClickCloseHelp(); }},
                           {"ClickShop", [this] { ClickShop(); }},
                           {"ClickClose", [this] { hide(); }}});
}

VANDRA_REGISTER_COMPONENT(ChallengeDialog, "ChallengeDialog")

}  // namespace game
