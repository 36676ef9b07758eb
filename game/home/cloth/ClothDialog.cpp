/*
 * Runs the dress-up screen around curClothes, a working outfit in which part p sits at index p -
 * 1. Awake collects the slots and wires the buttons; onShow then copies the worn outfit and the
 * new marks, and initUI draws from those copies. Choosing a slot fills the list, and choosing a
 * cell edits the outfit. The slots are updated before the list selection, because the selection is
 * read back from the chosen slot. Cells under propContent are reused from slot to slot, while
 * propItems holds just those in use.
 */
#include "game/home/cloth/ClothDialog.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "game/foundation/common/event/EventCode.h"
#include "game/foundation/common/event/EventMng.h"
#include "game/foundation/common/storage/DataManager.h"
#include "game/foundation/common/storage/LocalKey.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/foundation/helper/ClothesType.h"
#include "game/foundation/helper/GameHelper.h"
#include "game/foundation/view/UIManager.h"
#include "game/foundation/view/ViewName.h"
#include "game/home/cloth/ClothPartPos.h"
#include "game/home/cloth/ClothPropItem.h"
#include "game/home/common/HomeUi.h"
#include "game/home/figure/ClothFigureShow.h"
#include "game/player/model/UserModel.h"
#include "game/player/report/ReportManager.h"
#include "game/shared/helper/PlayerHelper.h"

namespace game {
namespace {

// The posType of the suit slot. It lies outside 1 to 6, so the range checks keep it from indexing
// curClothes.
constexpr int32_t kSuitType = 10;

engine::ui::RectTransform* RectOf(engine::GameObject* obj) {
    return obj ? obj->GetComponent<engine::ui::RectTransform>() : nullptr;
}

void MoveY(engine::GameObject* panel, float y, bool atOnce) {
    auto* rect = RectOf(panel);
    if (!rect) return;
    // Ends a slide still running on this panel. Opening and closing the list within 0.2 seconds
    // would otherwise leave two tweens writing the same position.
    engine::Tweens::KillAll(panel);
    const engine::Vec2 to{rect->anchoredPosition().x, y};
    if (atOnce)
        rect->setAnchoredPosition(to);
    else
        engine::Tweens::To<engine::Vec2>(
            [r = engine::Ref<engine::ui::RectTransform>(rect)] {
                return r ? r->anchoredPosition() : engine::Vec2(0.f);
            },
            [r = engine::Ref<engine::ui::RectTransform>(rect)](const engine::Vec2& v) {
                if (r) r->setAnchoredPosition(v);
            },
            to, 0.2f)
            ->SetTarget(panel)
            ->SetEase(engine::Ease::Linear);
}

// An id without a config row counts as nothing to take off, just like a basic piece.
bool IsBasicOrNone(int32_t id) {
    auto row = ConfigManager::Ins().getClothesCfgById(id);
    return !row || row->isBasic != 0;
}

}  // namespace

// A hidden list drops further by half the height beyond 1334: at 1334 it rests at -1247, at 1534
// at -1247 - 100 = -1347. The slots panel does not depend on the height.
ClothDialog::PanelY ClothDialog::PanelsAt(bool shown, float canvasHeight) {
    if (shown) return {-667.f, 0.f};
    return {-1247.f - (canvasHeight - 1334.f) / 2.f, -80.f};
}

void ClothDialog::ReadFields(const engine::FieldReader& f) {
    BaseView::ReadFields(f);
    partCon = f.Object("partCon");
    propContent = f.Object("propContent");
    scroll = f.Object("scroll");
    collectLab = HomeUi::Comp<engine::ui::Text>(f, "collectLab");
    stateCon = f.Object("stateCon");
    figureGraphic = HomeUi::Comp<ClothFigureShow>(f, "figureGraphic");
    pictureBtn = f.Object("pictureBtn");
    btnClose = f.Object("btnClose");
    btnCloseList = f.Object("btnCloseList");
    propItem = HomeUi::InlineTemplate(f, "propItem", "ClothDialog");
}

void ClothDialog::Awake() {
    EventMng::addEventListener(EventCode::UpdateClothCollectRedDot,
                               EventListenerDelegate(this, &ClothDialog::OnCollectRedDot));
    if (partCon) {
        // Only direct children carrying a ClothPartPos become slots; others are passed over.
        for (auto* child : partCon->transform().children()) {
            auto* part = child->gameObject()->GetComponent<ClothPartPos>();
            if (!part) continue;
            partList.emplace_back(part);
            engine::Ref<ClothPartPos> ref(part);
            HomeUi::OnClick(part->gameObject(), this, [this, ref] {
                if (ref) OnClickPartBtn(ref.get());
            });
            // Kept apart because changing a single piece can also change which suit the outfit
            // makes up.
            if (part->posType == kSuitType) suitPart = part;
        }
    }
    // ShowPropItems refuses to work on an empty content object, so one cell is made here to start
    // from.
    if (propContent && propContent->transform().childCount() == 0) HomeUi::Make(propItem, propContent.get());
    if (UIManager* ui = UIManager::Instance())
        if (auto h = ui->CanvasHeight()) cavansHeight = *h;
    // Adds the same half of the extra height that PanelsAt uses: a canvas of 1534 makes the scroll
    // 100 taller. The amount is added to the current size, so this must run once per dialog and
    // not on each showing.
    if (auto* rect = RectOf(scroll.get()))
        rect->setSizeDelta({rect->sizeDelta().x, rect->sizeDelta().y + (cavansHeight - 1334.f) / 2.f});
    HomeUi::OnClick(btnClose.get(), this, [this] { hide(); });
    HomeUi::OnClick(btnCloseList.get(), this, [this] { OnClosePropContentBtn(); });
    HomeUi::OnClick(pictureBtn.get(), this, [this] { OnPictureBtn(); });
    // Children of stateCon go by position: 0 takes everything off, 2 keeps, and 1 is the saved
    // state that checkNeedKeep shows.
    if (stateCon) {
        HomeUi::OnClick(HomeUi::ChildAt(stateCon.get(), 0), this, [this] { OnAllUnLoadBtn(); });
        HomeUi::OnClick(HomeUi::ChildAt(stateCon.get(), 2), this, [this] { OnKeepBtn(); });
    }
}

void ClothDialog::OnDestroy() {
    // Built from the same object and method as in Awake, so that it names the listener added
    // there.
    EventMng::removeEventListener(EventCode::UpdateClothCollectRedDot,
                                  EventListenerDelegate(this, &ClothDialog::OnCollectRedDot));
}

void ClothDialog::onShow(std::any params) {
    BaseView::onShow(params);
    // Starts again from the worn outfit, which drops edits left unsaved by an earlier showing.
    curClothes = UserModel::Ins().clothes();
    auto& dm = DataManager::Instance();
    newClothes = dm.GetData<std::vector<int32_t>>(LocalKey::NewClothes, {});
    // A suit's value is 1 while it is new and 2 once it has been chosen.
    newLocalSuits = dm.GetData<std::map<int32_t, int32_t>>(LocalKey::NewClothesSuit, {});
    initUI();
}

void ClothDialog::initUI() {
    HomeUi::SetText(collectLab.get(),
                    engine::FormatText("已收集的装扮数量：{0}",
                                       {std::to_string(UserModel::Ins().getClothesCollectCount())}));
    if (figureGraphic) figureGraphic->initClothes(UserModel::Ins().clothes());
    ShowSlots();
    for (auto& p : partList) RefreshPartRed(p.get());
    // No slot is chosen at first, and true puts the panels in their hidden places without a slide.
    setChoosePart(nullptr, true);
    checkNeedKeep();
    RefreshPictureRed();
}

// The suit slot shows an id worked out from all six pieces, while a slot of type 3 shows
// curClothes[2]. Slots of other types are left as they are.
void ClothDialog::ShowSlots() {
    for (auto& ref : partList) {
        ClothPartPos* p = ref.get();
        if (!p) continue;
        if (p->posType == kSuitType)
            p->setPartId(
                GameHelper::GetWearSuitId(std::vector<int32_t>(curClothes.begin(), curClothes.end())));
        else if (p->posType >= 1 && p->posType <= 6)
            p->setPartId(curClothes[static_cast<size_t>(p->posType - 1)]);
    }
}

void ClothDialog::setPropItemShow(bool show, bool isInit) {
    const PanelY y = PanelsAt(show, cavansHeight);
    MoveY(HomeUi::Parent(scroll.get()), y.list, isInit);
    MoveY(HomeUi::Parent(partCon.get()), y.slots, isInit);
    HomeUi::Show(pictureBtn.get(), !show);
}

// Null means no slot: the list closes and the picture button returns. The old slot loses its frame
// before the new one gets it, so choosing the same slot again still leaves it framed.
void ClothDialog::setChoosePart(ClothPartPos* part, bool isInit) {
    if (curPart) curPart->setChoose(false);
    curPart = part;
    if (!part) {
        setPropItemShow(false, isInit);
        return;
    }
    part->setChoose(true);
    setPropItemShow(true, isInit);
    for (auto& cell : propItems)
        if (cell) cell->gameObject()->SetActive(false);
    propItems.clear();
    if (part->posType == kSuitType) {
        // The leading 0 is the choice of no suit, which ChangeSuit handles separately.
        std::vector<int32_t> ids{0};
        for (int32_t id : PlayerHelper::GetHasSuitIds()) ids.push_back(id);
        ShowPropItems(ids, true);
        return;
    }
    std::vector<int32_t> ids;
    // Basic pieces are offered without being owned; others need at least one in the player's
    // items.
    for (const auto& row : ConfigManager::Ins().getClothesCfgBytp(part->posType))
        if (row->isBasic != 0 || UserModel::Ins().getItem(row->clothesId) > 0) ids.push_back(row->clothesId);
    ShowPropItems(ids, false);
}

// Cells are reused by position. With five cells present, three ids refill the first three and hide
// the other two, while seven ids make two more from the template.
void ClothDialog::ShowPropItems(const std::vector<int32_t>& ids, bool isSuit) {
    if (!propContent || propContent->transform().childCount() == 0) {
        engine::Log::Error("道具项预制体不存在");
        return;
    }
    engine::Transform& content = propContent->transform();
    for (size_t i = 0; i < ids.size(); ++i) {
        engine::GameObject* obj = static_cast<int>(i) < content.childCount()
                                      ? content.GetChild(static_cast<int>(i))->gameObject()
                                      : HomeUi::Make(propItem, propContent.get());
        auto* cell = obj ? obj->GetComponent<ClothPropItem>() : nullptr;
        if (!cell) continue;
        obj->SetActive(true);
        obj->setName("ClothPropItem" + std::to_string(i));  // a name per place, for finding a cell by path
        cell->SetData(ids[i], isSuit);
        // The count test comes first because operator[] on the map would insert an entry for a
        // suit that has none.
        const bool isNewMark =
            isSuit ? newLocalSuits.count(ids[i]) && newLocalSuits[ids[i]] == 1
                   : std::find(newClothes.begin(), newClothes.end(), ids[i]) != newClothes.end();
        cell->setNew(isNewMark);
        propItems.emplace_back(cell);
        // A reused cell still has the handler from its last filling; without this a click would
        // run OnPropItemClick more than once.
        if (auto* button = obj->GetComponent<engine::ui::Button>()) button->onClick().RemoveAllListeners();
        engine::Ref<ClothPropItem> ref(cell);
        HomeUi::OnClick(obj, this, [this, ref] {
            if (ref) OnPropItemClick(ref.get());
        });
    }
    for (int i = static_cast<int>(ids.size()); i < content.childCount(); ++i)
        content.GetChild(i)->gameObject()->SetActive(false);
    RefreshSelected();
}

// Reads the chosen slot's partId, so callers must update the slots first. With no slot chosen it
// passes 0.
void ClothDialog::RefreshSelected() {
    const int32_t chosen = curPart ? curPart->partId : 0;
    for (auto& cell : propItems)
        if (cell) cell->setChooseId(chosen);
}

// A click on the cell already selected does nothing. A suit replaces several parts through
// ChangeSuit, a piece replaces only its own part, and both paths end by refreshing the selection
// and the keep state.
void ClothDialog::OnPropItemClick(ClothPropItem* cell) {
    if (!cell || cell->isSelect()) return;
    auto& dm = DataManager::Instance();
    if (cell->isSuit) {
        ChangeSuit(cell->PartId);
        if (cell->isNew()) {
            cell->setNew(false);
            // Both the local copy and the stored state are set to seen. The local one must change
            // before RefreshPartRed, which reads only that.
            newLocalSuits[cell->PartId] = 2;
            dm.UpdateNewClothesSuitState(cell->PartId, 2);
            RefreshPartRed(curPart.get());
        }
    } else if (const auto& row = cell->config) {
        if (row->part >= 1 && row->part <= 6) curClothes[static_cast<size_t>(row->part - 1)] = row->clothesId;
        // One piece may complete a suit or break one, so the suit slot is worked out again from
        // the edited outfit.
        if (suitPart)
            suitPart->setPartId(
                GameHelper::GetWearSuitId(std::vector<int32_t>(curClothes.begin(), curClothes.end())));
        if (cell->isNew()) {
            cell->setNew(false);
            // Removed locally before RefreshPartRed scans the list, or the slot would keep its dot
            // for this piece.
            std::erase(newClothes, row->clothesId);
            dm.UpdateNewClothes(row->clothesId, -1);
            RefreshPartRed(curPart.get());
        }
        for (auto& p : partList)
            if (p && p->posType == row->part) p->setPartId(row->clothesId);
        if (figureGraphic) figureGraphic->setClothesShow(row->clothesId);
    }
    RefreshSelected();
    checkNeedKeep();
}

// A suit first puts all six parts back to their defaults and then lays its pieces over them: one
// covering parts 1 and 2 leaves 3 to 6 at default. Suit 0 resets only the parts covered by the
// suit now on show and keeps the rest. A part with no default keeps its current piece.
void ClothDialog::ChangeSuit(int32_t suitId) {
    auto& cm = ConfigManager::Ins();
    const auto& defaults = cm.getDefaulClothes();
    auto defaultOf = [&defaults](int32_t part) {
        auto it = defaults.find(part);
        return it == defaults.end() ? std::optional<int32_t>() : std::optional<int32_t>(it->second);
    };
    if (suitId != 0) {
        for (int32_t part = 1; part <= 6; ++part)
            if (auto d = defaultOf(part)) curClothes[static_cast<size_t>(part - 1)] = *d;
        if (auto suit = cm.getSuitCfgById(suitId))
            for (int32_t id : suit->param)
                if (auto row = cm.getClothesCfgById(id); row && row->part >= 1 && row->part <= 6)
                    curClothes[static_cast<size_t>(row->part - 1)] = id;
    } else {
        // Must be read before ShowSlots below, which overwrites the slot's id. If the slot shows
        // no suit, the outfit stays as it is.
        const int32_t shown = suitPart ? suitPart->partId : 0;
        if (auto suit = shown > 0 ? cm.getSuitCfgById(shown) : nullptr)
            for (int32_t id : suit->param)
                if (auto row = cm.getClothesCfgById(id); row && row->part >= 1 && row->part <= 6)
                    if (auto d = defaultOf(row->part)) curClothes[static_cast<size_t>(row->part - 1)] = *d;
    }
    if (figureGraphic) figureGraphic->initClothes(curClothes);
    ShowSlots();
}

// Only when all six pieces are basic or unknown is there nothing to remove; the player then gets a
// message and the outfit is untouched.
void ClothDialog::OnAllUnLoadBtn() {
    if (std::all_of(curClothes.begin(), curClothes.end(), IsBasicOrNone)) {
        if (UIManager* ui = UIManager::Instance()) ui->ShowMsg("无可卸下的装扮");
        return;
    }
    AllUnLoad();
    checkNeedKeep();
}

// Changes the working outfit alone, so the result still has to be kept. Parts without a default
// are not cleared.
void ClothDialog::AllUnLoad() {
    for (const auto& [part, id] : ConfigManager::Ins().getDefaulClothes())
        if (part >= 1 && part <= 6) curClothes[static_cast<size_t>(part - 1)] = id;
    if (figureGraphic) figureGraphic->initClothes(curClothes);
    ShowSlots();
    if (curPart) RefreshSelected();
}

void ClothDialog::OnKeepBtn() {
    UserModel& um = UserModel::Ins();
    um.keepClothes(curClothes);
    um.AddDayTaskNum(DayTaskType::changeClothes, 1, true);
    // Comes after keepClothes because it compares the edited outfit with the player's record.
    checkNeedKeep();
    ReportManager::Ins().change_clothes(1);
}

bool ClothDialog::IsSaved() const { return curClothes == UserModel::Ins().clothes(); }

// Exactly one of the two states is asked to show: child 1 when nothing has changed, child 2, the
// keep button, otherwise.
void ClothDialog::checkNeedKeep() {
    const bool saved = IsSaved();
    HomeUi::Show(HomeUi::ChildAt(stateCon.get(), 1), saved);
    HomeUi::Show(HomeUi::ChildAt(stateCon.get(), 2), !saved);
}

// The suit slot is red while at least one suit still has the value 1. Another slot is red when a
// piece of its type is both owned and in newClothes, so a new mark on a piece no longer held does
// not count.
void ClothDialog::RefreshPartRed(ClothPartPos* part) {
    if (!part) return;
    bool red = false;
    if (part->posType == kSuitType) {
        red = std::any_of(newLocalSuits.begin(), newLocalSuits.end(),
                          [](const auto& e) { return e.second == 1; });
    } else {
        for (const auto& row : ConfigManager::Ins().getClothesCfgBytp(part->posType))
            if (UserModel::Ins().getItem(row->clothesId) > 0 &&
                std::find(newClothes.begin(), newClothes.end(), row->clothesId) != newClothes.end())
                red = true;
    }
    part->setRed(red);
}

void ClothDialog::RefreshPictureRed() {
    // The dot is the first child of the picture button, so it disappears along with the button
    // while the list is open.
    HomeUi::Show(HomeUi::ChildAt(pictureBtn.get(), 0), UserModel::Ins().HasPartColletRed(2));
}

void ClothDialog::OnCollectRedDot(const EventStruct&) { RefreshPictureRed(); }

void ClothDialog::OnPictureBtn() {
    if (UIManager* ui = UIManager::Instance()) ui->OpenView(ViewName::PartColletDialog, ViewLayer::dialog);
}

VANDRA_REGISTER_COMPONENT(ClothDialog, "ClothDialog")

}  // namespace game
