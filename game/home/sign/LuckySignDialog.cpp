/*
 * Runs the seven-day sign-in: a tab per day, a set of boxes to draw from and a button that claims
 * the rest after a video. Awake collects tabs and boxes, onShow selects the current day, and
 * setTab redraws everything from the model's sign data. clickBox draws and records the award
 * first, then plays a chain of callbacks that ends in RevealOthers. The recorded box index and
 * award order let setTab show the same result later.
 */
#include "game/home/sign/LuckySignDialog.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tasks/DelayedCall.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/Button.h"
#include "game/foundation/common/event/EventCode.h"
#include "game/foundation/common/event/EventMng.h"
#include "game/foundation/common/util/ConstantFun.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/foundation/helper/GameHelper.h"
#include "game/foundation/view/UiFields.h"
#include "game/home/AwardItem.h"
#include "game/home/challenge/PausingVideo.h"
#include "game/home/sign/SignBoxItem.h"
#include "game/home/sign/SignDayBtn.h"
#include "game/player/model/UserModel.h"

namespace game {

namespace {
constexpr int kDays = 7;
const char* const kVideoPlacement = "签到全部领取";

template <class T>
T* At(const std::vector<engine::Ref<T>>& list, size_t i) {
    return i < list.size() ? list[i].get() : nullptr;
}
}  // namespace

// The random unit comes from the caller, so the draw itself adds no randomness of its own.
int LuckySignDialog::DrawIndex(const std::vector<int32_t>& weights, double unit) {
    return ConstantFun::RandomWeight(std::vector<int>(weights.begin(), weights.end()), unit);
}

// Puts the drawn id first and the rest behind it in random order: {1, 2, 3} with 2 drawn gives 2,
// then 1 and 3 shuffled. Each copy of the drawn id is left out of the rest, so {5, 5, 7} with 5
// drawn gives just {5, 7}.
std::vector<int32_t> LuckySignDialog::DayAwardIds(const std::vector<int32_t>& rowIds, int32_t drawn) {
    std::vector<int32_t> others;
    for (int32_t id : rowIds)
        if (id != drawn) others.push_back(id);
    ConstantFun::ListRandomSort(others);
    std::vector<int32_t> ids{drawn};
    ids.insert(ids.end(), others.begin(), others.end());
    return ids;
}

void LuckySignDialog::Awake() {
    engine::Transform* tabs = dayBtnItem ? dayBtnItem->transform().parent() : nullptr;
    for (int day = 1; day <= kDays; ++day) {
        // Tabs are found by position under the parent of dayBtnItem: the first child is day 1.
        engine::Transform* t = tabs && tabs->childCount() >= day ? tabs->GetChild(day - 1) : nullptr;
        SignDayBtn* tab = t ? t->gameObject()->GetComponent<SignDayBtn>() : nullptr;
        if (!tab) {
            engine::Log::Error("LuckySignDialog: 缺少第" + std::to_string(day) + "天的页签");
            continue;
        }
        tab->setData(day, this);
        _tabLists.emplace_back(tab);
        if (auto* button = tab->GetComponent<engine::ui::Button>())
            button->onClick().AddListener(
                [self = engine::Ref<LuckySignDialog>(this), ref = engine::Ref<SignDayBtn>(tab)] {
                    if (self && ref) self->clickTab(ref.get());
                });
    }
    if (boxCon) {
        for (engine::Transform* t : boxCon->transform().children()) {
            auto* box = t->gameObject()->GetComponent<SignBoxItem>();
            if (!box) continue;
            // The order of boxCon's children becomes the box index, which is what clickBox records
            // as targetIdx. Reordering the children would show a recorded draw in another box.
            boxs.emplace_back(box);
            if (auto* button = box->GetComponent<engine::ui::Button>())
                button->onClick().AddListener(
                    [self = engine::Ref<LuckySignDialog>(this), ref = engine::Ref<SignBoxItem>(box)] {
                        if (self && ref) self->clickBox(ref.get());
                    });
        }
    }
}

void LuckySignDialog::Start() {
    // The first argument grows by 0.1 from box to box, so the third gets 0.2.
    for (size_t i = 0; i < boxs.size(); ++i)
        if (boxs[i]) boxs[i]->PlayFloatAnimation(0.1f * static_cast<float>(i), 20.f, 0.8f, -1);
}

void LuckySignDialog::OnDisable() { EventMng::dispatchEvent(EventCode::SignClose); }

void LuckySignDialog::onShow(std::any) {
    BaseView::onShow(std::any());
    initCurDay();
}

// Clears the chosen tab first, because setTab ignores the tab already chosen and the refresh after
// claiming all would otherwise do nothing. The day is held within the seven tabs: 0 and 1 give
// index 0, 3 gives 2, and 7 or more gives 6.
void LuckySignDialog::initCurDay() {
    _clickTab = nullptr;
    const int32_t day = UserModel::Ins().signData().day;
    const size_t index = day < kDays ? static_cast<size_t>(std::max(day, 1) - 1) : kDays - 1;
    if (SignDayBtn* tab = At(_tabLists, index)) setTab(tab);
}

void LuckySignDialog::clickTab(SignDayBtn* tab) { setTab(tab); }

// Compares the tab's day with the current one. Past days show hasGetCon; later days show curDayCon
// with its second child, a preview picture and boxes set to -1. The current day depends on
// receive: 0 offers boxes to draw from, 1 shows the draw and offers the rest, and other values
// show hasGetCon as for a past day.
void LuckySignDialog::setTab(SignDayBtn* tab) {
    if (!tab || tab == _clickTab.get()) return;
    _clickTab = tab;
    for (auto& t : _tabLists)
        if (t) t->setChoose(t.get() == tab);

    const SignDataType& sign = UserModel::Ins().signData();
    const int32_t cur = sign.day;
    const int32_t d = tab->day();
    engine::Transform* con = curDayCon ? &curDayCon->transform() : nullptr;
    auto showChild = [con](int i, bool on) {
        if (con && con->childCount() > i) con->GetChild(i)->gameObject()->SetActive(on);
    };
    bool takeAll = false;
    if (d < cur) {
        UiFields::Show(hasGetCon, true);
        UiFields::Show(curDayCon, false);
    } else if (d == cur) {
        if (sign.receive == 1) {
            UiFields::Show(hasGetCon, false);
            UiFields::Show(curDayCon, true);
            // The chosen box shows the drawn award, the others the rest in box order; a box without an id
            // left (a day of repeated ids) stays closed.
            size_t next = 1;
            for (size_t i = 0; i < boxs.size(); ++i) {
                SignBoxItem* box = boxs[i].get();
                if (!box) continue;
                // The counter moves only for boxes other than the chosen one. With targetIdx 2 and
                // ids {9, 4, 5, 6}, the four boxes show 4, 5, 9, 6. RevealOthers counts the same
                // way, so the two must change together.
                const size_t k = static_cast<int32_t>(i) == sign.targetIdx ? 0 : next++;
                box->setOpen(k < sign.awardIds.size() ? sign.awardIds[k] : -1);
            }
            takeAll = true;
        } else if (sign.receive == 0) {
            UiFields::Show(hasGetCon, false);
            UiFields::Show(curDayCon, true);
            // Here 0 marks a box still waiting for the draw, unlike the -1 given to boxes with
            // nothing to show.
            for (auto& box : boxs)
                if (box) box->setOpen(0);
        } else {
            UiFields::Show(hasGetCon, true);
            UiFields::Show(curDayCon, false);
        }
        showChild(0, true);
        showChild(1, false);
    } else {
        UiFields::Show(hasGetCon, false);
        UiFields::Show(curDayCon, true);
        showChild(0, false);
        showChild(1, true);
        const int idx = PreviewIndex(d);
        if (dayImg && idx < static_cast<int>(daySprites.size()))
            GameHelper::LoadImage(dayImg.get(), daySprites[static_cast<size_t>(idx)], false);
        for (auto& box : boxs)
            if (box) box->setOpen(-1);
    }
    // Stays off except when the current day's draw is done and its other awards are still
    // unclaimed.
    UiFields::Show(allGetBtn, takeAll);
    showDayAward(d);
}

// Pairs awards with awardCon's children by position. With three awards and five children the last
// two are hidden; awards beyond the last child are not shown.
void LuckySignDialog::showDayAward(int32_t day) {
    auto row = ConfigManager::Ins().getSignCfgById(day);
    if (!row || !awardCon) return;
    engine::Transform& con = awardCon->transform();
    for (int i = 0; i < con.childCount(); ++i) {
        auto* cell = con.GetChild(i)->gameObject()->GetComponent<AwardItem>();
        const bool has = static_cast<size_t>(i) < row->awardID.size();
        con.GetChild(i)->gameObject()->SetActive(has);
        if (cell && has) cell->setData(GameHelper::getAwardData(row->awardID[static_cast<size_t>(i)]), 1);
    }
}

// Works only while the current day's tab is chosen and nothing has been received for that day. The
// day is copied out of the sign data before receiveSign is called, as sign is a reference into the
// model.
void LuckySignDialog::clickBox(SignBoxItem* box) {
    const SignDataType& sign = UserModel::Ins().signData();
    if (!_clickTab || _clickTab->day() != sign.day || sign.receive > 0) return;
    auto it = std::find_if(boxs.begin(), boxs.end(), [box](const auto& b) { return b.get() == box; });
    if (it == boxs.end()) return;
    const int32_t targetIdx = static_cast<int32_t>(it - boxs.begin());
    const int32_t day = sign.day;
    auto row = ConfigManager::Ins().getSignCfgById(day);
    if (!row || row->awardID.empty()) {
        engine::Log::Error("LuckySignDialog: 签到配置缺失 " + std::to_string(day));
        return;
    }
    const int index = DrawIndex(row->weight, static_cast<double>(engine::Random::value()));
    // The clamp keeps an index outside the award list usable: with four awards, -1 takes the first
    // and 5 the last. The empty list was turned away above, so the upper bound is at least 0.
    const int32_t drawn =
        row->awardID[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(row->awardID.size()) - 1))];
    // Recorded before the animation starts, so closing the dialog midway does not undo the draw.
    UserModel::Ins().receiveSign(day, targetIdx, DayAwardIds(row->awardID, drawn));

    // The steps run one after another: the box's animation, its award, a half-second wait, the
    // award dialog, then the other boxes. Each step checks that the dialog is still there, since
    // it may be gone by then.
    box->ClickBoxAward(
        true, [self = engine::Ref<LuckySignDialog>(this), ref = engine::Ref<SignBoxItem>(box), drawn] {
            if (!self || !ref) return;
            ref->showAward(drawn, true);
            engine::DelayedCall(
                0.5f,
                [self, drawn] {
                    if (!self) return;
                    GameHelper::ShowAwardDialog(std::vector<int32_t>{drawn}, [self] {
                        if (self) self->RevealOthers();
                    });
                },
                true, self.get());
        });
}

// Reads targetIdx and awardIds back from the model, so it must run after receiveSign. The counter
// starts at 1 because entry 0 is the drawn award, already shown in the chosen box.
void LuckySignDialog::RevealOthers() {
    const SignDataType& sign = UserModel::Ins().signData();
    size_t next = 1;
    for (size_t i = 0; i < boxs.size(); ++i) {
        SignBoxItem* box = boxs[i].get();
        if (!box || static_cast<int32_t>(i) == sign.targetIdx) continue;
        const size_t k = next++;
        // Repeated ids make awardIds shorter than the row of boxes; boxes past its end are left as
        // they are.
        if (k >= sign.awardIds.size()) continue;
        const int32_t id = sign.awardIds[k];
        box->ClickBoxAward(
            false, [self = engine::Ref<LuckySignDialog>(this), ref = engine::Ref<SignBoxItem>(box), id] {
                if (!self || !ref) return;
                ref->showAward(id, true);
                // The button appears once another box has opened, not straight after the draw.
                UiFields::Show(self->allGetBtn, true);
            });
    }
}

void LuckySignDialog::onAllGetBtn() {
    PausingVideo::Show(kVideoPlacement, this, [self = engine::Ref<LuckySignDialog>(this)] {
        // The claim does not depend on the dialog: it is made even if the dialog has gone, and
        // only the redraw is skipped.
        UserModel::Ins().receiveSignAll();
        if (self) self->initCurDay();
    });
}

void LuckySignDialog::ReadFields(const engine::FieldReader& f) {
    BaseView::ReadFields(f);
    dayBtnItem = UiFields::Obj(f, "dayBtnItem");
    allGetBtn = UiFields::Obj(f, "allGetBtn");
    awardCon = UiFields::Obj(f, "awardCon");
    boxCon = UiFields::Obj(f, "boxCon");
    hasGetCon = UiFields::Obj(f, "hasGetCon");
    curDayCon = UiFields::Obj(f, "curDayCon");
    // Each colour passes its present value as the fallback, so a template without the field keeps
    // the default.
    grayMat = f.GetColor("grayMat", grayMat);
    yellowMat = f.GetColor("yellowMat", yellowMat);
    blueMat = f.GetColor("blueMat", blueMat);
    pinkMat = f.GetColor("pinkMat", pinkMat);
    dayImg = UiFields::Comp<engine::ui::Image>(f, "dayImg");
    daySprites = UiFields::Texts(f, "daySprites", {});
    UiFields::BindButtons(f, this,
                          {{"onAllGetBtn", [this] { onAllGetBtn(); }}, {"ClickClose", [this] { hide(); }}});
}

VANDRA_REGISTER_COMPONENT(LuckySignDialog, "LuckySignDialog")

}  // namespace game
