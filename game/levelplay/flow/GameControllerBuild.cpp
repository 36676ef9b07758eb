// GameController: creating the geese, the entry sequence and the clouds.
#include <charconv>
#include <optional>
#include <set>

#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/tasks/DelayedCall.h"
#include "engine/tasks/Wait.h"
#include "game/challenge/model/ChallengeModel.h"
#include "game/foundation/common/event/EventCode.h"
#include "game/foundation/common/event/EventMng.h"
#include "game/foundation/common/util/Constant.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/foundation/view/ResourceManager.h"
#include "game/level/cover/Cloud.h"
#include "game/level/data/GameDataMng.h"
#include "game/level/grid/GridData.h"
#include "game/level/movable/MovableBase.h"
#include "game/level/race/RaceContainer.h"
#include "game/level/services/LevelHooks.h"
#include "game/levelplay/camera/CameraController.h"
#include "game/levelplay/flow/EnterAnimation.h"
#include "game/levelplay/flow/GameController.h"
#include "game/levelplay/flow/PooledCopy.h"
#include "game/levelplay/flow/SkinTypeMapping.h"
#include "game/player/model/UserModel.h"

namespace game {

using engine::Log;

namespace {

// A type that is missing from the name table, or has an empty name list, falls back to "animal_1";
// otherwise the first listed name is the tag.
std::string TagOf(int32_t gooseType) {
    auto it = Constant::MovableNames.find(gooseType);
    if (it == Constant::MovableNames.end() || it->second.empty()) return "animal_1";
    return it->second.front();
}

// A goose of the tag from the pool, else a fresh copy of its template under the board.
engine::Task<engine::Ref<engine::GameObject>> TakeGoose(engine::Ref<engine::GameObject> board,
                                                        std::string tag) {
    return TakePooledCopy(std::move(board), "3dModel/", std::move(tag));
}

// The cell of a layout index: decimal text of a cell on the board.
std::optional<int32_t> CellOf(const std::string& index) {
    int32_t v = 0;
    const char* end = index.data() + index.size();
    auto [ptr, ec] = std::from_chars(index.data(), end, v);
    // The whole text has to be a number: "12a" stops at the "a", so ptr differs from end and the
    // index is refused. Empty text, overflow, negative values and anything from ROW * COL upwards
    // are refused too.
    if (index.empty() || ec != std::errc() || ptr != end || v < 0 || v >= GridData::ROW * GridData::COL)
        return std::nullopt;
    return v;
}

}  // namespace

// Stamps the work with the current level serial. The list is copied into the coroutine, because
// the caller's vector may be gone when it resumes after a load.
void GameController::CreateMovables(const std::vector<MovableData>& movables, engine::GameObject* board,
                                    std::function<void()> onComplete) {
    CreateMovablesAsync(Self(this), movables, board, levelSerial_, std::move(onComplete));
}

// Works in three passes: decide tag, kind and skin for every valid entry, load the templates the
// pool lacks, then place the geese. Entries with a bad index or no mechanism row are logged and
// left out, so one bad entry costs one goose and not the level.
engine::Task<void> GameController::CreateMovablesAsync(Self self, std::vector<MovableData> movables,
                                                       engine::Ref<engine::GameObject> board, uint64_t serial,
                                                       std::function<void()> onComplete) {
    const auto skinMap = SkinTypeMapping::CreateSkinTypeMapping(movables);
    // Lives outside the loop on purpose: its value carries over from one entry to the next.
    SkinType skin = 2001;
    const bool fruit = GameDataMng::Ins().IsChallengeMode() && GameDataMng::Ins().IsSheepType();
    struct Placement {
        // Points into the coroutine's own copy of the list, which is not changed after planning,
        // so it stays valid across the waits below.
        const MovableData* entry;
        int32_t cell;
        ConfigMechanism::Row mechanism;
        std::string tag;
        MovableType kind;
        SkinType skin;
    };
    std::vector<Placement> plan;
    for (const MovableData& entry : movables) {
        const std::optional<int32_t> cell = CellOf(entry.index);
        if (!cell) {
            Log::Error("GameController: goose without a board cell: \"" + entry.index + "\"");
            continue;
        }
        ConfigMechanism::Row mechanism;
        std::string tag;
        MovableType kind = MovableType::Normal;
        // Type 0 is a plain goose, except in the sheep type of the challenge mode, where type 0
        // also needs a mechanism row and takes its tag from it.
        if (entry.typeID != 0 || fruit) {
            mechanism = ConfigManager::Ins().MovableTypeCfg(entry.typeID);
            if (!mechanism) {
                Log::Error("GameController: no mechanism row " + std::to_string(entry.typeID) +
                           " for goose " + entry.index);
                continue;
            }
            tag = TagOf(mechanism->gooseType);
            kind = static_cast<MovableType>(mechanism->gooseType);
            // A special goose keeps the skin of the plain goose before it.
        } else if (auto it = skinMap.find(entry.index); it != skinMap.end()) {
            // If the map gives 2003 here, the tag becomes "animal_2003", and a special goose
            // listed next is initialised with skin 2003 while its tag still comes from its own
            // type.
            skin = it->second;
            tag = "animal_" + std::to_string(skin);
        } else {
            // Without a mapped skin the model follows the first animal the player has in use,
            // while the skin handed to Init goes back to 2001. Special geese listed after this one
            // get 2001 as well.
            skin = 2001;
            const auto& inUse = UserModel::Ins().useAnimal();
            tag = "animal_" + std::to_string(inUse.empty() ? 2001 : inUse.front());
        }
        plan.push_back({&entry, *cell, mechanism, tag, kind, skin});
    }

    // Each kind's template is loaded once and given to the pool, which then makes the geese at once: the
    // whole board stands on its cells before the entry flight ends, however many geese it has.
    PoolManager* pool = PoolManager::Instance();
    if (pool) {
        std::set<std::string> loaded;
        for (const Placement& p : plan) {
            // The set matters when a load fails: the tag still has no pool then, and without the
            // set each further goose of that tag would try the same load again.
            if (pool->HasPool(p.tag) || !loaded.insert(p.tag).second) continue;
            auto loading = ResourceManager::AsyncLoadRes<engine::Template>("3dModel/" + p.tag +
                                                                           ResourceManager::kTemplateExt);
            auto template_ = co_await loading;
            // Leaving here also skips onComplete, so an outdated build cannot start an entry on
            // the board of a newer level.
            if (!self || self->levelSerial_ != serial || !board) co_return;  // left, or a new level began
            if (template_ && *template_) pool->AddPool(p.tag, *template_, 0);
        }
    }

    // The board is made on a later frame than the call, as any loading is, so callers see the same order
    // whether or not the pool already had every template.
    auto nextFrame = engine::NextFrame();
    co_await nextFrame;
    if (!self || self->levelSerial_ != serial || !board) co_return;
    for (const Placement& p : plan) {
        engine::GameObject* obj = nullptr;
        // Fetched again for each goose, because the fallback take below can suspend and the pool
        // may have changed by the time it resumes.
        pool = PoolManager::Instance();
        if (pool && pool->HasPool(p.tag)) {
            obj = pool->GetObject(p.tag);
            if (obj) obj->transform().SetParent(&board->transform(), true);
        }
        if (!obj) {
            // No template for the pool: the ordinary take, which logs why it fails.
            auto taking = TakeGoose(board, p.tag);
            auto taken = co_await taking;
            if (!self || self->levelSerial_ != serial || !board) co_return;  // left, or a new level began
            obj = taken ? taken->get() : nullptr;
        }
        MovableBase* goose = obj ? obj->GetComponent<MovableBase>() : nullptr;
        if (!goose) {
            // One goose that cannot be made must not leave the level without its entry.
            Log::Error("GameController: goose not created: " + p.tag + " at " + p.entry->index);
            continue;
        }
        const GridData::RowCol rc = GridData::Ins().GetRowCol(p.cell);
        const glm::vec2 c = GridData::Ins().GetWorldPosition(rc.row, rc.col);
        engine::Transform& t = obj->transform();
        // A pooled goose may still have the pose of its last use, so position, turn and scale are
        // all set anew. The grid gives a flat point, whose y becomes the z of the board.
        t.setLocalPosition({c.x, 0.f, c.y});
        t.setLocalEulerAngles({0.f, p.entry->eulerAngles, 0.f});
        t.setLocalScale(engine::Vec3(1.f));
        goose->Init(p.skin, *p.entry, p.mechanism);
        // A farmer is placed and initialised like the others but not registered with the level
        // data, from which EnterSequence takes the geese for the flight.
        if (p.kind != MovableType::Farmer) GameDataMng::Ins().AddMovable(goose);
    }
    // Reached even when no goose could be made; EnterSequence then finds an empty list and closes
    // the level itself.
    if (onComplete) onComplete();
}

bool GameController::enterAni(const std::vector<MovableBase*>& moveObjs, std::function<void()> finishCb) {
    return EnterAnimation::Play(moveObjs, std::move(finishCb));
}

// Reads the list of geese at once, so they have to be registered before this runs. A call carrying
// the serial of an earlier build does nothing. The timed steps start side by side: the board waits
// for its clouds, while the flight does not wait for the board.
void GameController::EnterSequence(ConfigLevelMap::Row layout, ConfigLevel::Row row, uint64_t serial) {
    if (serial != levelSerial_) return;
    engine::DelayedCall(
        CloudDelay,
        [self = Self(this), row, serial] {
            if (self) ShowBoardAsync(self, row, serial);
        },
        true, this);

    GameDataMng& data = GameDataMng::Ins();
    const std::vector<MovableBase*> geese = data.MovableList();
    bool plays = false;
    if (geese.empty()) {
        // Nothing would ever land and finish the entry: the level is reported and counts as won.
        Log::Error(
            engine::FormatText("level layout has no geese to play: {0}", {layout ? layout->name : ""}));
        EnterFinish(serial);
        data.GameWin();
    } else {
        plays = enterAni(geese, [self = Self(this), serial] {
            if (self) self->EnterFinish(serial);
        });
    }

    if (data.IsChallengeMode()) {
        // The challenge mode derives the mechanism to introduce from the geese in the layout, the
        // main mode reads it from the level row. Zero or less means there is nothing to introduce.
        const int32_t m = layout ? ChallengeModel::Ins().GetNewMechanism(layout->movables) : 0;
        if (m > 0)
            engine::DelayedCall(IntroDelay,
                                [m] { LevelHooks::OpenView("MechanismDialog", 2, false, std::any(m)); });
    } else {
        const int32_t m = row ? row->mechanism : 0;
        if (m > 0 && UserModel::Ins().IsMovableUnlock(m))
            engine::DelayedCall(IntroDelay, [m] {
                // Recorded only when the dialog is about to open, not when the check above is
                // made.
                UserModel::Ins().UnlockMovable(m);
                LevelHooks::OpenView("MechanismDialog", 2, false, std::any(m));
            });
    }
    // With a flight running, the shadows are set after 1.5 s; with none, there is nothing to wait
    // for and they are set at once.
    if (plays)
        engine::DelayedCall(
            IntroDelay,
            [self = Self(this)] {
                if (self) self->ApplyShadows();
            },
            true, this);
    else
        ApplyShadows();
    initLoadCount(1);
}

// Called when the flight ends, or directly for a layout without geese. The serial check drops the
// callback of a flight that belongs to an earlier build. On level 1 the guide event goes out last,
// when the level data and the camera already know that the entry is over.
void GameController::EnterFinish(uint64_t serial) {
    if (serial != levelSerial_) return;
    enterFinished_ = true;
    GameDataMng::Ins().EnterAnimFinish();
    if (CameraController* cam = CameraController::Ins()) cam->AnimEnd();
    Log::Info("enterAni  finish");
    if (UserModel::Ins().level() == 1) EventMng::dispatchEvent(EventCode::CheckGuide);
}

// Waits for the clouds first, so the board is activated with them already on it. A failed cloud
// load only ends the cloud work; the board is still shown.
engine::Task<void> GameController::ShowBoardAsync(Self self, ConfigLevel::Row row, uint64_t serial) {
    auto creating = CreateCloudsAsync(self, serial);
    co_await creating;
    if (!self || self->levelSerial_ != serial) co_return;
    engine::GameObject* board = self->levelNode.get();
    if (!board) co_return;
    engine::Transform& t = board->transform();
    const bool turned = row && row->isRotate == 1;
    // The turn is multiplied in front of the board's present rotation, so it adds to that rotation
    // about the vertical axis instead of replacing it.
    if (turned)
        t.setLocalRotation(
            glm::angleAxis(glm::radians(GridData::ROTATION_ANGLE), engine::Vec3(0.f, 1.f, 0.f)) *
            t.localRotation());
    const float s = self->levelNodeScale;
    // Only the ground axes are scaled; heights on the board, such as the clouds' 3 units, stay as
    // they are.
    t.setLocalScale({s, 1.f, s});
    if (auto* track = engine::World::Get().FindObjectOfType<RaceContainer>()) track->FitToBoard(turned);
    board->SetActive(true);
}

engine::Task<void> GameController::CreateClouds() { return CreateCloudsAsync(Self(this), levelSerial_); }

// Builds the clouds one after another from a copy of the list, since the level can change its own
// list during the loads. After each wait the serial is checked again, so clouds of an earlier
// build do not land on the new board.
engine::Task<void> GameController::CreateCloudsAsync(Self self, uint64_t serial) {
    const std::vector<CloudData> clouds = GameDataMng::Ins().CloudList();
    for (const CloudData& cloud : clouds) {
        auto loading =
            ResourceManager::AsyncLoadRes<engine::Template>("3dEffect/Cloud" + ResourceManager::kTemplateExt);
        auto loaded = co_await loading;
        if (!self || self->levelSerial_ != serial) co_return;
        std::shared_ptr<engine::Template> tpl = loaded ? *loaded : nullptr;
        engine::GameObject* board = self->levelNode.get();
        if (!tpl || !board) co_return;
        // The level may have counted geese off before its clouds were there.
        bool present = false;
        // UpdateCloudCount finds no entry while a cloud is still loading, so its changes are
        // picked up here. With 3 in the copied list and 1 in the current one, the cloud starts at
        // 1; if it has left the list, it is not built.
        int32_t count = 0;
        for (const CloudData& now : GameDataMng::Ins().CloudList())
            if (now.index == cloud.index) {
                present = true;
                count = now.count;
            }
        if (!present) continue;
        engine::GameObject* obj = engine::Instantiate(*tpl, board, true);
        if (!obj) co_return;
        obj->SetActive(true);
        obj->setName("Cloud" + std::to_string(cloud.index));
        const glm::vec2 c = GridData::Ins().GetWorldPositionByIndex(cloud.index);
        obj->transform().setLocalPosition({c.x, 3.f, c.y});
        Cloud* comp = obj->GetComponent<Cloud>();
        if (comp) {
            comp->UpdateCount(count);
            // Entered before the next wait, so counts that change while the removal effect loads
            // already reach this cloud.
            self->cloudDict[cloud.index] = comp;
        }

        // The cloud may be destroyed during the next load; the reference shows that afterwards,
        // where a plain pointer would not.
        engine::Ref<engine::GameObject> cloudObj(obj);
        auto removeLoading = ResourceManager::AsyncLoadRes<engine::Template>("3dEffect/CloudRemove" +
                                                                             ResourceManager::kTemplateExt);
        auto removeLoaded = co_await removeLoading;
        if (!self || self->levelSerial_ != serial) co_return;
        std::shared_ptr<engine::Template> removeTpl = removeLoaded ? *removeLoaded : nullptr;
        // A missing effect costs only this cloud its effect and the loop goes on, whereas a
        // missing cloud template above ends the whole run.
        if (!removeTpl || !cloudObj) continue;
        if (engine::GameObject* fx = engine::Instantiate(*removeTpl, cloudObj.get(), true)) {
            fx->setName("CloudRemove");
            fx->SetActive(false);
        }
    }
}

// An index without a cloud is ignored. At zero or below, the cloud is told its last count before
// its entry is dropped, so later calls for that index do nothing.
void GameController::UpdateCloudCount(int32_t index, int32_t count) {
    auto it = cloudDict.find(index);
    if (it == cloudDict.end()) return;
    if (Cloud* cloud = it->second.get()) cloud->UpdateCount(count);
    if (count <= 0) cloudDict.erase(it);
}

}  // namespace game
