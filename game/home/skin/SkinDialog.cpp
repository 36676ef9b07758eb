/*
 * Shows the skins or the trails as a list of reused cells and runs the coin draw for the current
 * tab. InitializeItems is the one place that brings the screen in line with the player record:
 * opening, a tab switch and the closing of the award dialog all lead to it. It also builds the
 * draw pool, which ClickSlot then reads, so the pool belongs to the tab shown last.
 */
#include "game/home/skin/SkinDialog.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/tasks/DelayedCall.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/widgets/Toggle.h"
#include "game/foundation/common/event/EventCode.h"
#include "game/foundation/common/event/EventMng.h"
#include "game/foundation/common/storage/DataManager.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/foundation/view/UIManager.h"
#include "game/foundation/view/ViewName.h"
#include "game/home/common/HomeUi.h"
#include "game/home/skin/SkinItem.h"
#include "game/player/model/UserModel.h"

namespace game {
namespace {

void Toast(const char* text) {
    if (auto* ui = UIManager::Instance()) ui->ShowMsg(text);
}

}  // namespace

void SkinDialog::ReadFields(const engine::FieldReader& f) {
    BaseView::ReadFields(f);
    tgGroup = f.Object("tgGroup");
    content = f.Object("content");
    scroll = HomeUi::Comp<engine::ui::ScrollRect>(f, "scroll");
    itemPrefab = HomeUi::InlineTemplate(f, "itemPrefab", "SkinDialog");
    titleAnimal = f.Object("titleAnimal");
    titleTrailing = f.Object("titleTrailing");
    txtAnimalTip = f.Object("txtAnimalTip");
    btnAnimalSlot = f.Object("btnAnimalSlot");
    btnTrailingSlot = f.Object("btnTrailingSlot");
    txtGold = HomeUi::Comp<engine::ui::Text>(f, "txtGold");
    txtSlotGold = HomeUi::Comp<engine::ui::Text>(f, "txtSlotGold");
    btnClose = f.Object("btnClose");
}

void SkinDialog::Awake() {
    if (tgGroup) {
        for (int i = 0; i < tgGroup->transform().childCount(); ++i) {
            auto* t = tgGroup->transform().GetChild(i)->gameObject()->GetComponent<engine::ui::Toggle>();
            // A child without a Toggle still takes a slot, which keeps the vector index equal to
            // the child index and so to the tab index.
            toggles.emplace_back(t);
            if (!t) continue;
            engine::Ref<SkinDialog> self(this);
            t->onValueChanged().AddListener([self, i](bool on) {
                // Only the toggle that turns on acts; the one that turns off is ignored, so a
                // switch does not rebuild the list twice.
                if (self && on) self->SelectTab(i);
            });
        }
    }
    // The lists are read once here; who owns or uses what is looked up later, when sorting and
    // filling the cells.
    animalList = SkinRow::Listed(true);
    trailingList = SkinRow::Listed(false);
    HomeUi::OnClick(btnAnimalSlot.get(), this, [this] { ClickSlot(); });
    HomeUi::OnClick(btnTrailingSlot.get(), this, [this] { ClickSlot(); });
    HomeUi::OnClick(btnClose.get(), this, [this] { hide(); });
    EventMng::addEventListener(EventCode::CloseSlotAwardDlg,
                               EventListenerDelegate(this, &SkinDialog::OnCloseSlotAward));
}

void SkinDialog::OnDestroy() {
    EventMng::removeEventListener(EventCode::CloseSlotAwardDlg,
                                  EventListenerDelegate(this, &SkinDialog::OnCloseSlotAward));
}

void SkinDialog::onShow(std::any params) {
    BaseView::onShow(params);
    // Only a parameter of 1 opens the trails; no parameter or another number opens the skins.
    const int tab = GetParameter<int32_t>().value_or(0) == 1 ? 1 : 0;
    currentTabIndex = tab;
    // Setting the toggle silently keeps its listener from building the list before the rows are
    // sorted. That is why currentTabIndex is set by hand above.
    if (static_cast<size_t>(tab) < toggles.size() && toggles[tab]) toggles[tab]->SetIsOnWithoutNotify(true);
    // Both lists are sorted here and not in InitializeItems, so rows keep their places while the
    // player chooses, draws or switches tabs.
    SkinRow::Sort(animalList);
    SkinRow::Sort(trailingList);
    InitializeItems();
    engine::Ref<SkinDialog> self(this);
    engine::DelayedCall(0.05f, [self] {
        if (self && self->scroll) self->scroll->setVerticalNormalizedPosition(1.f);
    });
}

void SkinDialog::SelectTab(int index) {
    currentTabIndex = index;
    InitializeItems();
}

// The result is -1 without the tuning table, which ClickSlot takes as a reason to stop.
int32_t SkinDialog::DrawPrice() const {
    auto pub = ConfigManager::Ins().publicData();
    if (!pub) return -1;
    return currentTabIndex == 0 ? pub->drawAnimalCoin : pub->drawTrailingCoin;
}

void SkinDialog::InitializeItems() {
    const bool animals = currentTabIndex == 0;
    auto& dm = DataManager::Instance();
    if (animals)
        dm.UpdateNewAnimal(0, 0);
    else
        dm.UpdateNewTrailing(0, 0);

    UserModel& um = UserModel::Ins();
    auto pub = ConfigManager::Ins().publicData();
    const int32_t openLv = pub ? (animals ? pub->openAnimalDrawLV : pub->openTrailingDrawLV) : 0;
    HomeUi::SetText(txtSlotGold.get(), std::to_string(DrawPrice()));
    HomeUi::SetText(txtGold.get(), std::to_string(um.coin()));
    const bool drawOpen = um.level() >= openLv;
    // The parent is reached through the skin button and hidden as a whole below the opening level;
    // above it, one of the two buttons shows.
    HomeUi::Show(HomeUi::Parent(btnAnimalSlot.get()), drawOpen);
    HomeUi::Show(btnAnimalSlot.get(), drawOpen && animals);
    HomeUi::Show(btnTrailingSlot.get(), drawOpen && !animals);
    HomeUi::Show(titleAnimal.get(), animals);
    HomeUi::Show(txtAnimalTip.get(), animals);
    HomeUi::Show(titleTrailing.get(), !animals);

    const auto& rows = animals ? animalList : trailingList;
    // The cells serve both tabs and only grow in number. With 12 skins and 8 trails there are 12
    // cells, and the last 4 are switched off on the trails tab.
    while (itemObjects.size() < rows.size()) {
        engine::GameObject* obj = HomeUi::Make(itemPrefab, content.get());
        // Leaving the loop when no cell can be made matters, as the count would otherwise never
        // reach the number of rows.
        if (!obj) break;
        if (auto* item = obj->GetComponent<SkinItem>())
            item->Init([this](engine::GameObject*) { RefreshChoices(); });
        itemObjects.emplace_back(obj);
    }
    for (size_t i = 0; i < itemObjects.size(); ++i) {
        engine::GameObject* obj = itemObjects[i].get();
        if (!obj) continue;
        obj->SetActive(i < rows.size());
        if (i >= rows.size()) continue;
        if (auto* item = obj->GetComponent<SkinItem>()) item->SetData(rows[i]);
    }
    accessRequirements = SkinDrawPool::Build(rows, um.level(), um.signData().day,
                                             [&um](int32_t id) { return um.getItem(id) > 0; });
    engine::GameObject* btn = animals ? btnAnimalSlot.get() : btnTrailingSlot.get();
    if (auto* img = btn ? btn->GetComponent<engine::ui::Image>() : nullptr)
        img->setGray(accessRequirements.empty());
}

// One choice can take the mark from another cell, so the active ones are all refreshed. Inactive
// cells get theirs from SetData when they are used again.
void SkinDialog::RefreshChoices() {
    for (auto& ref : itemObjects) {
        engine::GameObject* obj = ref.get();
        if (!obj || !obj->activeSelf()) continue;
        if (auto* item = obj->GetComponent<SkinItem>()) item->RefreshChoose();
    }
}

void SkinDialog::ClickSlot() {
    if (accessRequirements.empty()) {
        Toast("奖池暂时都被抽完咯");
        return;
    }
    // The price comes from the tuning table, not back from the label that shows it.
    const int32_t price = DrawPrice();
    if (price < 0) return;
    UserModel& um = UserModel::Ins();
    if (um.coin() < price) {
        Toast("金币数量不足，快去通关获取金币吧");
        return;
    }
    const auto drawn = accessRequirements.Draw();
    // The draw yields an item id, while the purchase and the award dialog work with the id of the
    // award row belonging to it.
    auto award = drawn ? ConfigManager::Ins().paramToAward(*drawn) : nullptr;
    if (!award) {
        Toast("奖池暂时都被抽完咯");
        return;
    }
    // No coins are asked for before this call, so the earlier returns cost the player nothing. A
    // refused purchase opens no dialog.
    if (!um.BuyAward(price, award->awardId)) return;
    HomeUi::SetText(txtGold.get(), std::to_string(um.coin()));
    if (auto* ui = UIManager::Instance())
        ui->OpenView(ViewName::SlotAwardDialog, ViewLayer::dialog, false, nullptr, std::any(award->awardId));
}

// Refills the cells, the coin label and the pool, so an item owned by now loses its lock and drops
// out of the draw.
void SkinDialog::OnCloseSlotAward(const EventStruct&) { InitializeItems(); }

VANDRA_REGISTER_COMPONENT(SkinDialog, "SkinDialog")

}  // namespace game
