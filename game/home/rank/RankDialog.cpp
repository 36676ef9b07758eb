/*
 * Shows the world board as a scrolled list that reuses a small pool of rows, with the friends view
 * on a second tab. onShow resets the state and selects tab 0, which loads the board once per
 * showing. ShowBoard sizes the content and the pool, and from then on the scroll listener moves
 * startIndex and RefreshRange reassigns rows. RefreshRange relies on startIndex, visibleItemCount,
 * totalItemCount and entries agreeing with one another.
 */
#include "game/home/rank/RankDialog.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "game/foundation/platform/WxPrivacyMng.h"
#include "game/home/RankItem.h"
#include "game/home/common/HomeUi.h"
#include "game/home/rank/ChallengeRankDialog.h"
#include "game/player/model/UserModel.h"
#include "game/player/report/ReportManager.h"

namespace game {

// The last row has no spacing below it, so one spacing is taken off: with the default sizes 10
// rows give 116 * 10 - 6 + 5 = 1159. For 0 rows the sum is -1, which the max turns into 0.
float RankDialog::ContentHeight(int total) const {
    return std::max(0.f, ItemTotalHeight * static_cast<float>(total) - itemSpacing + topOffset);
}

// Positions run downwards from the content's top, and the half height aims at a row's middle. With
// the defaults, row 0 lies at -60 and row 1 at -176.
float RankDialog::RowY(int index) const {
    return -(ItemTotalHeight * static_cast<float>(index)) - itemHeight * 0.5f - topOffset;
}

// The first row to fill for a scroll offset: 250 / 116 rounds down to 2. The upper bound keeps the
// last rows filled at the end of the list, so 20 rows with 9 visible stop at 11. An offset above
// the top gives 0.
int RankDialog::StartIndexFor(float offset, int total) const {
    // A zero row height or a non-finite offset would make the division or the cast to int
    // meaningless.
    if (ItemTotalHeight <= 0.f || !std::isfinite(offset)) return 0;
    const int first = static_cast<int>(std::floor(offset / ItemTotalHeight));
    // The inner max keeps the upper bound from falling below 0 on a short list, since clamp needs
    // ordered bounds.
    return std::clamp(first, 0, std::max(total - visibleItemCount, 0));
}

void RankDialog::ReadFields(const engine::FieldReader& f) {
    BaseView::ReadFields(f);
    if (f.Has("tabs") && f.json().at("tabs").is_array())
        for (const auto& p : f.json().at("tabs")) tabs.emplace_back(f.Resolve(p.get<std::string>()));
    worldScroll = HomeUi::Comp<engine::ui::ScrollRect>(f, "worldScroll");
    friendView = f.Object("friendView");
    myItem = HomeUi::Comp<RankItem>(f, "myItem");
    btnClose = f.Object("btnClose");
    rankPrefab = HomeUi::InlineTemplate(f, "rankPrefab", "RankDialog");
    // The sizes keep their defaults where the layout gives none. Awake derives ItemTotalHeight
    // from them, so they have to be read before it runs.
    itemHeight = f.Get<float>("itemHeight", itemHeight);
    itemSpacing = f.Get<float>("itemSpacing", itemSpacing);
    topOffset = f.Get<float>("topOffset", topOffset);
    extraItemCount = f.Get<int>("extraItemCount", extraItemCount);
}

void RankDialog::Awake() {
    ItemTotalHeight = itemHeight + itemSpacing;
    for (size_t i = 0; i < tabs.size(); ++i)
        HomeUi::OnClick(tabs[i].get(), this, [this, i] { SelectTab(static_cast<int>(i)); });
    HomeUi::OnClick(btnClose.get(), this, [this] { hide(); });
    if (worldScroll) {
        engine::Ref<RankDialog> self(this);
        // The listener holds a Ref and tests it on every call, as it belongs to the scroll view
        // and not to this dialog.
        worldScroll->onValueChanged().AddListener([self](engine::Vec2) {
            RankDialog* d = self.get();
            if (!d || !d->worldScroll || !d->worldScroll->content()) return;
            const int first =
                d->StartIndexFor(d->worldScroll->content()->anchoredPosition().y, d->totalItemCount);
            // Movement within the same first row needs no row work.
            if (first == d->startIndex) return;
            d->startIndex = first;
            d->RefreshRange();
        });
    }
}

void RankDialog::onShow(std::any params) {
    isShowAni = false;
    BaseView::onShow(params);
    friendState = -1;
    // Without this reset SelectTab(0) would return at once when tab 0 was the last one selected.
    tabIndex = -1;
    reportFlags = {0, 0};
    loaded = false;
    // The pooled rows are kept for the next board and just hidden; with activeItems empty, all of
    // them are free again.
    for (auto& row : rankItemPool)
        if (row) row->gameObject()->SetActive(false);
    activeItems.clear();
    startIndex = 0;
    SelectTab(0);
}

// Selecting the current tab again does nothing, and the range check also guards the index into
// reportFlags.
void RankDialog::SelectTab(int index) {
    if (index == tabIndex || index < 0 || index > 1) return;
    tabIndex = index;
    for (size_t i = 0; i < tabs.size(); ++i)
        HomeUi::Show(HomeUi::ChildAt(tabs[i].get(), 1), static_cast<int>(i) == index);
    // One report per tab and showing; onShow clears the flags.
    if (!reportFlags[static_cast<size_t>(index)]) {
        reportFlags[static_cast<size_t>(index)] = 1;
        ReportManager::Ins().ReportEvent("check_rank",
                                         engine::Json{{"type", index == 0 ? "世界榜" : "好友榜"}});
    }
    HomeUi::Show(worldScroll.get(), index == 0);
    HomeUi::Show(friendView.get(), index == 1 && friendState > 0);
    if (index == 1) {
        // A negative state means the scope has not been answered yet. Once an answer is stored,
        // later visits to the tab use it without asking again.
        if (friendState < 0) {
            engine::Ref<RankDialog> self(this);
            WxPrivacyMng::Instance().GetFriendScopeSetting([self](int32_t state) {
                if (!self) return;
                self->friendState = state;
                HomeUi::Show(self->friendView.get(), state > 0);
            });
        }
        return;
    }
    if (!loaded) LoadWorld();
}

void RankDialog::LoadWorld() {
    // Set before the answer arrives, so that switching tabs meanwhile starts no second request.
    loaded = true;
    auto reading = UserModel::Ins().GetWorldRanking(false);
    engine::Ref<RankDialog> self(this);
    reading.OnComplete(
        [self](const engine::Result<std::vector<tavik::PersonRankData>>& result) {
            // A failed read leaves the list untouched, while an empty board is still shown, with a
            // warning in the log.
            if (!self || !result) return;
            if (result->empty()) engine::Log::Warning("世界排行榜数据为空");
            self->ShowBoard(*result);
        },
        this);
}

void RankDialog::ShowBoard(const std::vector<tavik::PersonRankData>& board) {
    entries = board;
    totalItemCount = static_cast<int>(board.size());
    startIndex = 0;
    engine::ui::RectTransform* content = worldScroll ? worldScroll->content() : nullptr;
    engine::ui::RectTransform* viewport = worldScroll ? worldScroll->viewport() : nullptr;
    // The layout must be up to date before the height is read, since the pool size depends on it.
    if (viewport) viewport->ForceUpdate();
    const float viewHeight = viewport ? viewport->rect().height : 0.f;
    // A viewport 800 high holds ceil(800 / 116) = 7 rows, and the 2 extra ones make 9.
    visibleItemCount = static_cast<int>(std::ceil(viewHeight / ItemTotalHeight)) + extraItemCount;
    if (content) content->setSizeDelta({content->sizeDelta().x, ContentHeight(totalItemCount)});
    // The pool grows to the largest count needed and does not shrink. If the template yields no
    // object, the break is what ends the loop.
    while (static_cast<int>(rankItemPool.size()) < visibleItemCount && content) {
        engine::GameObject* obj = HomeUi::Make(rankPrefab, content->gameObject());
        if (!obj) break;
        obj->SetActive(false);
        rankItemPool.emplace_back(obj->GetComponent<RankItem>());
    }
    // Forgetting the assignments makes RefreshRange refill its rows from the new entries; a row
    // left assigned would keep its old data.
    activeItems.clear();
    RefreshRange();
    if (auto* own = myItem.get()) {
        auto row = ChallengeRankDialog::OwnRowOf(board, 0);
        // OwnRowOf gives 10000 to a player who is not on the board; this dialog passes 101 for
        // that case.
        own->setData(row.entry, row.rank == 10000 ? 101 : row.rank);
    }
    // 1 is the top of the list. It comes last, once the content has its new height.
    if (worldScroll) worldScroll->setVerticalNormalizedPosition(1.f);
}

// Going from startIndex 0 to 2 with 9 visible of 20 frees rows 0 and 1 and gives them to indices 9
// and 10; rows 2 to 8 are not touched.
void RankDialog::RefreshRange() {
    const int end = std::min(startIndex + visibleItemCount, totalItemCount);
    // Rows whose index left the range are taken for indices in it that have none.
    std::vector<engine::Ref<RankItem>> spare;
    for (auto it = activeItems.begin(); it != activeItems.end();) {
        if (it->first < startIndex || it->first >= end) {
            spare.push_back(it->second);
            it = activeItems.erase(it);
        } else {
            ++it;
        }
    }
    // Adds pool rows that have no index yet, such as new ones. The search in spare keeps a row
    // from being listed twice and so handed to two indices.
    for (auto& row : rankItemPool) {
        const bool used = std::any_of(activeItems.begin(), activeItems.end(),
                                      [&](const auto& e) { return e.second == row; });
        if (!used && std::find(spare.begin(), spare.end(), row) == spare.end()) spare.push_back(row);
    }
    for (int i = startIndex; i < end; ++i) {
        if (activeItems.count(i) || spare.empty()) continue;
        engine::Ref<RankItem> row = spare.back();
        spare.pop_back();
        if (!row) continue;
        row->gameObject()->SetActive(true);
        // end does not pass totalItemCount, the size of entries, so the index is in range. Ranks
        // count from 1.
        row->setData(entries[static_cast<size_t>(i)], i + 1);
        if (auto* rect = row->gameObject()->GetComponent<engine::ui::RectTransform>())
            rect->setAnchoredPosition({rect->anchoredPosition().x, RowY(i)});
        activeItems[i] = row;
    }
    // Rows left over, as on a board shorter than the viewport, must not stay visible with old
    // data.
    for (auto& row : spare)
        if (row) row->gameObject()->SetActive(false);
}

VANDRA_REGISTER_COMPONENT(RankDialog, "RankDialog")

}  // namespace game
