/*
 * Builds a level on the board node and reacts to what happens in it. Start picks the mode;
 * InitLevel or InitChallengeLv resolves the configuration rows, starts the game data and passes
 * both rows to InitMovables. That creates the geese asynchronously or at once and continues in
 * EnterSequence through a callback. Failing, reviving and moving on to the next challenge level
 * arrive as events, which Subscribe connects in Awake and disconnects in OnDestroy. The game data
 * holds the pause flag and the game state that these handlers share.
 */
#include "game/levelplay/flow/GameController.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/components/Light.h"
#include "engine/ui/layout/Canvas.h"
#include "engine/ui/layout/RectTransform.h"
#include "game/challenge/model/ChallengeModel.h"
#ifdef VANDRA_DEBUG_TOOLS
#include "game/challenge/debug/GMMgr.h"
#endif
#include "game/foundation/common/event/EventCode.h"
#include "game/foundation/common/event/EventMng.h"
#include "game/foundation/common/util/ConstantFun.h"
#include "game/foundation/config/ConfigHardLevelMap.h"
#include "game/foundation/config/ConfigHardlevel.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/foundation/view/ResourceManager.h"
#include "game/foundation/view/UIManager.h"
#include "game/level/data/GameDataMng.h"
#include "game/level/grid/GridData.h"
#include "game/level/movable/MovableBase.h"
#include "game/level/movable/MovableType.h"
#include "game/level/services/LevelHooks.h"
#include "game/levelplay/camera/CameraController.h"
#include "game/levelplay/props/PropUseHandler.h"
#include "game/player/model/UserModel.h"
#include "game/player/report/ReportManager.h"

namespace game {

VANDRA_REGISTER_COMPONENT(GameController, "GameController")

engine::Ref<GameController> GameController::_instance;

using engine::Log;

GameController* GameController::Ins() {
    // The cached instance is used first; the search serves callers that come before Awake has set
    // it, and its result is cached.
    if (GameController* c = _instance.get()) return c;
    if (auto* found = engine::World::Get().FindObjectOfType<GameController>(true)) _instance = found;
    return _instance.get();
}

void GameController::ReadFields(const engine::FieldReader& f) {
    // A field missing from the template leaves its member as it was; for levelNode, Start then
    // looks for a child named "level".
    if (f.Has("objPlane")) objPlane = f.Object("objPlane");
    if (f.Has("tmpPlane")) tmpPlane = f.Object("tmpPlane");
    if (f.Has("lightObj"))
        if (engine::GameObject* o = f.Object("lightObj")) lightObj = o->GetComponent<engine::Light>();
    if (f.Has("levelNode")) levelNode = f.Object("levelNode");
}

// ---- life ----

void GameController::Awake() {
    _instance = this;
    Subscribe(true);
    // The handler captures nothing and looks the controller up at each call, so it holds no
    // pointer that could outlive this object.
    LevelHooks::updateCloudCount = [](int32_t index, int32_t count) {
        if (GameController* c = Ins()) c->UpdateCloudCount(index, count);
    };
}

void GameController::Subscribe(bool on) {
    using Handler = void (GameController::*)(const EventStruct&);
    // One table serves both directions, so each listener is removed with the same name and method
    // it was added with.
    const std::pair<const char*, Handler> table[] = {
        {EventCode::ChangeLevelBg, &GameController::OnChangeLevelBg},
        {EventCode::ShadowSwitchFresh, &GameController::updateShaowState},
        {EventCode::ChallengeNextLv, &GameController::OnChallengeNextLv},
        {EventCode::MovableToFail, &GameController::OnMovableToFail},
        {EventCode::MovableRevive, &GameController::OnMoveableRevive},
        {EventCode::SelectUseProp, &GameController::OnSelectUseProp},
    };
    // A repeated call changes nothing, which keeps an event from reaching a handler twice.
    if (on == subscribed_) return;
    for (const auto& [name, handler] : table) {
        if (on)
            EventMng::addEventListener(name, EventListenerDelegate(this, handler));
        else
            EventMng::removeEventListener(name, EventListenerDelegate(this, handler));
    }
    subscribed_ = on;
}

void GameController::Start() {
    // The grid is initialized before any level is built on it.
    GridData::Ins().Init();
#ifdef VANDRA_DEBUG_TOOLS
    GMMgr::greenBgHandler = [self = Self(this)](bool on) {
        if (self) self->ShowGreenBg(on);
    };
#endif
    if (!levelNode)
        if (engine::Transform* t = transform().Find("level")) levelNode = t->gameObject();
    if (!levelNode) {
        Log::Error("GameController: no board node \"level\"");
        // A scene without the node gets an empty one, so the code below can use levelNode without
        // testing it.
        levelNode = engine::GameObject::Create("level", gameObject());
    }
    // The board is hidden before either mode starts to fill it.
    levelNode->SetActive(false);
    GameDataMng& data = GameDataMng::Ins();
    if (data.IsNormalMode()) {
        InitLevel();
        ChangeLevelBg(nullptr);
        ReportManager::Ins().change_skin(1);
        ReportManager::Ins().change_trailing(1);
        LoadDecorate();
        return;
    }
    InitChallengeLv();
    if (engine::GameObject* plane = tmpPlane.get()) plane->SetActive(false);
    LoadLevelBg(ChallengeBg);
    // The cut has to follow InitChallengeLv, because InitMovables assigns levelNodeScale afresh
    // from BoardScale.
    levelNodeScale -= ChallengeScaleCut;
    // The board is scaled only when it is shown, so only the first level of the scene gets the cut; the
    // background shares it when one is in place now.
    if (engine::GameObject* bg = objLevelBg.get()) bg->transform().setLocalScale({levelNodeScale, 1.f, levelNodeScale});
}

void GameController::Update() { GameDataMng::Ins().GameUpdate(); }

void GameController::OnDestroy() {
    Subscribe(false);
#ifdef VANDRA_DEBUG_TOOLS
    GMMgr::greenBgHandler = nullptr;
#endif
    // A controller that has already taken over as the instance is left in place.
    if (_instance.get() == this) _instance.reset();
    GameDataMng::Ins().LevelInterrupt();
}

// ---- resolving the level ----

float GameController::BoardScale(const ConfigLevel& row) const {
    // The height comes from the UI manager, then from a canvas in the world, then from the
    // reference. The tests are written as not greater than zero so that NaN fails them as well.
    float height = 0.f;
    if (UIManager* ui = UIManager::Instance())
        if (auto h = ui->CanvasHeight()) height = *h;
    if (!(height > 0.f))
        if (auto* canvas = engine::World::Get().FindObjectOfType<engine::ui::Canvas>(true))
            if (auto* rect = canvas->gameObject()->GetComponent<engine::ui::RectTransform>())
                height = rect->rect().height;
    // A canvas with no height (none laid out yet) would make the board infinite.
    if (!(height > 0.f) || !std::isfinite(height)) height = ReferenceHeight;
    float prop = row.lvProp;
    if (!(prop > 0.f) || !std::isfinite(prop)) {
        Log::Warning("GameController: level " + std::to_string(row.level) + " has no board scale, using 1");
        prop = 1.f;
    }
    // A taller canvas shrinks the board: at twice the reference height a level with lvProp 1.2
    // gets 0.5 * 1.2 = 0.6.
    return ReferenceHeight / height * prop;
}

void GameController::InitLevel() {
    _loadNum = 0;
    ConfigManager& cm = ConfigManager::Ins();
    int32_t level = UserModel::Ins().level();
    Log::Info("------level:" + std::to_string(level));
    const int32_t max = cm.LevelMax();
    Log::Info("------cfgMaxLevel:" + std::to_string(max));
    // Players past the last configured level are given one chosen by getLoopLevel, so the lookup
    // below uses that number and not the player's own.
    if (level > max) level = cm.getLoopLevel(level);
    ConfigLevel::Row row = cm.GetLevelConfigById(level);
    if (!row) {
        Log::Error(engine::FormatText("lvCfg is null, level: {0}", {std::to_string(level)}));
        LevelUnavailable();
        return;
    }
    engine::Json text = {{"level", row->level},     {"invokeId", row->invokeId},   {"lvProp", row->lvProp},
                         {"isRotate", row->isRotate}, {"upTips", row->upTips},      {"mechanism", row->mechanism},
                         {"tips", row->tips},         {"dynamicsLevel", row->dynamicsLevel}};
    Log::Info(engine::FormatText("lvCfg: {0}", {text.dump()}));
    int32_t layoutId = row->invokeId;
    // The dynamic layout replaces only the goose layout. With invokeId 12 and dynamicsLevel 45 a
    // dynamic player gets layout 45, while scale and tips still come from the same row; a
    // dynamicsLevel of 0 keeps 12.
    if (UserModel::Ins().IsDynamicLevel && row->dynamicsLevel > 0) layoutId = row->dynamicsLevel;
    ConfigLevelMap::Row layout = cm.getLevelMap(layoutId);
    if (!layout) {
        Log::Error(engine::FormatText("levelData is null, invokeId: {0}", {std::to_string(layoutId)}));
        LevelUnavailable();
        return;
    }
    // The game data is started with the layout before the geese are created from it.
    GameDataMng::Ins().StartGame(layout, row->tips == 1);
    InitMovables(layout, row);
}

// Ends the attempt by showing a tip, taking the loading view down and going back to the home
// scene. Callers return right after it, since there is no level to build.
void GameController::LevelUnavailable() {
    ConstantFun::ShowTip(kLevelUnavailableTip);
    if (UIManager* ui = UIManager::Instance()) ui->HideLoading();
    ResourceManager::LoadScene("Home");
}

// Serves both the first challenge level and the ones that follow in the same scene, so it first
// empties the board node for reuse.
void GameController::InitChallengeLv() {
    if (engine::GameObject* board = levelNode.get()) {
        engine::Transform& t = board->transform();
        // Deferred: the call may come from inside the update of a goose of the level just won.
        for (int i = t.childCount(); i-- > 0;) engine::Destroy(t.GetChild(i)->gameObject());
        // Turn and scale left by the previous level are taken back, so the new geese are placed
        // under a neutral node.
        t.setLocalRotation(engine::Quat(1.f, 0.f, 0.f, 0.f));
        t.setLocalScale(engine::Vec3(1.f));
    }
    cloudDict.clear();
    ConfigManager& cm = ConfigManager::Ins();
    const int32_t level = ChallengeModel::Ins().CurChallengeLevel();
    ConfigHardlevel::Row hard = cm.GetHardLevelById(level);
    // The map is looked up only when the level row exists, since its id comes from that row.
    ConfigHardLevelMap::Row map = hard ? cm.GetHardLevelMapById(hard->invokeId) : nullptr;
    if (!hard || !map) {
        Log::Error(engine::FormatText("hard level is missing, level: {0}", {std::to_string(level)}));
        LevelUnavailable();
        return;
    }
    // The challenge rows are copied into the types of the normal mode, so InitMovables serves
    // both. Fields not copied, such as dynamicsLevel, keep their defaults.
    auto layout = std::make_shared<ConfigLevelMap>();
    layout->name = map->name;
    layout->position = map->position;
    layout->movables = map->movables;
    layout->clouds = map->clouds;
    GameDataMng::Ins().StartGame(layout, hard->tips == 1);
    auto row = std::make_shared<ConfigLevel>();
    row->level = hard->level;
    row->invokeId = hard->invokeId;
    row->lvProp = hard->lvProp;
    row->isRotate = hard->isRotate;
    row->upTips = hard->upTips;
    row->tips = hard->tips;
    InitMovables(layout, row);
    ChallengeModel::Ins().ChallengeStrat();
}

void GameController::InitMovables(ConfigLevelMap::Row layout, ConfigLevel::Row row) {
    if (!layout || !row) return;
    // Every build gets its own number. The callback below captures it by value and so still
    // carries the number of its own level if another build has started since.
    ++levelSerial_;
    enterFinished_ = false;
    levelNodeScale = BoardScale(*row);
    // Taps are held before the first goose is created; the camera controller's AnimEnd releases
    // them.
    if (CameraController* cam = CameraController::Ins()) cam->HoldTaps();
    EventMng::dispatchEvent(EventCode::PlayDifficultyUp, row->upTips);
    const uint64_t serial = levelSerial_;
    // The controller may be destroyed before creation finishes, so the callback tests its
    // reference first.
    CreateMovables(layout->movables, levelNode.get(), [self = Self(this), layout, row, serial] {
        if (self) self->EnterSequence(layout, row, serial);
    });
}

// ---- fail, revive, next ----

void GameController::OnMovableToFail(const EventStruct& es) {
    MovableBase* goose = es.TargetOr<MovableBase*>(nullptr);
    if (!goose) return;
    // The kind is read before Recycle, because it is still needed for the dialog and the report.
    const MovableType kind = goose->Type();
    Log::Info("Fail");
    GameDataMng& data = GameDataMng::Ins();
    data.setIsPause(true);
    // Only a listed goose leaves: the farmer is never listed, so its catch neither counts clouds and combo
    // nor takes it off the board (it patrols again after a revive).
    const bool listed = data.GetMovableByNode(goose->gameObject()) != nullptr;
    // This is worked out before the removal below: with one goose listed it is true, while
    // afterwards the list would be empty.
    const bool wasOnly = listed && data.MovableList().size() == 1;
    if (listed) {
        data.RemoveMovable(goose);
        goose->Recycle();
    }
    // No fail is declared when the goose was the only one listed or the game state is already set.
    // A second goose that fails after the state became 2 thus opens no second dialog.
    if (wasOnly || data.GameState() > 0) return;
    data.setGameState(2);
    // The kind travels as a MovableType inside the any, so the dialog has to read it back as
    // exactly that type.
    LevelHooks::OpenView("MovableFailDialog", 2, false, std::any(kind));
    // The reason starts as the bomb goose's text and is replaced for the farmer and the countdown
    // goose. Only the countdown and the bomb set a death type; other kinds leave it as it is.
    std::string reason = "爆炸鹅";
    if (kind == MovableType::Farmer) {
        reason = "农场主";
    } else if (kind == MovableType::Time) {
        reason = "倒计时鹅";
        UserModel::Ins().setDeadType(2);
    } else if (kind == MovableType::Bomb) {
        UserModel::Ins().setDeadType(1);
    }
    if (data.IsChallengeMode())
        ChallengeModel::Ins().ChallengeLose(reason);
    else
        ReportManager::Ins().level_Lose(reason);
}

// Undoes the state the fail left: the pause ends, and state 0 lets a later fail be declared again.
// A goose that was recycled is not brought back here.
void GameController::OnMoveableRevive(const EventStruct& /*es*/) {
    GameDataMng& data = GameDataMng::Ins();
    data.setIsPause(false);
    data.setGameState(0);
    UserModel::Ins().setDeadType(0);
    data.addPlayReport("revive_count", 1);
}

void GameController::OnChallengeNextLv(const EventStruct& /*es*/) {
    // The pose is restored first, because the player may have dragged or zoomed the view, and the
    // entry flight takes the camera's current position as the one to return to.
    if (CameraController* cam = CameraController::Ins()) cam->InitCamera();
    InitChallengeLv();
}

void GameController::OnSelectUseProp(const EventStruct& es) {
    PropUseHandler::OnSelectUseProp(es, objPlane.get());
}

void GameController::DumpFields(engine::Json& out) const {
    out["levelSerial"] = levelSerial_;
    out["enterFinished"] = enterFinished_;
    out["levelNodeScale"] = levelNodeScale;
    out["loadNum"] = _loadNum;
    out["clouds"] = cloudDict.size();
}

}  // namespace game
