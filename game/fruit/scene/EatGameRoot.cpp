/*
 * Builds a fruit level and brings it on screen. Awake resets the rule engine, which sets the level
 * number, and Start hides the level node and begins loading. The loader takes pieces from the pool
 * one after another, places them by the shared grid and registers them with the rule engine. Only
 * then is the node scaled and shown, the camera dropped in, a guide or mechanism dialog scheduled
 * and the loading screen hidden. A level without usable config goes back to the home scene
 * instead.
 */
#include "game/fruit/scene/EatGameRoot.h"

#include <glm/trigonometric.hpp>

#include "engine/camera/Camera.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/tasks/DelayedCall.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/layout/RectTransform.h"
#include "game/challenge/model/ChallengeModel.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/foundation/sound/SoundManager.h"
#include "game/foundation/view/ResourceManager.h"
#include "game/foundation/view/UIManager.h"
#include "game/fruit/logic/EatGamepLogic.h"
#include "game/fruit/board/EatAnimalBase.h"
#include "game/fruit/board/EatFruitObj.h"
#include "game/fruit/scene/EatGamePool.h"
#include "game/fruit/scene/LightShadower.h"
#include "game/fruit/ui/EatGameUI.h"
#include "game/level/services/LevelHooks.h"
#include "game/levelplay/camera/CameraController.h"

namespace game {

VANDRA_REGISTER_COMPONENT(EatGameRoot, "EatGameRoot")

using engine::Log;

// An absent object field keeps its present value, while the colour list is emptied each time and
// refilled only from an array.
void EatGameRoot::ReadFields(const engine::FieldReader& f) {
    if (f.Has("levelNode")) levelNode = f.Object("levelNode");
    if (f.Has("maskPlane")) maskPlane = f.Object("maskPlane");
    if (f.Has("lightShadower")) {
        engine::GameObject* o = f.Object("lightShadower");
        lightShadower = o ? o->GetComponent<LightShadower>() : nullptr;
    }
    animalMaterials.clear();
    if (f.Has("animalMaterials") && f.json().at("animalMaterials").is_array())
        for (const auto& c : f.json().at("animalMaterials"))
            animalMaterials.push_back(engine::JsonToColor(c, engine::Vec4(1.f)));
}

// Colours count from 1: colour 3 reads entry 2, and 0 or a colour past the end gives no value.
std::optional<engine::Vec4> EatGameRoot::GetAnimalMaterial(int32_t color) const {
    if (color < 1 || static_cast<size_t>(color) > animalMaterials.size()) return std::nullopt;
    return animalMaterials[static_cast<size_t>(color - 1)];
}

bool EatGameRoot::IsBodyPart(const std::string& name) {
    return name == "body" || name == "tail" || name == "neck" || name == "head";
}

// The tag is both the pool key and the template's file name. Fruit has a template for each colour,
// so type 1 with colour 3 is fruit3, while geese share one per type whatever their colour. An
// empty tag marks an unknown type.
std::string EatGameRoot::PieceTag(int32_t objType, int32_t color) {
    switch (objType) {
        case 1:
            return "fruit" + std::to_string(color);
        case 2:
            return "normalSheep";
        case 3:
            return "timeSheep";
        case 4:
            return "bombSheep";
        default:
            return "";
    }
}

void EatGameRoot::Awake() {
    EatGamepLogic& logic = EatGamepLogic::Instance();
    logic.gameRoot = this;
    // Init comes before Start's loading, which reads eatLevel and adds to the lists that Init
    // empties.
    logic.Init();
    Log::Info(engine::FormatText("EatGameRoot Awake: {0}", {std::to_string(logic.eatLevel)}));
}

void EatGameRoot::Start() {
    if (SoundManager* sound = SoundManager::Ins()) sound->PlayMusic("farmbgm", 1.f);
    // Hidden while pieces arrive one by one; ShowLevelNode shows it again when the level is
    // complete.
    if (engine::GameObject* node = levelNode.get()) node->SetActive(false);
    InitLevel();
}

void EatGameRoot::Update() { EatGamepLogic::Instance().CheckMovableTip(); }

void EatGameRoot::ShowMaskPlane(bool show) {
    if (engine::GameObject* mask = maskPlane.get()) mask->SetActive(show);
}

void EatGameRoot::InitLevel() {
    LoadLevelBg(kScenery);
    LoadSceneObjs();
}

namespace {

// Arguments are taken by value because the coroutine outlives the call that starts it. The result
// is checked twice: the wait may yield nothing, or a Ref whose object is gone.
engine::Task<void> PlaceScenery(engine::Ref<engine::GameObject> bg, std::string target) {
    PoolManager* pool = PoolManager::Instance();
    if (!pool || !bg) co_return;
    auto taking =
        pool->CheckPool(&bg->transform(), target, "3dScene/" + target + ResourceManager::kTemplateExt);
    auto taken = co_await taking;
    if (taken && taken->get()) (*taken)->setName(target);
}

}  // namespace

void EatGameRoot::LoadLevelBg(const std::string& target) {
    engine::Transform* bg = transform().Find("bg");
    if (!bg) return;
    PlaceScenery(engine::Ref<engine::GameObject>(bg->gameObject()), target);
}

void EatGameRoot::LoadSceneObjs() { LoadSceneObjsAsync(engine::Ref<EatGameRoot>(this)); }

// Takes down the loading screen itself, because AfterBuild, which normally does so, is not reached
// on this path.
void EatGameRoot::FailLevel(int32_t level, const std::string& why) {
    Log::Error(engine::FormatText("吃水果关卡无法开始: 关卡 {0}, {1}", {std::to_string(level), why}));
    if (UIManager* ui = UIManager::Instance()) ui->HideLoading();
    LevelHooks::LoadScene("Home");
}

// Static with a Ref to the root, so that leaving the scene in the middle of a load ends the loop
// instead of using a destroyed root. Each piece is awaited before the next is requested, so the
// rule engine's lists follow the layout's order.
engine::Task<void> EatGameRoot::LoadSceneObjsAsync(engine::Ref<EatGameRoot> self) {
    EatGamepLogic& logic = EatGamepLogic::Instance();
    const int32_t level = logic.eatLevel;
    ConfigSheeplevel::Row row = ConfigManager::Ins().GetSheepLevelConfigById(level);
    if (!row) {
        self->FailLevel(level, "sheeplevel 没有这一关");
        co_return;
    }
    if (EatGameUI* ui = logic.gameUI.get()) ui->ShowDifficultyUp(row->upTips);
    ConfigSheepLevelMap::Row layout = ConfigManager::Ins().GetSheepLevelMapById(row->invokeId);
    if (!layout) {
        Log::Error("ConfigSheepLevelMap levelData is null");
        self->FailLevel(level, "布局 " + std::to_string(row->invokeId) + " 缺失");
        co_return;
    }
    if (layout->objs.empty()) {
        self->FailLevel(level, "布局 " + std::to_string(row->invokeId) + " 没有 objs");
        co_return;
    }
    for (const EatSheepObjData& entry : layout->objs) {
        const std::string tag = PieceTag(entry.objType, entry.color);
        const bool colourOk = entry.color >= 1 && entry.color <= 7;
        // 900 is the 30 by 30 grid, so valid indices run from 0 to 899. A bad entry is logged and
        // skipped, and the rest of the level is still built.
        if (tag.empty() || !colourOk || entry.index < 0 || entry.index >= 900) {
            Log::Error(engine::FormatText("吃水果布局 {0}: 无效的棋子 {1}",
                                          {std::to_string(row->invokeId), std::to_string(entry.index)}));
            continue;
        }
        // Fetched again for every piece, as the scene may have gone during the previous wait.
        EatGamePool* pool = EatGamePool::Instance();
        engine::GameObject* node = self ? self->levelNode.get() : nullptr;
        if (!pool || !node) co_return;
        auto taking =
            pool->CheckPool(&node->transform(), tag, kPieceFolder + tag + ResourceManager::kTemplateExt);
        auto taken = co_await taking;
        if (!self) co_return;
        engine::GameObject* obj = taken ? taken->get() : nullptr;
        if (!obj) continue;
        const auto [cx, cz] = logic.eatGrid.GetCellPosition(entry.index);
        // Replaces the tag name that a new copy gets from the pool with the piece's cell index.
        obj->setName(std::to_string(entry.index));
        if (entry.objType == 1) {
            obj->transform().setLocalPosition({cx, 0.5f, cz});
            auto* fruit = obj->GetComponent<EatFruitObj>();
            if (!fruit) continue;
            // The piece is placed and filled with its data before the rule engine gets to know it.
            // The same order holds for geese below.
            fruit->InitData(entry);
            logic.AddFruit(fruit);
        } else {
            obj->transform().setLocalPosition({cx, 0.f, cz});
            obj->transform().setLocalEulerAngles({0.f, entry.eulerAngles, 0.f});
            auto* goose = obj->GetComponent<EatAnimalBase>();
            if (!goose) continue;
            goose->InitData(entry);
            logic.AddAnimal(goose);
        }
    }
    // Must follow the loop: it runs InitAddition on the geese registered so far and makes the node
    // visible.
    self->ShowLevelNode(*row);
    self->AfterBuild(level);
}

// The delayed calls capture a Ref, nothing or a plain number rather than this, so their bodies do
// not reach into a destroyed root.
void EatGameRoot::AfterBuild(int32_t level) {
    engine::DelayedCall(
        0.01f,
        [shadow = lightShadower] {
            if (LightShadower* s = shadow.get()) {
                s->CheckEnableMonitor();
                s->CheckOpenShadow();
            }
        },
        true, this);
    CameraAct();
    // The guide level takes precedence: a new mechanism set for that level would not be announced.
    // On other levels a value of 0 or less opens no dialog.
    if (level == EatGamepLogic::kGuideLevel) {
        engine::DelayedCall(
            kGuideDelay,
            [] {
                if (EatGameUI* ui = EatGamepLogic::Instance().gameUI.get()) ui->ShowGuideUI();
            },
            true, this);
    } else if (const int32_t m = ChallengeModel::Ins().GetSheepNewMechanism(level); m > 0) {
        // The any holds an int32_t, and the receiver has to cast to exactly that type.
        engine::DelayedCall(
            kMechanismDelay, [m] { LevelHooks::OpenView("MechanismDialog", 2, false, std::any(m)); }, true,
            this);
    }
    if (UIManager* ui = UIManager::Instance()) ui->HideLoading();
    built_ = true;
    Log::Info("LoadSceneObjs");
}

// Ratio of the design height to the canvas height: a canvas twice as high gives 0.5. ForceUpdate
// comes first so that the height is current, and a missing UI or a zero height falls back to 1.
float EatGameRoot::CanvasScale() const {
    EatGameUI* ui = EatGamepLogic::Instance().gameUI.get();
    auto* rt = ui ? ui->GetComponent<engine::ui::RectTransform>() : nullptr;
    if (!rt) return 1.f;
    rt->ForceUpdate();
    const float h = rt->rect().height;
    return h > 0.f ? kDesignHeight / h : 1.f;
}

void EatGameRoot::ShowLevelNode(const ConfigSheeplevel& lvCfg) {
    engine::GameObject* node = levelNode.get();
    if (!node) return;
    // Turns relative to the node's present rotation, so a second call on the same node would add
    // another 45 degrees.
    if (lvCfg.isRotate == 1) node->transform().Rotate({0.f, -45.f, 0.f});
    const float s = CanvasScale();
    node->transform().setLocalScale({s * lvCfg.lvProp, 1.f, s * lvCfg.lvProp});
    node->SetActive(true);
    if (engine::Transform* bg = transform().Find("bg")) bg->setLocalScale({s, 1.f, s});
    // Runs after the node has its final rotation and scale and is active.
    for (EatAnimalBase* goose : EatGamepLogic::Instance().Animals()) goose->InitAddition();
}

void EatGameRoot::CameraAct() {
    engine::Camera* cam = CameraController::MainCamera();
    if (!cam) return;
    engine::GameObject* obj = cam->gameObject();
    // The resting position is read before the camera is moved, since it is the target of the
    // tween. The camera jumps to the drop height above the same x and z and eases back, and
    // AnimEnd is called only when it arrives.
    const engine::Vec3 p = obj->transform().position();
    obj->transform().setPosition({p.x, kCameraDropHeight, p.z});
    engine::Tweens::Move(obj, p, kCameraDropTime)->SetEase(engine::Ease::OutQuad)->OnComplete([] {
        if (CameraController* c = CameraController::Ins()) c->AnimEnd();
    });
}

}  // namespace game
