/*
 * Lists the day's tasks and carries a claim from the row's button to the gift box. EvtCallBack
 * books the claim in UserModel and shows the award; after that, feathers fly to the bar, GrowBar
 * widens it, and the box is refreshed. Progress events redraw one row, or rebuild the list when a
 * task's state has changed. onShow sets totalFeather, which the bar's width and label use until
 * the next showing, and _giftState holds the box state that clicks act on.
 */
#include "game/home/daytask/DayTaskDialog.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "game/foundation/common/event/EventCode.h"
#include "game/foundation/common/event/EventMng.h"
#include "game/foundation/common/storage/DataManager.h"
#include "game/foundation/common/storage/LocalKey.h"
#include "game/foundation/common/storage/RedDotType.h"
#include "game/foundation/helper/GameHelper.h"
#include "game/foundation/view/UiFields.h"
#include "game/home/daytask/DayTaskItem.h"
#include "game/player/model/UserModel.h"
#include "game/player/report/ReportManager.h"
#include "game/shared/helper/PlayerHelper.h"

namespace game {

float DayTaskDialog::BarWidth(int32_t feather, int32_t total) {
    // 30 feathers of 120 give 0.25 * 500 = 125, and 150 of 120 are held at 500.
    if (total <= 0) return 0.f;
    return std::clamp(static_cast<float>(feather) / static_cast<float>(total), 0.f, 1.f) * kBarWidth;
}

void DayTaskDialog::SortTasks(std::vector<int32_t>& ids, const std::function<int32_t(int32_t)>& stateOf) {
    // stateOf runs during the comparisons, so its answers must not change while sorting. Ids 4, 2,
    // 9, 7 with states 0, 2, 1, 1 come out as 7, 9, 4, 2.
    std::stable_sort(ids.begin(), ids.end(), [&stateOf](int32_t a, int32_t b) {
        const int32_t sa = stateOf(a), sb = stateOf(b);
        if ((sa == 1) != (sb == 1)) return sa == 1;
        if (sa != sb) return sa < sb;
        return a < b;
    });
}

void DayTaskDialog::Awake() {
    // The listener stays on for the life of the object, shown or not, so TaskProgressEvt has to
    // check for itself that the dialog is active.
    EventMng::addEventListener(EventCode::DayTaskProgressEvt,
                               EventListenerDelegate(this, &DayTaskDialog::TaskProgressEvt));
}

void DayTaskDialog::OnDestroy() {
    // Built from the same object and method as in Awake so that it matches the listener added
    // there. Left registered, that listener would point at a destroyed dialog.
    EventMng::removeEventListener(EventCode::DayTaskProgressEvt,
                                  EventListenerDelegate(this, &DayTaskDialog::TaskProgressEvt));
}

void DayTaskDialog::onShow(std::any) {
    BaseView::onShow(std::any());
    DataManager& store = DataManager::Instance();
    if (store.GetData<int32_t>(LocalKey::NewDayTask, 0) == 0) {
        // Stored before the event goes out, so a listener that reads the key already finds 1.
        // Later showings then skip this block for as long as the value is kept.
        store.SetData(LocalKey::NewDayTask, 1);
        EventMng::dispatchEvent(EventCode::UpdateRedDot, RedDotType::dayTask);
    }
    // Needed before SetTaskPro, which measures the bar against this total.
    totalFeather = PlayerHelper::GetTasksFeatherNum(UserModel::Ins().dayTaskData().taskIds);
    SetTaskPro();
    FreshGiftBox();
    FreshTaskItems();
    // Position 1 is the top, where the claimable tasks are sorted.
    if (scroll) scroll->setVerticalNormalizedPosition(1.f);
    ReportManager::Ins().check_dailog_ui("check_task");
}

void DayTaskDialog::SetTaskPro() {
    // The width is clamped but the label is not: 150 feathers of 120 show a full bar and
    // "150/120".
    const int32_t feather = UserModel::Ins().dayTaskData().feather;
    if (maskTrans) maskTrans->setSizeDelta({BarWidth(feather, totalFeather), kBarHeight});
    if (proLab) proLab->setText(std::to_string(feather) + "/" + std::to_string(totalFeather));
}

void DayTaskDialog::FreshGiftBox() {
    // State 0 shows the idle box, 1 the animated box with its light, and 2 or more the open box.
    // ClickGiftBox uses this stored value, so this method has to run after each change to the
    // gift.
    _giftState = UserModel::Ins().GetDayTaskGiftState();
    // The "open" and "light" objects are looked up by name beside the box figure. Without
    // boxFigure neither is found, and only _giftState is updated.
    engine::Transform* holder = boxFigure ? boxFigure->transform().parent() : nullptr;
    auto child = [holder](const char* name) {
        engine::Transform* t = holder ? holder->Find(name) : nullptr;
        return t ? t->gameObject() : nullptr;
    };
    engine::GameObject* open = child("open");
    engine::GameObject* light = child("light");
    if (_giftState < 2) {
        if (open) open->SetActive(false);
        if (boxFigure) {
            boxFigure->gameObject()->SetActive(true);
            boxFigure->SetAnimation(0, _giftState == 1 ? "animation" : "idle", true);
        }
    } else {
        if (boxFigure) boxFigure->gameObject()->SetActive(false);
        if (open) open->SetActive(true);
    }
    if (light) light->SetActive(_giftState == 1);
}

void DayTaskDialog::FreshTaskItems() {
    taskItems.clear();
    UserModel& user = UserModel::Ins();
    // A copy, so sorting for display leaves the order in the user's record alone.
    std::vector<int32_t> ids = user.dayTaskData().taskIds;
    SortTasks(ids, [&user](int32_t id) { return user.GetDayTaskState(id); });
    engine::ui::RectTransform* content = scroll ? scroll->content() : nullptr;
    if (!content) return;
    engine::Transform& con = content->transform();
    for (size_t i = 0; i < ids.size(); ++i) {
        engine::GameObject* row = nullptr;
        // Rows already under content are reused by position and only missing ones are made. A row
        // may therefore show a different task after each rebuild.
        if (static_cast<int>(i) < con.childCount())
            row = con.GetChild(static_cast<int>(i))->gameObject();
        else if (itemPreb)
            row = engine::Instantiate(*itemPreb, content->gameObject(), true);
        DayTaskItem* item = row ? row->GetComponent<DayTaskItem>() : nullptr;
        if (!item) continue;
        row->SetActive(true);
        item->setTask(ids[i]);
        // Assigned, not added, so a reused row keeps a single callback. The Ref makes a click
        // harmless once the dialog is gone.
        item->callback = [self = engine::Ref<DayTaskDialog>(this)](DayTaskItem* it) {
            if (self) self->EvtCallBack(it);
        };
        taskItems.emplace_back(item);
    }
    // Going from 6 tasks to 4 hides rows 4 and 5 without destroying them.
    for (int i = static_cast<int>(ids.size()); i < con.childCount(); ++i)
        con.GetChild(i)->gameObject()->SetActive(false);
}

void DayTaskDialog::TaskProgressEvt(const EventStruct& evt) {
    if (!gameObject()->activeInHierarchy()) return;
    int32_t type = 0;
    // any_cast matches the exact type only, so an enum payload and a plain int32_t are tried in
    // turn. The pointer form gives null on a mismatch instead of throwing; any other payload
    // leaves type at 0.
    if (const auto* t = std::any_cast<DayTaskType>(&evt.target))
        type = static_cast<int32_t>(*t);
    else if (const auto* i = std::any_cast<int32_t>(&evt.target))
        type = *i;
    for (auto& item : taskItems) {
        if (!item || !item->conf() || item->conf()->taskType != type) continue;
        // While the state matches what the row last drew, only its numbers can have moved and the
        // row redraws itself. A new state can change the sort order, so the whole list is rebuilt.
        if (UserModel::Ins().GetDayTaskState(item->taskId()) == item->state())
            item->freshState();
        else
            FreshTaskItems();
        // Leaving at once is required after a rebuild: FreshTaskItems clears and refills
        // taskItems, which invalidates this loop's iterators.
        return;
    }
}

void DayTaskDialog::EvtCallBack(DayTaskItem* item) {
    if (!item || !item->conf()) return;
    // A claim the record refuses shows nothing: no pop-up, no feathers.
    if (!UserModel::Ins().receiveDayTask(item->taskId())) {
        item->freshState();
        return;
    }
    // The claim is booked by now; the flight and the rebuild wait for the pop-up's callback.
    // Dialog and row are held by Ref because either may be gone by then.
    GameHelper::ShowAwardDialog(
        std::vector<int32_t>{item->conf()->taskAward},
        [self = engine::Ref<DayTaskDialog>(this), ref = engine::Ref<DayTaskItem>(item)] {
            if (!self) return;
            if (ref)
                self->flyFeatherAni(ref.get(), [self] {
                    if (self) self->GrowBar();
                });
            // Runs after the flight has read its start point and picture from the row, since the
            // rebuild can give that row another task.
            self->FreshTaskItems();
        });
}

void DayTaskDialog::GrowBar() {
    if (!maskTrans) {
        SetTaskPro();
        FreshGiftBox();
        return;
    }
    // Growth starts from the width now on screen. With a total of 100, going from 20 to 30
    // feathers moves it from 100 to 150, passing 125 at t = 0.5.
    const float start = maskTrans->sizeDelta().x;
    const float target = BarWidth(UserModel::Ins().dayTaskData().feather, totalFeather);
    engine::Ref<engine::ui::RectTransform> mask(maskTrans.get());
    auto grow = engine::Tweens::Float(0.f, 1.f, 0.5f, [mask, start, target](float t) {
        if (mask) mask->setSizeDelta({start + (target - start) * t, kBarHeight});
    });
    grow->SetTarget(this);
    // The label and the box change only when the bar has arrived, so the box does not light up
    // ahead of it.
    grow->OnComplete([self = engine::Ref<DayTaskDialog>(this)] {
        if (!self) return;
        self->SetTaskPro();
        self->FreshGiftBox();
    });
}

void DayTaskDialog::flyFeatherAni(DayTaskItem* item, std::function<void()> finishCb) {
    engine::GameObject* from = item && item->ymCon && item->ymCon->transform().childCount() > 0
                                   ? item->ymCon->transform().GetChild(0)->gameObject()
                                   : nullptr;
    engine::Transform* holder = maskTrans ? maskTrans->transform().parent() : nullptr;
    engine::Transform* to = holder ? holder->Find("ym") : nullptr;
    auto* fromRect = from ? from->GetComponent<engine::ui::RectTransform>() : nullptr;
    auto* toRect = to ? to->gameObject()->GetComponent<engine::ui::RectTransform>() : nullptr;
    auto* selfRect = GetComponent<engine::ui::RectTransform>();
    // With either end of the flight missing, the callback still runs at once, so the bar is
    // updated without the animation.
    if (!fromRect || !toRect || !selfRect) {
        if (finishCb) finishCb();
        return;
    }
    // Flights are placed in this dialog's rect: screen points less its lower-left corner.
    const engine::ui::Rect area = selfRect->GetScreenRect();
    const engine::Vec2 origin{area.x, area.y};
    const engine::Vec2 start = fromRect->GetScreenRect().center() - origin;
    const engine::Vec2 end = toRect->GetScreenRect().center() - origin;
    const engine::Vec2 size = fromRect->sizeDelta();
    const auto* look = from->GetComponent<engine::ui::Image>();
    // One counter and one callback are shared by the three flights, because they finish after this
    // method has returned.
    auto landed = std::make_shared<int>(0);
    auto finish = std::make_shared<std::function<void()>>(std::move(finishCb));
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* copy = engine::GameObject::Create("ymFly", gameObject());
        auto* rect = engine::ui::RectTransform::Of(copy);
        // Anchoring to the lower-left corner makes the anchored position count from the same
        // origin as start and end.
        rect->setAnchorMin({0.f, 0.f});
        rect->setAnchorMax({0.f, 0.f});
        rect->setSizeDelta(size);
        rect->setAnchoredPosition(start);
        auto* img = copy->AddComponent<engine::ui::Image>();
        if (look) {
            img->setColor(look->color());
            img->setSprite(look->sprite());
        }
        // The flying pictures must not catch clicks meant for the dialog below them.
        img->setRaycastTarget(false);
        engine::Ref<engine::ui::RectTransform> ref(rect);
        auto seq = engine::Tweens::NewSequence();
        // Delays of 0, 0.2 and 0.4 s before a 0.6 s flight make the copies land at 0.6, 0.8 and
        // 1.0 s.
        seq->AppendInterval(0.2f * static_cast<float>(i));
        seq->Append(engine::Tweens::Float(0.f, 1.f, 0.6f, [ref, start, end](float t) {
                        if (ref) ref->setAnchoredPosition(start + (end - start) * t);
                    })->SetEase(engine::Ease::OutQuad));
        // Joined, not appended, so the copy grows to double size while it flies.
        seq->Join(engine::Tweens::Scale(copy, 2.f, 0.6f)->SetEase(engine::Ease::OutQuad));
        seq->SetTarget(copy);
        seq->OnComplete([copyRef = engine::Ref<engine::GameObject>(copy), landed, finish] {
            if (copyRef) engine::Destroy(copyRef.get());
            // The count rises even if the copy is already gone; the third landing runs the
            // callback, once.
            if (++*landed == 3 && *finish) (*finish)();
        });
    }
}

void DayTaskDialog::ClickGiftBox() {
    if (_giftState == 1) {
        AwardData award = PlayerHelper::GetRandomAwardData();
        // Booked before FreshGiftBox, which reads the state again, so the next click is judged by
        // the state after the claim.
        UserModel::Ins().ReceiveDayTaskGift(award);
        FreshGiftBox();
        GameHelper::ShowAwardDialog(std::vector<AwardData>{award}, nullptr);
        engine::Log::Info("ClickGiftBox===========" + std::to_string(_giftState));
    } else if (_giftState == 0) {
        // A box not yet earned opens the help box instead; at state 2 or more a click does
        // nothing.
        UiFields::Show(helpkuang, true);
    }
}

void DayTaskDialog::ReadFields(const engine::FieldReader& f) {
    BaseView::ReadFields(f);
    maskTrans = UiFields::Comp<engine::ui::RectTransform>(f, "maskTrans");
    boxFigure = UiFields::Comp<engine::SkeletonAnimation>(f, "boxFigure");
    proLab = UiFields::Comp<engine::ui::Text>(f, "proLab");
    scroll = UiFields::Comp<engine::ui::ScrollRect>(f, "scroll");
    itemPreb = UiFields::Tpl(f, "itemPreb", "DayTaskDialog");
    helpkuang = UiFields::Obj(f, "helpkuang");
    UiFields::BindButtons(f, this,
                          {{"ClickGiftBox", [this] { ClickGiftBox(); }},
                           {"CloseUI", [this] { CloseUI(); }},
                           {"CloseHelp", [this] { UiFields::Show(helpkuang, false); }}});
}

VANDRA_REGISTER_COMPONENT(DayTaskDialog, "DayTaskDialog")

}  // namespace game
