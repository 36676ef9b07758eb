/*
 * Turns level events into changes on the level screen. Awake fixes the mode and subscribes the
 * handlers, and Start loads the widgets in coroutines, so events can arrive before their widget
 * exists; the combo and stuck handlers then return without effect. Each loader is static and holds
 * the screen through a Ref, since the screen may be destroyed while a template loads. Tips for
 * difficulty, guide and mechanism are loaded only when their event comes. OnDestroy removes the
 * subscriptions.
 */
#include "game/levelui/hud/GameScene.h"

#include <charconv>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/AssetManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/tasks/DelayedCall.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/RectTransform.h"
#include "game/foundation/common/event/EventCode.h"
#include "game/foundation/common/event/EventMng.h"
#include "game/foundation/common/storage/DataManager.h"
#include "game/foundation/common/storage/LocalKey.h"
#include "game/foundation/helper/GameHelper.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/foundation/sound/SoundManager.h"
#include "game/foundation/view/ResourceManager.h"
#include "game/foundation/view/UIManager.h"
#include "game/level/data/GameDataMng.h"
#include "game/challenge/model/ChallengeModel.h"
#include "game/levelui/common/HintHand.h"
#include "game/levelui/common/UiFields.h"
#include "game/levelui/common/UiLoad.h"
#include "game/levelui/common/UiSpace.h"
#include "game/levelui/hud/ComboUI.h"
#include "game/levelui/hud/DeadTipUI.h"
#include "game/levelui/hud/GuideUI.h"
#include "game/levelui/hud/MechanismTip.h"
#include "game/player/model/UserModel.h"
#include "game/player/report/ReportManager.h"

namespace game {
namespace {

bool Flag(const EventStruct& e) { return e.TargetOr(false); }

// Accepts either integer width, as the payload is matched by exact type. Anything else reads as 0,
// which OnPlayDifficultyUp ignores and MechanismTip treats as an unknown kind.
int32_t IntPayload(const EventStruct& e) {
    if (const auto* v = e.TargetAs<int32_t>()) return *v;
    if (const auto* v = e.TargetAs<int64_t>()) return static_cast<int32_t>(*v);
    return 0;
}

// A whole number and nothing else.
std::optional<int32_t> WholeNumber(const std::string& text) {
    int32_t v = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, v);
    // Parsing stops at the first character that does not fit, so "12a" leaves ptr short of the end
    // and is refused. A value too large for int32_t sets ec. "-5" passes, while "+5" and " 5" do
    // not.
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return v;
}

const std::string kTpl = "uiPrefab/";

}  // namespace

void GameScene::Awake() {
    // Read before subscribing, because the handlers and loaders choose texts, animations and
    // templates by it.
    isNormalMode = GameDataMng::Ins().playMode() == PlayMode::Normal;
    Subscribe(true);
}

void GameScene::OnDestroy() { Subscribe(false); }

void GameScene::Subscribe(bool on) {
    using Handler = void (GameScene::*)(const EventStruct&);
    // One table serves both directions, so a handler added here is also removed in OnDestroy.
    // Removal builds a new delegate from the same object and method, so the pair must be the same
    // both times.
    const std::pair<const char*, Handler> table[] = {
        {EventCode::UseProp, &GameScene::OnUseProp},
        {EventCode::MovableTip, &GameScene::OnMovableTip},
        {EventCode::DeadTip, &GameScene::OnDeadTip},
        {EventCode::PlayCombo, &GameScene::OnPlayCombo},
        {EventCode::PlayDifficultyUp, &GameScene::OnPlayDifficultyUp},
        {EventCode::CheckGuide, &GameScene::OnCheckGuide},
        {EventCode::ShowMechanismTip, &GameScene::OnShowMechanismTip},
        {EventCode::OpsMovableTip, &GameScene::OnOpsMovableTip},
        {EventCode::ShadowStutterEvt, &GameScene::OnShadowStutter},
        {EventCode::LastMoveEvent, &GameScene::OnLastMove},
    };
    for (const auto& [name, handler] : table) {
        if (on)
            EventMng::addEventListener(name, EventListenerDelegate(this, handler));
        else
            EventMng::removeEventListener(name, EventListenerDelegate(this, handler));
    }
}

// The three loads are started without being awaited, so Start returns before the widgets are
// necessarily there and their order of arrival is not fixed.
void GameScene::Start() {
    if (auto* sound = SoundManager::Ins()) sound->PlayMusic(isNormalMode ? "bjm" : "farmbgm", 1.f);
    engine::AssetManager::UnloadUnusedAssets();
    if (auto* ui = UIManager::Instance()) ui->HideLoading();
    Self self(this);
    LoadCombo(self);
    LoadDeadTip(self);
    LoadTopBar(self);
    if (auto* pool = PoolManager::Instance())
        pool->PrewarmPoolAsync(PoolManager::Tag_WinRankItem, 10,
                               kTpl + PoolManager::Tag_WinRankItem + ResourceManager::kTemplateExt);
    UiFields::Show(gmObj, false);
}

// The copy stays inactive until OnPlayCombo calls Play, which activates it.
engine::Task<void> GameScene::LoadCombo(Self self) {
    auto copy = co_await UiLoad::Copy(kTpl + "ComboUI", engine::Ref<engine::GameObject>(self ? self->gameObject() : nullptr));
    // The screen is tested again after the wait, since it may have been destroyed meanwhile.
    if (!copy || !*copy || !self) co_return;
    (*copy)->SetActive(false);
    self->comboUI = (*copy)->GetComponent<ComboUI>();
}

// Kept inactive like the combo counter; OnDeadTip relies on that, as it takes an active widget to
// mean the warning is already up.
engine::Task<void> GameScene::LoadDeadTip(Self self) {
    auto copy = co_await UiLoad::Copy(kTpl + "DeadTipUI", engine::Ref<engine::GameObject>(self ? self->gameObject() : nullptr));
    if (!copy || !*copy || !self) co_return;
    (*copy)->SetActive(false);
    self->deadTipUI = (*copy)->GetComponent<DeadTipUI>();
}

engine::Task<void> GameScene::LoadTopBar(Self self) {
    if (!self) co_return;
    // Copied before the first wait, so the choice of template does not depend on the screen still
    // existing.
    const bool normal = self->isNormalMode;
    engine::Ref<engine::GameObject> parent = self->topTrans ? self->topTrans : engine::Ref<engine::GameObject>(self->gameObject());
    co_await UiLoad::Copy(kTpl + (normal ? "NormalModeUI" : "ChallengeModeUI"), parent);
    if (!self || normal) co_return;
    // The zoom hint belongs to challenge mode alone and is loaded while the stored value is 0,
    // which is also the default when nothing has been stored. This method does not change that
    // value.
    if (DataManager::Instance().GetData<int>(LocalKey::ChallengeZoomGuide, 0) == 0)
        co_await UiLoad::Copy(kTpl + "ZoomGuideUI", engine::Ref<engine::GameObject>(self->gameObject()));
}

void GameScene::OnUseProp(const EventStruct& e) { UiFields::Show(btns, Flag(e)); }

// The payload switches the tip on or off, and the text is only rebuilt when switching on. The
// counts start at 0, so one is added for display: with none chosen yet the player is asked for
// number 1.
void GameScene::OnMovableTip(const EventStruct& e) {
    const bool on = Flag(e);
    UiFields::Show(movableTip, on);
    if (!on || !txtMovableTip) return;
    const GameDataMng& level = GameDataMng::Ins();
    switch (level.CurPropType()) {
        case PropType::TurnOut:
            txtMovableTip->setText(
                engine::FormatText("请选择第{0}只鹅鹅翻转朝向", {std::to_string(level.TurnOurProbCount() + 1)}));
            break;
        case PropType::Remove:
            txtMovableTip->setText(
                engine::FormatText("请选择第{0}只要移除的鹅鹅", {std::to_string(level.RemovePropCount() + 1)}));
            break;
        default:
            txtMovableTip->setText("");
    }
}

void GameScene::OnDeadTip(const EventStruct& e) {
    if (!deadTipUI) return;
    engine::GameObject* tip = deadTipUI->gameObject();
    if (!Flag(e)) {
        tip->SetActive(false);
        return;
    }
    // A repeated event while the warning is up must stop here, or one stuck spell would be counted
    // and reported more than once.
    if (tip->activeSelf()) return;
    // Aims at the second child of btns, falling back to btns itself when it has fewer than two
    // children, and to the world origin without btns.
    engine::Vec3 world = btns ? btns->transform().position() : engine::Vec3(0.f);
    if (btns && btns->transform().childCount() > 1) {
        engine::GameObject* target = btns->transform().GetChild(1)->gameObject();
        // The rect is updated before its position is read, as the reading is used once and not
        // corrected later.
        if (auto* rect = target->GetComponent<engine::ui::RectTransform>()) rect->ForceUpdate();
        world = target->transform().position();
    }
    engine::Transform* parent = tip->transform().parent();
    // SetFingerPosition takes a local point, so the world position is converted into the space of
    // the widget's parent. The 30 added below is therefore in local units.
    engine::Vec3 local = parent ? parent->InverseTransformPoint(world) : world;
    local.y += 30.f;
    deadTipUI->SetFingerPosition(local);
    GameDataMng::Ins().addPlayReport("stuck_count", 1);
    ReportManager::Ins().level_stuck();
}

// Counts of 1 and 2 neither show nor hide the counter: a bar still draining from an earlier combo
// is left to run out. Only 0 or less hides it at once.
void GameScene::OnPlayCombo(const EventStruct&) {
    if (!comboUI) return;
    const int32_t count = GameDataMng::Ins().ComboCount();
    if (count <= 0)
        comboUI->gameObject()->SetActive(false);
    else if (count >= 3)
        comboUI->Play(count);
}

void GameScene::OnPlayDifficultyUp(const EventStruct& e) {
    const int32_t v = IntPayload(e);
    if (v == 0) return;
    // In normal mode the value itself names the animation, so 2 plays "2"; challenge mode has a
    // single one. The name is kept in a member so that an event arriving during the load replaces
    // it, and the load then plays the latest.
    diffAnimation_ = isNormalMode ? std::to_string(v) : "animation";
    if (diffSkeGraphic) {
        diffSkeGraphic->gameObject()->SetActive(true);
        PlayDifficulty();
    } else if (!diffLoading_) {
        // Guards against a second copy of the tip when events come faster than the template loads.
        diffLoading_ = true;
        LoadDifficultyTip(Self(this));
    }
}

engine::Task<void> GameScene::LoadDifficultyTip(Self self) {
    const std::string name = self->isNormalMode ? "DifficultyUpTip" : "DifficultyUpChallengeTip";
    auto copy = co_await UiLoad::Copy(kTpl + name, engine::Ref<engine::GameObject>(self->gameObject()));
    if (!self) co_return;
    // Cleared before the copy is checked, so after a failed load the next event can try again.
    self->diffLoading_ = false;
    if (!copy || !*copy) co_return;
    auto* ske = (*copy)->GetComponentInChildren<engine::SkeletonAnimation>(true);
    if (!ske) co_return;
    self->diffSkeGraphic = ske;
    // The tip is hidden and not destroyed when its animation completes, so later events reuse the
    // same skeleton by activating it again.
    ske->AddCompleteListener([ref = engine::Ref<engine::SkeletonAnimation>(ske)](engine::TrackEntry&) {
        if (ref) ref->gameObject()->SetActive(false);
    });
    self->PlayDifficulty();
}

void GameScene::PlayDifficulty() {
    if (diffSkeGraphic) diffSkeGraphic->SetAnimation(0, diffAnimation_, false);
}

// Without a guide goose in the level no guide is loaded.
void GameScene::OnCheckGuide(const EventStruct&) {
    engine::GameObject* goose = GameDataMng::Ins().GetGuideMovable();
    if (!goose) return;
    LoadGuide(Self(this), engine::Ref<engine::GameObject>(goose));
}

engine::Task<void> GameScene::LoadGuide(Self self, engine::Ref<engine::GameObject> goose) {
    auto copy = co_await UiLoad::Copy(kTpl + "GuideUI", engine::Ref<engine::GameObject>(self->gameObject()));
    if (!copy || !*copy || !self) co_return;
    auto* guide = (*copy)->GetComponent<GuideUI>();
    // Stored before the finger is checked, because OnOpsMovableTip holds its own hint back while a
    // guide is present.
    self->guideUI = guide;
    // The goose may have left the level during the load, hence its own Ref; the guide then stays
    // up with its finger unplaced.
    if (!guide || !guide->finger || !goose) co_return;
    HintHand::PointAt(guide->finger.get(), UiSpace::WorldToCanvas(goose->transform().position()));
}

void GameScene::OnShowMechanismTip(const EventStruct& e) { LoadMechanismTip(Self(this), IntPayload(e)); }

// No reference to the tip is kept: setData starts its whole run, at the end of which it destroys
// itself.
engine::Task<void> GameScene::LoadMechanismTip(Self self, int32_t kind) {
    auto copy = co_await UiLoad::Copy(kTpl + "MechanismTip", engine::Ref<engine::GameObject>(self->gameObject()));
    if (!copy || !*copy) co_return;
    if (auto* tip = (*copy)->GetComponent<MechanismTip>()) tip->setData(kind);
}

void GameScene::OnOpsMovableTip(const EventStruct& e) {
    const auto* pos = e.TargetAs<engine::Vec3>();
    // A payload that is not a position serves as the request to hide the hint. An open guide also
    // hides it, so two fingers do not point at once.
    if (!pos || guideUI) {
        UiFields::Show(opsTipTrans, false);
        return;
    }
    if (!opsTipTrans) return;
    opsTipTrans->SetActive(true);
    HintHand::PointAt(opsTipTrans.get(), UiSpace::WorldToCanvas(*pos));
}

void GameScene::OnShadowStutter(const EventStruct&) {
    engine::Transform* found = transform().Find(kShadowTip);
    engine::GameObject* notice = found ? found->gameObject() : nullptr;
    if (notice) notice->SetActive(true);
    // Sent even when the notice is not found, so listeners hear of the stutter either way.
    EventMng::dispatchEvent(EventCode::ShadowSwitchFresh);
    if (!notice) return;
    // A repeated event can land in the middle of a pulse. The old tweens are ended first, or they
    // would go on changing the scale that is reset to 1 below.
    engine::Tweens::KillAll(notice);
    notice->transform().setLocalScale(engine::Vec3(1.f));
    auto pulse = engine::Tweens::NewSequence();
    // One pulse grows for 0.8 s and shrinks for 0.8 s, 1.6 s in total.
    pulse->Append(engine::Tweens::Scale(notice, 1.08f, 0.8f)->SetEase(engine::Ease::InOutSine))
        ->Append(engine::Tweens::Scale(notice, 1.f, 0.8f)->SetEase(engine::Ease::InOutSine));
    pulse->SetLoops(3);
    engine::DelayedCall(4.f, [ref = engine::Ref<engine::GameObject>(notice)] {
        if (ref) ref->SetActive(false);
    }, true, notice);
}

void GameScene::OnLastMove(const EventStruct&) {
    // The fade is part of the win ending and is skipped unless winEndAni is set.
    if (!GameHelper::winEndAni) return;
    engine::GameObject* mask = engine::GameObject::Find("Canvas/mask");
    auto* image = mask ? mask->GetComponent<engine::ui::Image>() : nullptr;
    if (!image) return;
    engine::Vec4 c = image->color();
    // Starts from fully transparent whatever alpha the mask had, then fades to opaque in one
    // second with the colour kept.
    image->setColor({c.r, c.g, c.b, 0.f});
    engine::Tweens::To([image] { return image->color().a; },
                       [image](const float& a) {
                           // The colour is read again at each step, so only alpha is overwritten.
                           engine::Vec4 col = image->color();
                           image->setColor({col.r, col.g, col.b, a});
                       },
                       1.f, 1.f)
        ->SetEase(engine::Ease::Linear)
        ->SetTarget(image);
}

void GameScene::ClickPause() {
    // The pause is set before the dialog opens and nothing in this class lifts it.
    GameDataMng::Ins().setIsPause(true);
    if (auto* ui = UIManager::Instance()) ui->OpenView(isNormalMode ? "SetDialog" : "ChallengeSetDialog", 2);
}

// Works only while gmObj is shown, and Start hides it. Empty input wins the level, a whole number
// jumps to that level or challenge group, and other text does nothing.
void GameScene::ClickGmLevel() {
    if (!UiFields::Shown(gmObj)) return;
    const std::string input = txtGmLevelInput ? txtGmLevelInput->text() : std::string();
    if (input.empty()) {
        GameDataMng::Ins().GameWin();
        return;
    }
    auto value = WholeNumber(input);
    if (!value) return;
    UserModel& user = UserModel::Ins();
    if (isNormalMode) {
        user.setLevel(*value);
        GameDataMng::Ins().clearPlayReport();
        // The award level trails the level by one but never drops below 0: level 5 gives 4, levels
        // 1 and 0 give 0. All user data is set before the scene loads again.
        user.setAwardLevel(*value - 1 > 0 ? *value - 1 : 0);
        ResourceManager::LoadScene("Game");
    } else {
        // The group has to be in place before the reset that follows.
        if (auto* day = user.challengeDayData()) day->levelGroup = *value;
        ChallengeModel::Ins().ResetChallenge();
    }
}

void GameScene::ReadFields(const engine::FieldReader& f) {
    btns = UiFields::Obj(f, "btns");
    movableTip = UiFields::Obj(f, "movableTip");
    txtMovableTip = UiFields::Comp<engine::ui::Text>(f, "txtMovableTip");
    txtGmLevelInput = UiFields::Comp<engine::ui::InputField>(f, "txtGmLevelInput");
    opsTipTrans = UiFields::Obj(f, "opsTipTrans");
    gmObj = UiFields::Obj(f, "gmObj");
    topTrans = UiFields::Obj(f, "topTrans");
    UiFields::BindButtons(f, this, {{"ClickPause", [this] { ClickPause(); }}, {"ClickGmLevel", [this] { ClickGmLevel(); }}});
}

// Reports which widgets are present at the moment, which tells a load still under way or failed
// from a finished one.
void GameScene::DumpFields(engine::Json& out) const {
    out["isNormalMode"] = isNormalMode;
    out["comboLoaded"] = static_cast<bool>(comboUI);
    out["deadTipLoaded"] = static_cast<bool>(deadTipUI);
    out["guide"] = static_cast<bool>(guideUI);
}

VANDRA_REGISTER_COMPONENT(GameScene, "GameScene")

}  // namespace game
