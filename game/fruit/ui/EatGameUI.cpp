/*
 * Runs the fruit scene's HUD: it hands itself to EatGamepLogic in Awake, collects the prop
 * buttons, and listens for the stutter and mechanism events until it is destroyed. Start hides the
 * tips and sets up the top of the screen for the current level. The difficulty banner, guide and
 * mechanism tip are loaded on demand by coroutines, which check their references again after the
 * wait because the scene may have gone by then. The remaining methods show, move or fill tips that
 * the template already holds.
 */
#include "game/fruit/ui/EatGameUI.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Json.h"
#include "engine/tasks/DelayedCall.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/RectTransform.h"
#include "game/foundation/common/event/EventCode.h"
#include "game/foundation/common/event/EventMng.h"
#include "game/fruit/logic/EatGamepLogic.h"
#include "game/fruit/board/EatAnimalBase.h"
#ifdef VANDRA_DEBUG_TOOLS
#include "game/fruit/debug/EatGMUI.h"
#endif
#include "game/fruit/ui/EatPropUIItem.h"
#include "game/fruit/ui/EatStuckDeadUI.h"
#include "game/level/data/GameDataMng.h"
#include "game/level/services/LevelHooks.h"
#include "game/levelui/common/HintHand.h"
#include "game/levelui/common/UiFields.h"
#include "game/levelui/common/UiLoad.h"
#include "game/levelui/common/UiSpace.h"
#include "game/levelui/hud/GuideUI.h"
#include "game/levelui/hud/MechanismTip.h"

namespace game {

VANDRA_REGISTER_COMPONENT(EatGameUI, "EatGameUI")

namespace {

const std::string kTpl = "uiPrefab/";

// Accepts a 32-bit or a 64-bit integer as the event's target; any other payload, or none, gives 0.
int32_t IntPayload(const EventStruct& e) {
    if (const auto* v = e.TargetAs<int32_t>()) return *v;
    if (const auto* v = e.TargetAs<int64_t>()) return static_cast<int32_t>(*v);
    return 0;
}

// A free function that holds only the parent reference, so nothing of the HUD is touched once the
// copy arrives.
engine::Task<void> LoadMechanismTip(engine::Ref<engine::GameObject> parent, int32_t kind) {
    auto copy = co_await UiLoad::Copy(kTpl + "MechanismTip", parent);
    if (!copy || !*copy) co_return;
    if (auto* tip = (*copy)->GetComponent<MechanismTip>()) tip->setData(kind);
}

}  // namespace

void EatGameUI::ReadFields(const engine::FieldReader& f) {
    txtLevel = UiFields::Comp<engine::ui::Text>(f, "txtLevel");
    stuckDeadUI = UiFields::Comp<EatStuckDeadUI>(f, "stuckDeadUI");
    propCon = UiFields::Obj(f, "propCon");
    movableTip = UiFields::Obj(f, "movableTip");
    opsTipTrans = UiFields::Obj(f, "opsTipTrans");
#ifdef VANDRA_DEBUG_TOOLS
    gmUI = UiFields::Comp<EatGMUI>(f, "gmUI");
#endif
    UiFields::BindButtons(f, this, {{"OnSetBtn", [this] { OnSetBtn(); }}});
}

void EatGameUI::Awake() {
    EatGamepLogic::Instance().gameUI = this;
#ifdef VANDRA_DEBUG_TOOLS
    // The debug panel exists in debug builds only; it stays hidden.
    if (engine::Transform* gm = transform().Find("gm"); gm && !gmUI) {
        gmUI = gm->gameObject()->AddComponent<EatGMUI>();
        gmUI->Bind();
    }
#endif
    // The list follows the child order of propCon, and ShowStuckDeadUI relies on it by taking
    // index 2 as its target. Children without an EatPropUIItem are skipped and take no index.
    propItems.clear();
    if (engine::GameObject* con = propCon.get())
        for (engine::Transform* child : con->transform().children())
            if (auto* item = child->gameObject()->GetComponent<EatPropUIItem>()) propItems.emplace_back(item);
    Subscribe(true);
}

void EatGameUI::OnDestroy() { Subscribe(false); }

void EatGameUI::Subscribe(bool on) {
    // Repeating the current state does nothing, so each listener is added once and removed once
    // however often this is called.
    if (on == subscribed_) return;
    subscribed_ = on;
    if (on) {
        EventMng::addEventListener(EventCode::ShadowStutterEvt,
                                   EventListenerDelegate(this, &EatGameUI::OnShodowStutterTip));
        EventMng::addEventListener(EventCode::ShowMechanismTip,
                                   EventListenerDelegate(this, &EatGameUI::OnShowMechanismTip));
    } else {
        EventMng::removeEventListener(EventCode::ShadowStutterEvt,
                                      EventListenerDelegate(this, &EatGameUI::OnShodowStutterTip));
        EventMng::removeEventListener(EventCode::ShowMechanismTip,
                                      EventListenerDelegate(this, &EatGameUI::OnShowMechanismTip));
    }
}

void EatGameUI::Start() {
    UiFields::Show(movableTip, false);
    UiFields::Show(opsTipTrans, false);
    if (EatStuckDeadUI* stuck = stuckDeadUI.get()) stuck->gameObject()->SetActive(false);
    SetLevel();
}

void EatGameUI::SetLevel() {
    // The title's parent is switched rather than the text itself, so the frame around it
    // disappears too.
    engine::GameObject* frame = txtLevel ? txtLevel->gameObject()->parentObject() : nullptr;
    if (EatGamepLogic::Instance().eatLevel == EatGamepLogic::kGuideLevel) {
        if (frame) frame->SetActive(true);
        if (txtLevel) txtLevel->setText("新手引导");
        return;
    }
    // Outside the guide level the title gives way to the challenge bar, placed under "top", or
    // under the HUD itself when that child is missing.
    if (frame) frame->SetActive(false);
    engine::Transform* top = transform().Find("top");
    UiLoad::Copy(kTpl + "ChallengeModeUI",
                 engine::Ref<engine::GameObject>(top ? top->gameObject() : gameObject()));
}

// The first call with a nonzero type loads the banner, and later calls replay the loaded one.
// While the load is running, diffLoading_ makes further calls do nothing, so two quick calls still
// give one banner.
void EatGameUI::ShowDifficultyUp(int32_t tipType) {
    if (tipType == 0) return;
    if (engine::SkeletonAnimation* ske = diffSkeGraphic.get()) {
        ske->gameObject()->SetActive(true);
        ske->SetAnimation(0, "animation", false);
    } else if (!diffLoading_) {
        diffLoading_ = true;
        LoadDifficulty(Self(this));
    }
}

engine::Task<void> EatGameUI::LoadDifficulty(Self self) {
    auto copy = co_await UiLoad::Copy(kTpl + "DifficultyUpChallengeTip",
                                      engine::Ref<engine::GameObject>(self ? self->gameObject() : nullptr));
    if (!self) co_return;
    // Cleared before the copy is checked, so a failed load can be tried again by the next
    // ShowDifficultyUp.
    self->diffLoading_ = false;
    if (!copy || !*copy) co_return;
    auto* ske = (*copy)->GetComponentInChildren<engine::SkeletonAnimation>(true);
    if (!ske) co_return;
    self->diffSkeGraphic = ske;
    // The banner hides itself when its animation completes, which is why a replay has to activate
    // it first. The listener is added only here, once per loaded banner, and holds a reference it
    // can test in case the banner is gone.
    ske->AddCompleteListener([ref = engine::Ref<engine::SkeletonAnimation>(ske)](engine::TrackEntry&) {
        if (ref) ref->gameObject()->SetActive(false);
    });
    ske->SetAnimation(0, "animation", false);
}

// The guide points at the goose with index kGuideIndex, so the level's geese must exist before
// this is called; without that goose no guide is loaded.
void EatGameUI::ShowGuideUI() {
    EatAnimalBase* goose = EatGamepLogic::Instance().GetAnimalByIndex(EatGamepLogic::kGuideIndex);
    if (!goose) return;
    LoadGuide(Self(this), engine::Ref<engine::GameObject>(goose->gameObject()));
}

engine::Task<void> EatGameUI::LoadGuide(Self self, engine::Ref<engine::GameObject> goose) {
    auto copy = co_await UiLoad::Copy(kTpl + "GuideUI",
                                      engine::Ref<engine::GameObject>(self ? self->gameObject() : nullptr));
    if (!copy || !*copy || !self) co_return;
    auto* guide = (*copy)->GetComponent<GuideUI>();
    // From here on OnOpsMovableTip keeps the hint hand hidden, since the guide has a finger of its
    // own. A copy without GuideUI leaves this null and the hint hand available.
    self->guideUI = guide;
    if (!guide) co_return;
    guide->SetText("点击鹅鹅吃掉前方的食物");
    if (!guide->finger || !goose) co_return;
    const engine::Transform& t = goose->transform();
    // Aims one forward vector behind the goose's position: a goose at (2, 0, 3) with forward (0,
    // 0, 1) gives the world point (2, 0, 2), which is then converted to canvas coordinates.
    const engine::Vec2 p = UiSpace::WorldToCanvas(t.position() - t.forward());
    guide->finger->transform().setPosition({p.x, p.y, 0.f});
    UiFields::Show(self->opsTipTrans, false);
}

void EatGameUI::OnShowMechanismTip(const EventStruct& e) {
    LoadMechanismTip(engine::Ref<engine::GameObject>(gameObject()), IntPayload(e));
}

void EatGameUI::OnShodowStutterTip(const EventStruct& /*e*/) {
    engine::Transform* found = transform().Find(kShadowTip);
    engine::GameObject* notice = found ? found->gameObject() : nullptr;
    if (notice) notice->SetActive(true);
    // Sent even when the notice is not in the template, so LightShadower updates the light and the
    // monitor either way.
    EventMng::dispatchEvent(EventCode::ShadowSwitchFresh);
    if (!notice) return;
    // A second event may come while the notice is still pulsing; the old tweens are stopped and
    // the scale is put back to 1 so the new pulse starts from its normal size.
    engine::Tweens::KillAll(notice);
    notice->transform().setLocalScale(engine::Vec3(1.f));
    auto pulse = engine::Tweens::NewSequence();
    pulse->Append(engine::Tweens::Scale(notice, 1.08f, 0.8f)->SetEase(engine::Ease::InOutSine))
        ->Append(engine::Tweens::Scale(notice, 1.f, 0.8f)->SetEase(engine::Ease::InOutSine));
    // One pass grows for 0.8 s and shrinks for 0.8 s, 1.6 s in all. Hiding does not depend on the
    // pulse ending: the delayed call below does it after 4 s.
    pulse->SetLoops(3);
    pulse->SetTarget(notice);
    engine::DelayedCall(
        4.f,
        [ref = engine::Ref<engine::GameObject>(notice)] {
            if (ref) ref->SetActive(false);
        },
        true, this);
}

void EatGameUI::OnSetBtn() {
    // The level is paused before the dialog is requested; this class does not resume it.
    GameDataMng::Ins().setIsPause(true);
    LevelHooks::OpenView("ChallengeSetDialog", 2, false);
}

void EatGameUI::OnOpsMovableTip(EatAnimalBase* animal) {
    // A null animal is the caller's way to take the hint away.
    if (!animal || guideUI) {
        UiFields::Show(opsTipTrans, false);
        return;
    }
    if (!opsTipTrans) return;
    opsTipTrans->SetActive(true);
    HintHand::PointAt(opsTipTrans.get(), UiSpace::WorldToCanvas(animal->transform().position()));
}

void EatGameUI::ShowMovableTip(bool isShow, EatPropType propType) {
    UiFields::Show(movableTip, isShow);
    // The tip and the prop buttons replace each other, so no other prop can be picked from the HUD
    // while the tip asks for a choice.
    UiFields::Show(propCon, !isShow);
    // The message is the tip's second child, so fewer than two children means there is no text to
    // set.
    if (!isShow || !movableTip || movableTip->transform().childCount() < 2) return;
    auto* text = movableTip->transform().GetChild(1)->gameObject()->GetComponent<engine::ui::Text>();
    if (!text) return;
    switch (propType) {
        case EatPropType::Eliminate:
            text->setText("选择1种水果直接消除");
            break;
        case EatPropType::Remove:
            // With fruitMoveNum at 3 the text reads "选择3只鹅鹅挪走".
            text->setText(engine::FormatText("选择{0}只鹅鹅挪走",
                                             {std::to_string(EatGamepLogic::Instance().fruitMoveNum)}));
            break;
        default:
            text->setText("");
            break;
    }
}

void EatGameUI::ShowStuckDeadUI(bool isShow) {
    EatStuckDeadUI* stuck = stuckDeadUI.get();
    if (!stuck) return;
    engine::GameObject* tip = stuck->gameObject();
    if (!isShow) {
        tip->SetActive(false);
        return;
    }
    // A tip that is already active stays where it is; the target is the third prop button, so a
    // HUD with fewer has nothing to point at.
    if (tip->activeSelf() || propItems.size() < 3 || !propItems[2]) return;
    engine::GameObject* target = propItems[2]->gameObject();
    // Brings the button's layout up to date before its position is read below.
    if (auto* rect = target->GetComponent<engine::ui::RectTransform>()) rect->ForceUpdate();
    engine::Transform* parent = tip->transform().parent();
    // The button may sit under another parent, so its world position is converted to the space of
    // the tip's parent, then raised by 30: a local y of -500 becomes -470.
    engine::Vec3 local = parent ? parent->InverseTransformPoint(target->transform().position())
                                : target->transform().position();
    local.y += 30.f;
    stuck->SetFingerPosition(local);
}

void EatGameUI::UpdatePropUI() {
    for (const auto& item : propItems)
        if (EatPropUIItem* i = item.get()) i->Init();
}

void EatGameUI::DumpFields(engine::Json& out) const {
    out["propItems"] = static_cast<int32_t>(propItems.size());
    out["guide"] = guideUI != nullptr;
}

}  // namespace game
