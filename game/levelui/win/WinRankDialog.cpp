/*
 * Shows the ranking dialog, either after a won level or from another scene, where nothing is
 * gained. onShow settles which case it is, fills the coin and tier lines, then starts Ranking, a
 * coroutine that takes pooled rows, fills them with made-up neighbours around the player and,
 * after a win, stores the new rank and plays the climb. Because Ranking waits between rows, the
 * dialog, the list or the pool may vanish meanwhile, so it holds Refs and tests them after each
 * wait. The challenge check decides which buttons are offered.
 */
#include "game/levelui/win/WinRankDialog.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <numeric>

#include "engine/assets/AssetManager.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/tasks/DelayedCall.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/layout/RectTransform.h"
#include "game/challenge/guide/ChallengeGuideMng.h"
#include "game/foundation/common/util/ConstantFun.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/foundation/helper/GameHelper.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/foundation/view/ResourceManager.h"
#include "game/foundation/view/UiFields.h"
#include "game/level/data/GameDataMng.h"
#include "game/level/services/LevelHooks.h"
#include "game/levelui/topbar/RankUpTipUI.h"
#include "game/levelui/win/WinRankItem.h"
#include "game/player/model/UserModel.h"
#include "game/startup/Load.h"

namespace game {
namespace {

const std::string kRowAddress = "uiPrefab/" + PoolManager::Tag_WinRankItem + ResourceManager::kTemplateExt;

std::string PointText(const engine::Vec3& p) {
    return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) + ")";
}

// Shows an object again when the routine that hid it ends, however it ends.
struct ShownOnExit {
    // Held as a Ref because the object may be destroyed while the routine waits; the destructor
    // then does nothing.
    engine::Ref<engine::GameObject> object;
    ~ShownOnExit() {
        if (object) object->SetActive(true);
    }
};

// Anything but an array gives an empty list, and entries that are not strings are skipped.
std::vector<std::string> ParseNames(const engine::Json& j) {
    std::vector<std::string> out;
    if (!j.is_array()) return out;
    for (const auto& n : j)
        if (n.is_string()) out.push_back(n.get<std::string>());
    return out;
}

}  // namespace

void WinRankDialog::Awake() {
    _rankConfs = ConfigManager::Ins().GetRankConfig();
    if (!namesAddress_.empty()) {
        std::string error;
        auto text = engine::AssetManager::Load<engine::TextAsset>(namesAddress_, &error);
        if (text) {
            // Parsing is told not to throw: broken text yields a discarded value, which is not an
            // array, so it ends as an empty list and is logged below.
            engine::Json j = engine::Json::parse(text->text(), nullptr, false);
            _rankNames = ParseNames(j);
        }
        if (_rankNames.empty())
            engine::Log::Error("WinRankDialog: 名字列表无效: " + namesAddress_ + " " + error);
    }
}

void WinRankDialog::onShow(std::any params) {
    isShowAni = false;
    BaseView::onShow(std::move(params));
    // Outside a level (the home screen's ranking button) nothing was won: the ranking is shown as it stands.
    afterWin_ = engine::World::Get().activeSceneName() == "Game";
    // ShowCoins, Ranking and the challenge check read afterWin_, so it has to be set before them.
    ShowCoins();
    ShowTierTip();
    PlayParticles();
    Ranking(engine::Ref<WinRankDialog>(this));
    if (afterWin_) CheckChallengeOpen();
}

void WinRankDialog::ShowCoins() {
    if (!goldLab) return;
    // The label's parent is switched, so everything that sits in the row with the number goes with
    // it.
    engine::GameObject* row =
        goldLab->transform().parent() ? goldLab->transform().parent()->gameObject() : nullptr;
    if (row) row->SetActive(afterWin_);
    goldLab->setText("+" + std::to_string(afterWin_ ? GameDataMng::Ins().Coin() : 0));
}

// Walks the tiers in rising level order: the last row at or below the level is reached, the first
// above it is next. With tiers at 1, 10 and 25, level 12 shows 13 levels to go. At the top tier
// there is no next, so the tip is hidden.
void WinRankDialog::ShowTierTip() {
    const int32_t level = UserModel::Ins().level();
    ConfigRank::Row reached;
    ConfigRank::Row next;
    for (const auto& [key, row] : _rankConfs) {
        if (!row) continue;
        if (row->level > level) {
            next = row;
            break;
        }
        reached = row;
    }
    engine::GameObject* tipParent = nullptr;
    if (tipLab && tipLab->transform().parent()) tipParent = tipLab->transform().parent()->gameObject();
    if (reached && next) {
        if (tipParent) tipParent->SetActive(true);
        if (tipLab)
            tipLab->setText(
                engine::FormatText("<color=#FFFFFF>再过<color=#FFC322>{0}</color>关,段位升级为{1}</color>",
                                   {std::to_string(int64_t{next->level} - level), next->name}));
        if (duanIcon)
            GameHelper::LoadImage(duanIcon.get(), "Assets/Res/rankDuan/" + std::to_string(next->ID) + ".png",
                                  false);
    } else {
        if (tipLab) tipLab->setText("");
        if (tipParent) tipParent->SetActive(false);
    }
}

void WinRankDialog::PlayParticles() {
    // The callback gets its own copy of the list and tests each Ref, since an object may be gone
    // when the delay ends.
    std::vector<engine::Ref<engine::GameObject>> list = particles;
    engine::DelayedCall(
        0.3f,
        [list] {
            for (const auto& p : list)
                if (p) LevelHooks::PlayParticles(p.get());
        },
        true, this);
}

// The index counts from 0 and rows run downwards: with a row height of 100 and spacing 10, index 3
// lies at y -330.
engine::Vec3 WinRankDialog::getItemPos(int idx) const {
    const engine::Vec3 pos(0.f, -(RowHeight() + spacing) * static_cast<float>(idx), 0.f);
    engine::Log::Info("getItemPos - idx: " + std::to_string(idx) + ", pos: " + PointText(pos));
    return pos;
}

// Makes up kRows rows with the player at kMyIdx, counted from 1, and neighbours whose ranks and
// levels fit around it. The names are taken by value because they are shuffled here and the
// caller's list must keep its order.
std::vector<WinRankData> WinRankDialog::BuildRows(int32_t newRank, int32_t level,
                                                  std::vector<std::string> names) {
    // The levels passed, one less than the current level but at least 1. At level 8 the base is 7:
    // rows above the player get 7 or 8, rows below get 6 or 7, and the player gets exactly 7.
    const int32_t base = level - 1 > 1 ? level - 1 : 1;
    std::vector<int32_t> levels;
    for (int k = 1; k <= kRows; ++k) {
        // One of two neighbouring values; drawn as a step so the top of the range cannot overflow.
        const int32_t step = engine::Random::Range(0, 2);
        int32_t v = base;
        if (k < kMyIdx)
            v = base < std::numeric_limits<int32_t>::max() ? base + step : base;
        else if (k > kMyIdx)
            v = base - step;
        levels.push_back(v < 2 ? 1 : v);
    }
    // Sorting keeps the levels falling down the list without moving the player's own: values drawn
    // above it are never smaller and those below never larger, so position kMyIdx still holds the
    // base.
    std::sort(levels.begin(), levels.end(), std::greater<>());

    // Pictures 0 to 100 are shuffled and dealt one per row, so no two neighbours share one; kRows
    // must not exceed 101.
    std::vector<int32_t> heads(101);
    std::iota(heads.begin(), heads.end(), 0);
    ConstantFun::ListRandomSort(heads);
    ConstantFun::ListRandomSort(names);

    std::vector<WinRankData> rows;
    for (int j = 1; j <= kRows; ++j) {
        WinRankData d;
        d.idx = j;
        // The player's row gets newRank itself: with newRank 500 the row before reads 499 and the
        // one after 501. The sum is made in 64 bits and clamped so that extreme ranks do not
        // overflow.
        d.rank = static_cast<int32_t>(std::clamp<int64_t>(int64_t{newRank} + j - kMyIdx,
                                                          std::numeric_limits<int32_t>::min(),
                                                          std::numeric_limits<int32_t>::max()));
        d.level = levels[j - 1];
        d.head = heads[j - 1];
        // A short names list is reused from its start rather than read past its end.
        d.name = names.empty() ? std::string() : names[static_cast<size_t>(j - 1) % names.size()];
        if (j == kMyIdx) {
            if (Load::loginData && !Load::loginData->nickname.empty()) {
                d.name = Load::loginData->nickname;
            } else {
                engine::Log::Info("Load.loginData.nickname is null or empty");
                d.name = "我";
            }
            // Lies outside the 0 to 100 dealt to the others, so it cannot match a neighbour's
            // picture.
            d.head = 1000;
        }
        rows.push_back(std::move(d));
    }
    return rows;
}

// Builds the list in a fixed order: work out the new rank, get the player's row, measure it, fill
// the rows, save the result, then show and animate. It takes the dialog as a Ref because a bare
// pointer could dangle after a wait.
engine::Task<void> WinRankDialog::Ranking(engine::Ref<WinRankDialog> self) {
    PoolManager* pool = PoolManager::Instance();
    if (!self || !self->scroll || !pool) co_return;
    engine::Ref<PoolManager> poolRef(pool);
    UserModel& user = UserModel::Ins();
    const bool afterWin = self->afterWin_;
    // Uses the rise already promised, or draws one now if none is held. Outside a win it is 0 and
    // nothing is drawn.
    const int32_t rise = afterWin ? RankUpTipUI::upRank() : 0;
    const int32_t stored = user.rank();
    // A stored rank of 1000 with a rise of 30 gives 970; a player without a rank starts from
    // playerNum.
    const int32_t newRank = static_cast<int32_t>(std::max<int64_t>(
        int64_t{stored > 0 ? stored : self->playerNum} - rise, std::numeric_limits<int32_t>::min()));

    engine::ui::RectTransform* content = self->scroll->content();
    if (!content) co_return;
    engine::Ref<engine::ui::RectTransform> contentRef(content);
    // Rows come from the pool over several frames, each a blank stand-in until it is filled: the list is
    // out of sight until all of them are (and again on any way out).
    ShownOnExit shown{engine::Ref<engine::GameObject>(content->gameObject())};
    content->gameObject()->SetActive(false);

    if (!self->myItem) {
        engine::Log::Info("-myItem == null");
        auto taken =
            co_await poolRef->CheckPool(&contentRef->transform(), PoolManager::Tag_WinRankItem, kRowAddress);
        // The wait may have outlived the dialog or the list, so both are tested before either is
        // touched again.
        if (!self || !contentRef || !taken || !*taken) co_return;
        engine::GameObject* obj = taken->get();
        // The player's row stands apart from the list, over it, out of sight until it holds the player.
        obj->SetActive(false);
        // Moved out of the content, where it would count as a child and be taken for the first
        // list row below.
        obj->transform().SetParent(&self->scroll->transform(), false);
        obj->transform().setLocalPosition({0.f, -515.f, 0.f});
        obj->transform().setLocalScale(engine::Vec3(1.f));
        self->myItem = obj->GetComponent<WinRankItem>();
        if (!self->myItem) co_return;
    }
    auto* myRect = self->myItem->GetComponent<engine::ui::RectTransform>();
    if (myRect) {
        // The layout is brought up to date before the rect is read, so that the stored size is not
        // a stale one.
        myRect->ForceUpdate();
        self->itemRect = myRect->rect();
    }

    auto rows = BuildRows(newRank, user.level(), self->_rankNames);
    for (int i = 0; i < kRows; ++i) {
        if (!self || !contentRef) co_return;
        // Rows left from an earlier show are filled again; only the missing ones are taken from
        // the pool, which puts them under the content.
        if (contentRef->transform().childCount() <= i) {
            if (!poolRef) co_return;
            auto taken = co_await poolRef->CheckPool(&contentRef->transform(), PoolManager::Tag_WinRankItem,
                                                     kRowAddress);
            if (!self || !contentRef || !taken || !*taken) co_return;
            (*taken)->transform().setLocalScale(engine::Vec3(1.f));
        }
        engine::GameObject* child = contentRef->transform().GetChild(i)->gameObject();
        // The list's own row for the player stays hidden and leaves a gap, as myItem shows the
        // player instead.
        child->SetActive(i + 1 != kMyIdx);
        if (auto* item = child->GetComponent<WinRankItem>())
            item->initData(rows[static_cast<size_t>(i)], kMyIdx);
        child->transform().setLocalPosition(self->getItemPos(i));
    }

    const float step = self->RowHeight() + self->spacing;
    // There is no spacing after the last row: with a step of 110, spacing 10 and 20 rows the
    // height is 2190.
    const float height = step * kRows - self->spacing;
    contentRef->SetSizeWithCurrentAnchors(engine::ui::RectTransform::Axis::Vertical, height);

    // Saved only once every row is filled, so an early exit above leaves the stored rank and the
    // promised rise untouched. The rise is cleared along with it so that it is not applied twice.
    if (afterWin) {
        user.setRank(newRank);
        RankUpTipUI::setUpRank(-1);
    }

    self->myItem->initData(rows[kMyIdx - 1], kMyIdx);
    // Same offset as the row left hidden in the list, so the player's row stands where that gap is
    // when the content rests at zero.
    self->myItem->transform().setLocalPosition(self->getItemPos(kMyIdx - 1));
    self->myItem->gameObject()->SetActive(true);
    contentRef->gameObject()->SetActive(true);

    engine::GameObject* contentObj = contentRef->gameObject();
    if (!afterWin) {
        // No climb to draw: the list stands at its top, the player's row in place.
        contentObj->transform().setLocalPosition(engine::Vec3(0.f));
        self->rankingDone_ = true;
        co_return;
    }
    // Starts with the last rows in view. With height 2190, step 110, spacing 10 and 5 shown rows
    // the offset is 2190 - 540 = 1650; sliding it back to 0 makes the player seem to climb.
    contentObj->transform().setLocalPosition({0.f, height - (step * kShownRows - self->spacing), 0.f});
    engine::GameObject* mine = self->myItem->gameObject();
    auto seq = engine::Tweens::NewSequence();
    // The steps run one after another for 1.6 seconds in all: the row grows, the list slides
    // behind it, the row shrinks back.
    seq->Append(engine::Tweens::Scale(mine, 1.1f, 0.3f)->SetEase(engine::Ease::Linear))
        ->Append(engine::Tweens::LocalMove(contentObj, engine::Vec3(0.f), 1.f)->SetEase(engine::Ease::Linear))
        ->Append(engine::Tweens::Scale(mine, 1.f, 0.3f)->SetEase(engine::Ease::Linear));
    // Set when the animation is started, not when it ends.
    self->rankingDone_ = true;
}

void WinRankDialog::CheckChallengeOpen() {
    auto pub = ConfigManager::Ins().publicData();
    UserModel& user = UserModel::Ins();
    bool guide = false;
    // Holds at exactly one level: with openchallengeLV at 10 it is true at level 11 only, so later
    // wins do not unlock or guide again.
    if (pub && pub->challengeSwitch == 1 && user.level() == pub->openchallengeLV + 1) {
        user.ChallengeUnlock();
        if (pub->challengeGuide == 1) {
            guide = true;
            if (ChallengeGuideMng* mng = ChallengeGuideMng::Ins()) {
                mng->Init();
                mng->setIsCheckSign(false);
            }
            engine::GameObject* node = imgBackHome && imgBackHome->transform().parent()
                                           ? imgBackHome->transform().parent()->gameObject()
                                           : nullptr;
            engine::DelayedCall(
                1.f,
                [ref = engine::Ref<engine::GameObject>(node)] {
                    // The manager is looked up afresh and the node tested, because either may be
                    // gone after the one-second delay.
                    ChallengeGuideMng* mng = ChallengeGuideMng::Ins();
                    if (ref && mng) mng->UpdateGuide(1, &ref->transform(), false);
                },
                true, this);
        }
    }
    // The guide leaves imgBackHome as the one choice in place of the usual two, which steers the
    // player to the home scene.
    UiFields::Show(btnBack, !guide);
    UiFields::Show(imgNextLv, !guide);
    UiFields::Show(imgBackHome, guide);
}

void WinRankDialog::onBackBtn() {
    hide();
    ResourceManager::LoadScene("Home");
}

void WinRankDialog::onNextBtn() {
    // Read before hide(), while the dialog still stands; a visible imgBackHome is how this method
    // knows the guide is running.
    const bool home = UiFields::Shown(imgBackHome);
    hide();
    ResourceManager::LoadScene(home ? "Home" : "Game");
}

void WinRankDialog::ReadFields(const engine::FieldReader& f) {
    BaseView::ReadFields(f);
    tipLab = UiFields::Comp<engine::ui::Text>(f, "tipLab");
    duanIcon = UiFields::Comp<engine::ui::Image>(f, "duanIcon");
    goldLab = UiFields::Comp<engine::ui::Text>(f, "goldLab");
    if (f.Has("particles") && f.json().at("particles").is_array())
        for (const auto& p : f.json().at("particles"))
            if (p.is_string()) particles.push_back(f.Resolve(p.get<std::string>()));
    scroll = UiFields::Comp<engine::ui::ScrollRect>(f, "scroll");
    myItem = UiFields::Comp<WinRankItem>(f, "myItem");
    // The names come either as the address of a text asset, which Awake loads later, or as an
    // array given in place.
    if (f.Has("json")) {
        const engine::Json& j = f.json().at("json");
        if (j.is_string())
            namesAddress_ = j.get<std::string>();
        else
            _rankNames = ParseNames(j);
    }
    playerNum = f.Get<int32_t>("playerNum", playerNum);
    spacing = f.Get<float>("spacing", spacing);
    btnBack = UiFields::Obj(f, "btnBack");
    imgNextLv = UiFields::Obj(f, "imgNextLv");
    imgBackHome = UiFields::Obj(f, "imgBackHome");
    UiFields::BindButtons(f, this,
                          {{"onBackBtn", [this] { onBackBtn(); }}, {"onNextBtn", [this] { onNextBtn(); }}});
}

// Reports that Ranking got through to its last step; its early exits do not set the flag.
void WinRankDialog::DumpFields(engine::Json& out) const { out["rankingDone"] = rankingDone_; }

VANDRA_REGISTER_COMPONENT(WinRankDialog, "WinRankDialog")

}  // namespace game
