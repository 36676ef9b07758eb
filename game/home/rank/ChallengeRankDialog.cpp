/*
 * Shows three boards in one dialog: world, friends and challenge, the last split into a weekly and
 * a monthly part. A toggle sets rankIndex or challengeIndex and then calls RefreshPage, which
 * shows the parts that LayoutOf names and fills them from a cached board or a new request. Fill
 * spreads a board over the top three, the scroll list and the player's own row. The friends tab
 * skips this path and depends on the platform's permission, held in friendState. The challenge tab
 * also runs a countdown, driven by Update.
 */
#include "game/home/rank/ChallengeRankDialog.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/widgets/Toggle.h"
#include "game/foundation/common/event/EventCode.h"
#include "game/foundation/common/event/EventMng.h"
#include "game/foundation/common/util/ConstantFun.h"
#include "game/foundation/common/util/Tools.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/foundation/platform/WxPrivacyMng.h"
#include "game/foundation/view/UIManager.h"
#include "game/home/common/HomeUi.h"
#include "game/home/rank/ChallengeRankItem.h"
#include "game/home/rank/ChallengeRankScroll.h"
#include "game/home/rank/FriendView.h"
#include "game/home/rank/TopChallengeRankItem.h"
#include "game/player/model/UserModel.h"
#include "game/player/rank/RankingManager.h"
#include "game/player/report/ReportManager.h"
#include "game/startup/Load.h"

namespace game {
namespace {

float CanvasOffHeight() {
    UIManager* ui = UIManager::Instance();
    return ConstantFun::GetCanvasOffHeight(ui ? ui->CanvasHeight() : std::nullopt);
}

// Changes only the height and keeps the width; a null object or one without a RectTransform is
// left alone.
void SetHeight(engine::GameObject* obj, float height) {
    if (auto* rect = obj ? obj->GetComponent<engine::ui::RectTransform>() : nullptr)
        rect->setSizeDelta({rect->sizeDelta().x, height});
}

// Indexed by rankIndex and sent as the type of the check_rank report, so the order must match the
// toggles and a changed text changes the reported value.
constexpr const char* kTabNames[] = {"世界榜", "好友榜", "挑战榜"};

}  // namespace

ChallengeRankDialog::Layout ChallengeRankDialog::LayoutOf(int tab, float canvasOffHeight) {
    // Half of what the canvas offset exceeds 45 goes to the list. An offset of 145 gives c = 50,
    // so the list is 670 high on the world tab and 600 on the challenge tab; an offset up to 45
    // gives 620 and 550.
    const float c = std::max(canvasOffHeight - 45.f, 0.f) * 0.5f;
    switch (tab) {
        case 0:
            return {false, false, false, true, true, c + 620.f};
        case 1:
            // The friends page replaces the list and the top three, so it gives no list height and
            // RefreshPage leaves the old one in place.
            return {false, true, false, false, false, std::nullopt};
        default:
            return {true, false, true, true, true, c + 550.f};
    }
}

// Finds the player on the board by user id; the rank is the position plus one. A player who is not
// listed still gets a row, built from the login data and the local progress: won challenges on the
// challenge tab, passed levels elsewhere.
ChallengeRankDialog::OwnRow ChallengeRankDialog::OwnRowOf(const Board& board, int tab) {
    const std::string& me = UserModel::Ins().userId;
    for (size_t i = 0; i < board.size(); ++i)
        if (board[i].uid == me) return {board[i], static_cast<int>(i) + 1};
    OwnRow row;
    if (Load::loginData) {
        row.entry.uid = Load::loginData->userId;
        row.entry.nickname = Load::loginData->nickname;
        row.entry.avatar = Load::loginData->avatar;
    }
    UserModel& um = UserModel::Ins();
    if (tab == 2) {
        auto* data = um.challengeData();
        row.entry.num = data ? data->successNum : 0;
    } else {
        row.entry.num = um.passLevel();
    }
    return row;
}

// The weekly part ends next Monday and the monthly part on the first day of next month; another
// index has no countdown.
std::optional<int64_t> ChallengeRankDialog::CountdownTarget(int subTab) {
    if (subTab == 0) return Tools::GetNextWeekMondayTimestamp();
    if (subTab == 1) return Tools::GetNextMonthFirstDayTimestamp();
    return std::nullopt;
}

void ChallengeRankDialog::ReadFields(const engine::FieldReader& f) {
    BaseView::ReadFields(f);
    titleTrans = f.Object("titleTrans");
    topThree = f.Object("topThree");
    txtTime = HomeUi::Comp<engine::ui::Text>(f, "txtTime");
    selfRankItem = HomeUi::Comp<ChallengeRankItem>(f, "selfRankItem");
    rankScroll = HomeUi::Comp<ChallengeRankScroll>(f, "rankScroll");
    challengeRank = f.Object("challengeRank");
    challengeTgGroup = f.Object("challengeTgGroup");
    bottomTgGroup = f.Object("bottomTgGroup");
    if (f.Has("rankItems") && f.json().at("rankItems").is_array())
        for (const auto& p : f.json().at("rankItems")) {
            engine::GameObject* o = p.is_string() ? f.Resolve(p.get<std::string>()) : nullptr;
            // An entry that cannot be resolved is kept as null instead of being left out, because
            // the index in rankItems is the place on the board.
            rankItems.emplace_back(o ? o->GetComponent<TopChallengeRankItem>() : nullptr);
        }
    requireBtn = f.Object("requireBtn");
    friendView = HomeUi::Comp<FriendView>(f, "friendView");
    friendTop = f.Object("friendTop");
    btnClose = f.Object("btnClose");
}

// Children without a Toggle are skipped, so the indexes the listeners receive count toggles, not
// children.
std::vector<engine::ui::Toggle*> ChallengeRankDialog::TogglesOf(engine::GameObject* group) const {
    std::vector<engine::ui::Toggle*> out;
    if (!group) return out;
    for (auto* child : group->transform().children())
        if (auto* t = child->gameObject()->GetComponent<engine::ui::Toggle>()) out.push_back(t);
    return out;
}

void ChallengeRankDialog::Awake() {
    HomeUi::OnClick(btnClose.get(), this, [this] { hide(); });
    HomeUi::OnClick(requireBtn.get(), this, [this] { OnAuthorBtn(); });
}

void ChallengeRankDialog::Start() {
    engine::Ref<ChallengeRankDialog> self(this);
    const auto sub = TogglesOf(challengeTgGroup.get());
    for (size_t i = 0; i < sub.size(); ++i)
        sub[i]->onValueChanged().AddListener([self, i](bool on) {
            if (self) self->OnToggleChallengeRank(on, static_cast<int>(i));
        });
    const auto main = TogglesOf(bottomTgGroup.get());
    for (size_t i = 0; i < main.size(); ++i)
        main[i]->onValueChanged().AddListener([self, i](bool on) {
            if (self) self->OnToggleRank(on, static_cast<int>(i));
        });
    EventMng::addEventListener(EventCode::GameWxOnShow,
                               EventListenerDelegate(this, &ChallengeRankDialog::OnGameWxOnShow));
    const float extra = std::max(CanvasOffHeight() - 40.f, 0.f);
    if (auto* body = friendView && friendView->RankBody ? friendView->RankBody.get() : nullptr) {
        auto* rect = body->gameObject()->GetComponent<engine::ui::RectTransform>();
        if (rect) {
            // Uses the canvas space beyond 40: with an offset of 140 the body grows by 50 and
            // moves down by 25, which leaves the top edge in place if the pivot is centred. The
            // change adds to the present size, so it belongs in Start and must not be repeated on
            // each show.
            rect->setSizeDelta({rect->sizeDelta().x, rect->sizeDelta().y + extra * 0.5f});
            rect->setAnchoredPosition(rect->anchoredPosition() - engine::Vec2(0.f, extra * 0.25f));
        }
    }
    auto pub = ConfigManager::Ins().publicData();
    // Without the public config the challenge tab stays hidden.
    if (main.size() > 2) main[2]->gameObject()->SetActive(pub && pub->challengeSwitch == 1);
}

void ChallengeRankDialog::OnDestroy() {
    EventMng::removeEventListener(EventCode::GameWxOnShow,
                                  EventListenerDelegate(this, &ChallengeRankDialog::OnGameWxOnShow));
}

void ChallengeRankDialog::OnDisable() {
    StopCountdown();
    ShowFriendsPage(false);
}

void ChallengeRankDialog::onShow(std::any params) {
    isShowAni = false;
    BaseView::onShow(params);
    // Each showing starts afresh: every tab may be reported once more, the world board is
    // requested again and the friends permission is asked again. The weekly and monthly boards
    // stay cached.
    tabFlags = {0, 0, 0};
    worldLists.reset();
    // Must differ from 0, or the guard in OnToggleRank would take the call below for a repeated
    // choice and build no page.
    rankIndex = -1;
    friendState = -1;
    const auto main = TogglesOf(bottomTgGroup.get());
    // The toggle is set without its event and the handler called directly, so the first page does
    // not depend on the toggle reporting a change.
    if (!main.empty()) main[0]->SetIsOnWithoutNotify(true);
    OnToggleRank(true, 0);
}

void ChallengeRankDialog::OnToggleRank(bool isOn, int index) {
    // Switching tabs also reports the toggle that goes off, which is ignored here. The range check
    // protects tabFlags and kTabNames.
    if (!isOn || index == rankIndex || index < 0 || index > 2) return;
    if (!tabFlags[index]) {
        tabFlags[index] = 1;
        ReportManager::Ins().ReportEvent("check_rank", engine::Json{{"type", kTabNames[index]}});
    }
    if (titleTrans)
        for (int i = 0; i < titleTrans->transform().childCount(); ++i)
            titleTrans->transform().GetChild(i)->gameObject()->SetActive(i == index);
    // Set before RefreshPage, which reads the current tab from it, as do the reply and permission
    // callbacks.
    rankIndex = index;
    if (index != 2) StopCountdown();
    RefreshPage();
}

void ChallengeRankDialog::OnToggleChallengeRank(bool isOn, int index) {
    if (!isOn || index == challengeIndex) return;
    StopCountdown();
    challengeIndex = index;
    RefreshPage();
}

void ChallengeRankDialog::RefreshPage() {
    const Layout layout = LayoutOf(rankIndex, CanvasOffHeight());
    HomeUi::Show(challengeRank.get(), layout.subTabs);
    ShowFriendsPage(layout.friends);
    HomeUi::Show(HomeUi::Parent(txtTime.get()), layout.countdown);
    HomeUi::Show(topThree.get(), layout.topThree);
    HomeUi::Show(HomeUi::Parent(rankScroll.get()), layout.list);
    if (layout.listHeight) SetHeight(rankScroll ? rankScroll->gameObject() : nullptr, *layout.listHeight);

    if (rankIndex == 2) {
        // On the first visit no part is chosen yet. The nested call sets challengeIndex to 0 and
        // runs this method again, so this run has to end here or the board would be requested
        // twice.
        if (challengeIndex < 0) {
            const auto sub = TogglesOf(challengeTgGroup.get());
            if (!sub.empty()) sub[0]->SetIsOnWithoutNotify(true);
            OnToggleChallengeRank(true, 0);  // refreshes the page itself
            return;
        }
        StartCountdown();
    }
    if (rankIndex == 1) return;

    std::optional<Board>* cache = &worldLists;
    int boardType = 0;
    if (rankIndex == 2) {
        cache = challengeIndex == 0 ? &weekLists : &monthLists;
        boardType = challengeIndex == 0 ? 2 : 3;
    }
    // A cached board, even an empty one, is shown without a request.
    if (*cache) {
        Fill(**cache);
        return;
    }
    // A reply fills the page only while the tab (and sub-tab) that asked for it is shown; a late reply of an
    // earlier refresh is kept for its own tab.
    const int askedTab = rankIndex;
    const int askedSub = challengeIndex;
    auto reading = boardType == 0 ? RankingManager::Ins().GetWorldRanking(100)
                                  : RankingManager::Ins().GetChallengeRankData(boardType);
    engine::Ref<ChallengeRankDialog> self(this);
    reading.OnComplete(
        [self, askedTab, askedSub, boardType](const engine::Result<Board>& result) {
            ChallengeRankDialog* d = self.get();
            if (!d) return;
            const bool shown = d->rankIndex == askedTab && (askedTab != 2 || d->challengeIndex == askedSub) &&
                               d->gameObject()->activeInHierarchy();
            // A failure is not cached, so the next refresh of this tab asks again.
            if (!result) {
                // Nothing to list; the player still sees their own row.
                if (shown) d->FillOwnRow({});
                return;
            }
            if (boardType == 0)
                d->worldLists = *result;
            else if (boardType == 2)
                d->weekLists = *result;
            else
                d->monthLists = *result;
            if (shown) d->Fill(*result);
        },
        this);
}

void ChallengeRankDialog::Fill(const Board& board) {
    // A board of 5 entries puts 3 on the top places and 2 in the list; a board of 2 leaves the
    // list empty and hides the third place.
    const size_t topCount = std::min<size_t>(3, board.size());
    Board rest;
    if (board.size() > 3) rest.assign(board.begin() + 3, board.end());
    if (rankScroll) rankScroll->FreshData(std::move(rest), rankIndex);
    // Gets the whole board, not the rest, because the player may be among the top three.
    FillOwnRow(board);
    for (size_t i = 0; i < rankItems.size(); ++i) {
        TopChallengeRankItem* place = rankItems[i].get();
        if (!place) continue;
        place->gameObject()->SetActive(i < topCount);
        if (i >= topCount) continue;
        place->itemType = rankIndex;
        place->setData(board[i], static_cast<int>(i) + 1);
    }
}

void ChallengeRankDialog::FillOwnRow(const Board& board) {
    ChallengeRankItem* own = selfRankItem.get();
    if (!own) return;
    const OwnRow row = OwnRowOf(board, rankIndex);
    own->itemType = rankIndex;
    own->setData(row.entry, row.rank);
}

void ChallengeRankDialog::StartCountdown() {
    StopCountdown();
    auto target = CountdownTarget(challengeIndex);
    if (!target) return;
    targetTimestamp = *target;
    // Set before ShowCountdown, which may stop the countdown at once when the target has already
    // passed. That call also fills in the text without waiting for the first second.
    counting_ = true;
    tick_ = 0.f;
    ShowCountdown();
}

void ChallengeRankDialog::ShowCountdown() {
    // Worked out from the clock each time instead of counted down, so slow frames cause no drift.
    const int64_t left = targetTimestamp - engine::WallClock::Get().NowSeconds();
    if (left < 1) {
        HomeUi::SetText(txtTime.get(), "0分钟");
        StopCountdown();
        return;
    }
    HomeUi::SetText(txtTime.get(), Tools::FormatCountdown(left));
}

void ChallengeRankDialog::Update() {
    if (!counting_) return;
    tick_ += engine::Time::deltaTime();
    // A long frame is made up for: a tick_ of 2.5 refreshes twice and keeps 0.5. The flag is
    // tested again because ShowCountdown can end the countdown inside the loop.
    while (counting_ && tick_ >= 1.f) {
        tick_ -= 1.f;
        ShowCountdown();
    }
}

void ChallengeRankDialog::ShowFriendsPage(bool show) {
    HomeUi::Show(friendTop.get(), show);
    if (!show) {
        HomeUi::Show(friendView.get(), false);
        HomeUi::Show(HomeUi::Parent(requireBtn.get()), false);
        return;
    }
    // The request button stays hidden until the permission is known, so it does not flash up for a
    // player who has already agreed.
    HomeUi::Show(HomeUi::Parent(requireBtn.get()), false);
    if (friendState < 0)
        AskFriendScope();
    else
        UpdateFriendsPage();
}

void ChallengeRankDialog::AskFriendScope() {
    engine::Ref<ChallengeRankDialog> self(this);
    WxPrivacyMng::Instance().GetFriendScopeSetting([self](int32_t state) {
        if (!self) return;
        self->friendState = state;
        self->UpdateFriendsPage();
    });
}

void ChallengeRankDialog::UpdateFriendsPage() {
    // The answer may arrive after the player left the friends tab. It is kept in friendState, but
    // the page is not touched.
    if (rankIndex != 1) return;
    const bool allowed = friendState > 0;
    HomeUi::Show(friendView.get(), allowed);
    HomeUi::Show(HomeUi::Parent(requireBtn.get()), !allowed);
}

void ChallengeRankDialog::OnAuthorBtn() {
    if (rankIndex != 1) return;
    // While no answer is known the button repeats the question; after a refusal it opens the
    // platform's settings instead.
    if (friendState < 0)
        AskFriendScope();
    else
        WxPrivacyMng::Instance().OpenSetting();
}

void ChallengeRankDialog::OnGameWxOnShow(const EventStruct&) {
    // The player may come back from the settings with a changed permission, so it is read again. A
    // negative friendState means the first question has no answer yet, and a second one is not
    // sent.
    if (gameObject()->activeInHierarchy() && rankIndex == 1 && friendState >= 0) AskFriendScope();
}

VANDRA_REGISTER_COMPONENT(ChallengeRankDialog, "ChallengeRankDialog")

}  // namespace game
