/*
 * Runs the collection dialog: a piece list with sub-tabs and an egg bar on tab 0, and a suit list
 * on tab 1. The player record in UserModel holds the truth, and the dialog changes it first, then
 * redraws from it, with animations only covering the gap. SetAward draws the bar and also sets
 * hasBoxAward, which gates the box claim in OnGetEggAward. Claims of a box and of a suit both end
 * in AfterAward, since an award can itself be a piece of clothing. Tab lists load when first shown
 * after each opening.
 */
#include "game/home/collect/PartColletDialog.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/widgets/Toggle.h"
#include "game/foundation/common/event/EventCode.h"
#include "game/foundation/common/event/EventMng.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/foundation/helper/GameHelper.h"
#include "game/home/AwardItem.h"
#include "game/home/collect/CollectRules.h"
#include "game/home/collect/PartCollectItem.h"
#include "game/home/collect/PartCollectScroll.h"
#include "game/home/collect/SuitCollectItem.h"
#include "game/home/common/HomeUi.h"
#include "game/player/model/UserModel.h"
#include "game/shared/helper/PlayerHelper.h"

namespace game {

void PartColletDialog::ReadFields(const engine::FieldReader& f) {
    BaseView::ReadFields(f);
    // The array's order gives the tab indices used throughout: 0 for pieces, 1 for suits.
    if (f.Has("mainTabs") && f.json().at("mainTabs").is_array())
        for (const auto& p : f.json().at("mainTabs")) mainTabs.emplace_back(f.Resolve(p.get<std::string>()));
    tgGroup = f.Object("tgGroup");
    partScroll = HomeUi::Comp<PartCollectScroll>(f, "partScroll");
    suitContent = f.Object("suitContent");
    suitItem = HomeUi::InlineTemplate(f, "suitItem", "PartColletDialog");
    proImg = HomeUi::Comp<engine::ui::Image>(f, "proImg");
    awardDesc = HomeUi::Comp<engine::ui::Text>(f, "awardDesc");
    proLab = HomeUi::Comp<engine::ui::Text>(f, "proLab");
    collectLab = HomeUi::Comp<engine::ui::Text>(f, "collectLab");
    btnClose = f.Object("btnClose");
}

void PartColletDialog::Awake() {
    // Registered for the dialog's whole life, not just while it is shown. OnDestroy removes it
    // with a delegate built from the same object and method.
    EventMng::addEventListener(EventCode::ReceiveColletSuitEvt,
                               EventListenerDelegate(this, &PartColletDialog::OnSuitClaimed));
    for (size_t i = 0; i < mainTabs.size(); ++i)
        HomeUi::OnClick(mainTabs[i].get(), this, [this, i] { onTabBtnClick(static_cast<int>(i)); });
    if (tgGroup)
        for (int i = 0; i < tgGroup->transform().childCount(); ++i) {
            auto* t = tgGroup->transform().GetChild(i)->gameObject()->GetComponent<engine::ui::Toggle>();
            // A child without a Toggle still gets an empty entry, so that positions in toggles
            // match child positions and thus subTabIdx.
            toggles.emplace_back(t);
            if (!t) continue;
            engine::Ref<PartColletDialog> self(this);
            t->onValueChanged().AddListener([self, i](bool on) {
                // Switching makes one toggle go off and another on; only the one going on matters,
                // and the current sub-tab isn't loaded again.
                if (self && on && i != self->subTabIdx) self->SetSubTab(i);
            });
        }
    HomeUi::OnClick(btnClose.get(), this, [this] { hide(); });
    HomeUi::OnClick(HomeUi::ChildAt(AwardObject(), 2), this, [this] { OnGetEggAward(); });
    // Must be set before the first FreshData, as the scroll copies it into each cell it binds.
    if (partScroll) partScroll->action = [this](PartCollectItem* cell) { PartReceiveCallBack(cell); };
}

void PartColletDialog::OnDestroy() {
    EventMng::removeEventListener(EventCode::ReceiveColletSuitEvt,
                                  EventListenerDelegate(this, &PartColletDialog::OnSuitClaimed));
}

engine::GameObject* PartColletDialog::AwardObject() const {
    // The award cell has no field of its own: it is the object named "award" beside awardDesc. The
    // result is null when the text or that object is missing, and callers have to allow for it.
    engine::GameObject* parent = HomeUi::Parent(awardDesc.get());
    engine::Transform* a = parent ? parent->transform().Find("award") : nullptr;
    return a ? a->gameObject() : nullptr;
}

void PartColletDialog::onShow(std::any params) {
    BaseView::onShow(params);
    subTabIdx = 0;
    // Set without notifying because subTabIdx is already 0 and SetMainTabIdx below does the
    // loading.
    if (!toggles.empty() && toggles[0]) toggles[0]->SetIsOnWithoutNotify(true);
    // Clearing both flags makes each tab load afresh once per opening, so changes to the record
    // made while the dialog was closed show up. This has to come before SetMainTabIdx(0), which
    // loads the pieces only if isLoad0 is false.
    isLoad0 = isLoad1 = false;
    mainTabIdx = -1;
    SetMainTabIdx(0);
    SetAward();
    RefreshCollectLab();
    RefreshTabRed(0);
    RefreshTabRed(1);
}

void PartColletDialog::onTabBtnClick(int idx) {
    if (idx != mainTabIdx) SetMainTabIdx(idx);
}

void PartColletDialog::SetMainTabIdx(int idx) {
    mainTabIdx = idx;
    // Child 1 of a tab is its selected look; child 2, used in RefreshTabRed, is its red dot.
    for (size_t i = 0; i < mainTabs.size(); ++i)
        HomeUi::Show(HomeUi::ChildAt(mainTabs[i].get(), 1), static_cast<int>(i) == idx);
    HomeUi::Show(HomeUi::Parent(partScroll.get()), idx == 0);
    // The suit content sits three levels below the object that is switched, whereas the piece list
    // is a direct child of its own.
    HomeUi::Show(HomeUi::Parent(HomeUi::Parent(HomeUi::Parent(suitContent.get()))), idx == 1);
    // Later switches within one opening reuse the loaded list; changes reach it through
    // LoadSuitItems or LoadPieces directly.
    if (idx == 1 && !isLoad1) {
        isLoad1 = true;
        LoadSuitItems();
    }
    if (idx == 0 && !isLoad0) {
        isLoad0 = true;
        LoadPieces();
    }
}

void PartColletDialog::SetSubTab(int idx) {
    subTabIdx = idx;
    LoadPieces();
    RefreshCollectLab();
}

std::vector<int32_t> PartColletDialog::PieceIds() const {
    const int32_t part = CollectRules::SubTabPart(subTabIdx);
    std::vector<std::pair<int32_t, int32_t>> valued;
    if (auto table = ConfigManager::Ins().getConfig<ConfigClothes>())
        for (const auto& [key, row] : table->data()) {
            // Only rows with islook 1 are listed, and part 0 lets every part through.
            // RefreshCollectLab uses the same test, so its total matches the list's length; change
            // both together.
            if (row->islook != 1 || (part != 0 && row->part != part)) continue;
            const int32_t state = UserModel::Ins().GetCollectPartState(row->clothesId);
            valued.emplace_back(CollectRules::PieceSortValue(state, row->part, part == 0), row->clothesId);
        }
    // Highest value first. Within a single part, pieces of equal state have equal values, and the
    // stable sort keeps them in table order.
    std::stable_sort(valued.begin(), valued.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<int32_t> ids;
    for (auto& [value, id] : valued) ids.push_back(id);
    return ids;
}

void PartColletDialog::LoadPieces() {
    if (!partScroll) return;
    std::vector<ConfigClothes::Row> rows;
    for (int32_t id : PieceIds()) rows.push_back(ConfigManager::Ins().getClothesCfgById(id));
    partScroll->FreshData(std::move(rows));
}

void PartColletDialog::RefreshCollectLab() {
    const int32_t part = CollectRules::SubTabPart(subTabIdx);
    int owned = 0, total = 0;
    if (auto table = ConfigManager::Ins().getConfig<ConfigClothes>())
        for (const auto& [key, row] : table->data()) {
            if (row->islook != 1 || (part != 0 && row->part != part)) continue;
            ++total;
            // Counts by possession, not by collection state, so a piece whose eggs are still
            // waiting already counts as owned.
            owned += UserModel::Ins().getItem(row->clothesId) > 0;
        }
    HomeUi::SetText(collectLab.get(),
                    engine::FormatText("已收集：{0}/{1}", {std::to_string(owned), std::to_string(total)}));
}

void PartColletDialog::SetAward() {
    auto pub = ConfigManager::Ins().publicData();
    if (!pub || pub->clothesAward.empty()) return;
    const ClothCollectType& data = UserModel::Ins().clothCollectData();
    const CollectRules::EggBar bar = CollectRules::EggBarOf(pub->clothesAward, data.eggAwardIdx, data.egg);
    engine::GameObject* a = AwardObject();
    // Kept for OnGetEggAward, which trusts it instead of working the bar out again; SetAward must
    // therefore follow each change of eggs or stage.
    hasBoxAward = bar.ready && !bar.finished;
    if (proImg) proImg->setFillAmount(bar.fill);
    HomeUi::SetText(proLab.get(), bar.numbers);
    if (bar.finished)
        HomeUi::SetText(awardDesc.get(), "<color=#D7930E>敬请期待下阶段奖励更新</color>");
    else
        HomeUi::SetText(awardDesc.get(),
                        bar.ask > 0
                            ? engine::FormatText("<color=#D7930E>差<color=#FF7679><size=34>{0}</size></color>"
                                                 "个鹅蛋获得本阶段收集奖励</color>",
                                                 {std::to_string(bar.ask)})
                            : "");
    // Children 0 and 2 show while a box can be claimed, and child 2 is also the one that takes the
    // tap. Child 4 shows while eggs are still being gathered and child 5 once all stages are done,
    // so exactly one of these three looks applies.
    HomeUi::Show(HomeUi::ChildAt(a, 0), hasBoxAward);
    HomeUi::Show(HomeUi::ChildAt(a, 2), hasBoxAward);
    HomeUi::Show(HomeUi::ChildAt(a, 4), !bar.finished && !hasBoxAward);
    HomeUi::Show(HomeUi::ChildAt(a, 5), bar.finished);
    // awardStage is in range here: it is either the valid current stage or the last one, and an
    // empty list has returned above. Entry 1 of a stage is its award id.
    const auto& stage = pub->clothesAward[static_cast<size_t>(bar.awardStage)];
    if (auto* cell = a ? a->GetComponent<AwardItem>() : nullptr; cell && stage.size() > 1)
        cell->setData(GameHelper::getAwardData(stage[1]), 3);
}

void PartColletDialog::PartReceiveCallBack(PartCollectItem* cell) {
    if (!cell || !cell->config) return;
    UserModel& um = UserModel::Ins();
    // Only eggs that are waiting can be claimed, so a tap that comes when the record says
    // otherwise has no effect.
    if (um.GetCollectPartState(cell->config->clothesId) != 1) return;
    // The record changes before any animation starts, so closing the dialog midway loses nothing.
    // The bar's target is worked out after this call to include the new eggs.
    um.ReceiveCollectPartEgg(cell->config->clothesId);
    const ClothCollectType& data = um.clothCollectData();
    const int32_t need = PlayerHelper::GetEggColletNeedNum(data.eggAwardIdx);
    const float target =
        need > 0 ? std::clamp(static_cast<float>(data.egg) / static_cast<float>(need), 0.f, 1.f) : 1.f;

    // The egg flies from the piece to the bar, which then fills.
    engine::GameObject* eggIcon = HomeUi::ChildAt(cell->eggCon.get(), 0);
    engine::Transform* eggTarget =
        AwardObject() ? HomeUi::Parent(AwardObject())->transform().Find("egg") : nullptr;
    engine::Ref<PartColletDialog> self(this);
    // Runs when the flight ends or at once if there is none. It holds copies and tested references
    // because the dialog may be gone by then. The bar glides for 0.5 seconds, then SetAward
    // redraws text, box and fill from the record as it stands at that moment.
    auto fill = [self, target] {
        if (!self) return;
        if (!self->proImg) {
            self->SetAward();
            return;
        }
        engine::Ref<engine::ui::Image> img(self->proImg.get());
        engine::Tweens::To<float>([img] { return img ? img->fillAmount() : 0.f; },
                                  [img](const float& v) {
                                      if (img) img->setFillAmount(v);
                                  },
                                  target, 0.5f)
            ->SetTarget(self->proImg->gameObject())
            ->OnComplete([self] {
                if (self) self->SetAward();
            });
    };
    // The flight needs both a start and an end; if either object is missing, the bar fills
    // directly. With it, the bar settles about 1.1 seconds after the tap: 0.6 for the flight and
    // 0.5 for the fill.
    if (eggIcon && eggTarget) {
        auto* flyer = engine::GameObject::Create("flyEgg", gameObject());
        auto* rect = flyer->AddComponent<engine::ui::RectTransform>();
        rect->setSizeDelta({48.f, 60.f});
        flyer->AddComponent<engine::ui::Image>()->setColor({1.f, 0.95f, 0.8f, 1.f});
        flyer->transform().setPosition(eggIcon->transform().position());
        engine::Tweens::Move(flyer, eggTarget->position(), 0.6f)
            ->SetEase(engine::Ease::OutQuad)
            ->OnComplete([flyer = engine::Ref<engine::GameObject>(flyer), fill] {
                if (flyer) engine::Destroy(flyer.get());
                fill();
            });
        engine::Tweens::Scale(flyer, 0.9f, 0.6f)->SetEase(engine::Ease::OutQuad);
    } else {
        fill();
    }
    if (auto* icon = cell->iconImage.get()) {
        auto c = icon->color();
        c.a = 1.f;
        icon->setColor(c);
    }
    engine::Ref<PartCollectItem> cellRef(cell);
    // The list is sorted and filled again only after the fade, since doing so at once could bind
    // this cell to another piece while its egg is still fading.
    cell->PlayFadeOutAnimation(0.6f, [self, cellRef] {
        if (cellRef) cellRef->RefreshState();
        if (self) self->LoadPieces();
    });
    // Red dots don't wait for the animation, as the record is already up to date.
    RefreshTabRed(0);
    EventMng::dispatchEvent(EventCode::UpdateClothCollectRedDot);
}

void PartColletDialog::OnGetEggAward() {
    auto pub = ConfigManager::Ins().publicData();
    if (!pub || pub->clothesAward.empty()) return;
    const int32_t k = UserModel::Ins().clothCollectData().eggAwardIdx;
    // hasBoxAward covers the egg count, while the index test covers a finished or invalid stage,
    // for which there is nothing to hand out.
    if (k < 0 || static_cast<size_t>(k) >= pub->clothesAward.size() || !hasBoxAward) return;
    const auto& stage = pub->clothesAward[static_cast<size_t>(k)];
    if (stage.size() < 2) return;
    // Read before the claim, so the award given, shown and passed to AfterAward is the one of
    // stage k even if the claim moves the stage on.
    const int32_t w = stage[1];
    UserModel::Ins().ReceiveEggBoxAward(w);
    GameHelper::ShowAwardDialog(std::vector<int32_t>{w}, nullptr);
    // Redraws for the stage now current and renews hasBoxAward; without it a second tap would
    // still pass the test above.
    SetAward();
    RefreshTabRed(0);
    AfterAward(w);
}

void PartColletDialog::AfterAward(int32_t awardId) {
    auto award = ConfigManager::Ins().getAwardById(awardId);
    // An award of type 4 carries a clothes id in param, so it can change a piece's state. Visible
    // cells of that piece are refreshed, then the list is rebuilt because the new state changes
    // the sort order. Other types leave the pieces alone, but the event goes out either way.
    if (award && award->type == 4) {
        if (partScroll)
            for (PartCollectItem* cell : partScroll->ShownCells())
                if (cell->config && cell->config->clothesId == award->param) cell->RefreshState();
        RefreshTabRed(0);
        LoadPieces();
    }
    EventMng::dispatchEvent(EventCode::UpdateClothCollectRedDot);
}

void PartColletDialog::LoadSuitItems() {
    std::vector<std::pair<int32_t, ConfigSuit::Row>> valued;
    if (auto table = ConfigManager::Ins().getConfig<ConfigSuit>())
        for (const auto& [key, row] : table->data()) {
            if (row->islook != 1) continue;
            const int32_t state = UserModel::Ins().GetCollectSuitState(row->suitId);
            // The number of owned pieces, the first value of GetSuitPro, ranks suits that share a
            // state.
            valued.emplace_back(
                CollectRules::SuitSortValue(row->suitId, state, PlayerHelper::GetSuitPro(row->suitId).first),
                row);
        }
    std::stable_sort(valued.begin(), valued.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    if (!suitContent) return;
    if (suitContent->transform().childCount() == 0) HomeUi::Make(suitItem, suitContent.get());
    for (size_t i = 0; i < valued.size(); ++i) {
        // Cells from an earlier load are reused by position and new ones made only when they run
        // out: with 2 children and 5 suits, three are created. A child's suit can thus change on
        // each load, and SetData must run for every one.
        engine::GameObject* obj = HomeUi::ChildAt(suitContent.get(), static_cast<int>(i));
        if (!obj) obj = HomeUi::Make(suitItem, suitContent.get());
        if (!obj) continue;
        obj->SetActive(true);
        obj->setName("SuitCollectItem" + std::to_string(i));
        if (auto* item = obj->GetComponent<SuitCollectItem>()) item->SetData(valued[i].second);
    }
}

void PartColletDialog::RefreshTabRed(int idx) {
    // Also covers a layout with fewer than two tabs, since callers pass 0 and 1 without looking.
    if (idx < 0 || static_cast<size_t>(idx) >= mainTabs.size()) return;
    HomeUi::Show(HomeUi::ChildAt(mainTabs[static_cast<size_t>(idx)].get(), 2),
                 UserModel::Ins().HasPartColletRed(idx));
}

void PartColletDialog::OnSuitClaimed(const EventStruct& evt) {
    // A claim changes the suit's state and with it the sort order, so the whole list is laid out
    // again.
    LoadSuitItems();
    RefreshTabRed(1);
    // The second value of the pair is the award id. An event with another payload still refreshes
    // the suits but skips AfterAward.
    if (const auto* pair = evt.TargetAs<std::pair<int32_t, int32_t>>()) AfterAward(pair->second);
}

VANDRA_REGISTER_COMPONENT(PartColletDialog, "PartColletDialog")

}  // namespace game
