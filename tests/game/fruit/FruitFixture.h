/*
 * Lets a test describe a fruit board as a list of pieces, play it in the real scene and read back
 * what happened. Board writes the level tables, Enter loads the scene and waits for the board, and
 * taps then go to the game logic as level play would send them. Board must come before Enter,
 * since the scene is built from those tables. Sounds, toasts, views and scene loads go into lists
 * through the level hooks, and saucers wait there until a test releases them.
 */
#pragma once
#include <any>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/AssetManager.h"
#include "engine/core/World.h"
#include "game/challenge/ChallengeFixture.h"
#include "game/foundation/config/EatSheepObjData.h"
#include "game/fruit/logic/EatGamepLogic.h"
#include "game/fruit/board/EatAnimalBase.h"
#include "game/fruit/board/EatFruitObj.h"
#include "game/fruit/scene/EatGameRoot.h"
#include "game/level/data/GameDataMng.h"
#include "game/level/services/LevelHooks.h"

namespace fruittest {

// One layout entry: cell, kind (1 fruit, 2 goose, 3 countdown, 4 bomb), facing, colour, time, cover.
struct Piece {
    // The cell as x + 30 * y on a board 30 cells wide, so 465 is cell (15, 15).
    int index = 0;
    int objType = 2;
    float angle = 0.f;
    int color = 1;
    int time = 0;
    // 0 leaves the piece uncovered. The tests use 1 for a shell and 2 for a switch.
    int addType = 0;
    // For a shell this is the number of geese that must reach the track before it opens. A switch
    // with 0 starts open.
    int addValue = 0;
};

inline Piece Goose(int x, int y, float angle, int color = 1) { return {x + 30 * y, 2, angle, color}; }
inline Piece Fruit(int x, int y, int color = 1) { return {x + 30 * y, 1, 0.f, color}; }

// The shipped fruit scene on a fixture board, a fruit day of group 1, every level service recorded and
// the flying saucer held until the test lets it land.
class FruitTest : public ChallengeTest {
  protected:
    struct View {
        std::string name;
        std::any param;
    };

    void SetUp() override {
        // The base setup runs first so that the asset root, day and hooks set below are not
        // overwritten by it.
        ChallengeTest::SetUp();
        engine::AssetManager::SetRoot(std::filesystem::path(VANDRA_SOURCE_DIR) / "content");
        Player(11);
        Start();
        day().cType = 2;
        // Must match the levelgroup of 1 that Board writes into its level row.
        day().levelGroup = 1;
        using game::LevelHooks;
        LevelHooks::playSfx = [this](const std::string& s, float) { sounds.push_back(s); };
        LevelHooks::vibrate = [](int32_t) {};
        LevelHooks::showMsg = [this](const std::string& s) { toasts.push_back(s); };
        LevelHooks::openView = [this](const std::string& n, int32_t, bool, const std::any& p) {
            views.push_back({n, p});
        };
        LevelHooks::loadScene = [this](const std::string& n) { scenes.push_back(n); };
        LevelHooks::showVertigoEff = [](engine::GameObject*, float) {};
        LevelHooks::showTrailingEff = [](int32_t, engine::GameObject*,
                                         std::function<void(engine::GameObject*)>) {};
        // The callback is only stored, so a test can look at the state between asking for a saucer
        // and its arrival.
        LevelHooks::showUFOEff = [this](engine::GameObject*, std::function<void()> cb) {
            saucers.push_back(std::move(cb));
        };
        SetPublic({{"noOps", 0}, {"fruitMoveNum", 1}, {"fruitRefreshNum", 1}});
    }
    void TearDown() override {
        // The asset root is shared by the whole process, so it is put back for tests that expect
        // the default.
        engine::AssetManager::SetRoot(engine::AssetManager::DefaultRoot());
        ChallengeTest::TearDown();
    }

    // The board of the level (1, the guide level, unless given) and its row.
    void Board(const std::vector<Piece>& pieces, float lvProp = 1.f, int isRotate = 0, int level = 1) {
        engine::Json objs = engine::Json::array();
        for (const Piece& p : pieces)
            objs.push_back({{"index", p.index},
                            {"objType", p.objType},
                            {"eulerAngles", p.angle},
                            {"color", p.color},
                            {"time", p.time},
                            {"addType", p.addType},
                            {"addValue", p.addValue}});
        // Both tables use the level number as their key, so the row and its layout belong
        // together. Writing a level again replaces its earlier board.
        const std::string key = std::to_string(level);
        SetTable("sheeplevel", {{key,
                                 {{"level", level},
                                  {"invokeId", level},
                                  {"levelgroup", 1},
                                  {"lvProp", lvProp},
                                  {"isRotate", isRotate},
                                  {"upTips", 0},
                                  {"tips", 1}}}});
        SetTable("sheepLevelMap", {{key, {{"level", level}, {"name", "fixture"}, {"objs", objs}}}});
    }
    static void SetTable(const std::string& key, const engine::Json& content) {
        std::string error;
        // ASSERT_TRUE leaves only this helper. A table that is refused marks the test as failed,
        // but the caller runs on.
        ASSERT_TRUE(game::ConfigManager::Ins().setJsonValue(key, content, &error)) << error;
    }
    // Enters the day's challenge and runs until the board is built.
    void Enter() {
        // When a test enters again, the earlier scene's root may still exist and is already built.
        // Comparing against it makes the wait last until a new root has built its own board.
        engine::Ref<game::EatGameRoot> before(engine::World::Get().FindObjectOfType<game::EatGameRoot>());
        cm().ResetChallenge();
        RunUntil([&before] {
            auto* root = engine::World::Get().FindObjectOfType<game::EatGameRoot>();
            return root && root != before.get() && root->Built();
        });
        Frames(2);
    }
    template <class F>
    int RunUntil(F done, int limit = 1200, float dt = 1.f / 60.f) {
        // The condition is tested before each frame, so one that already holds returns 0 without
        // running any. Reaching the limit returns the limit and does not fail the test, so callers
        // check the outcome themselves. The default of 1200 frames is 20 seconds.
        for (int i = 0; i < limit; ++i) {
            if (done()) return i;
            Frame(dt);
        }
        return limit;
    }
    // Adding 0.5 rounds to the nearest frame, so a product just under a whole number does not lose
    // one: 2.1 seconds are 126 frames.
    void Seconds(float s) { Frames(static_cast<int>(s * 60.f + 0.5f)); }
    // Taps the piece as level play's tap input hands it over, then runs until every goose has stopped.
    void TapAndSettle(game::EatObjectBase* piece) {
        logic().ClickHitObj(piece->gameObject());
        Settle();
    }
    void Settle() {
        RunUntil([this] {
            // Geese that have reached the track are no longer in this list, so settling does not
            // wait for their lap to end.
            for (auto* g : logic().Animals())
                if (g->IsMoving()) return false;
            return true;
        });
    }
    void LandSaucers() {
        // The list is emptied before the callbacks run. One that asks for another saucer then adds
        // to the new list, not to the one being walked, and that saucer waits for the next call.
        auto pending = std::move(saucers);
        saucers.clear();
        for (auto& cb : pending) cb();
    }

    game::EatGamepLogic& logic() { return game::EatGamepLogic::Instance(); }
    game::GameDataMng& state() { return game::GameDataMng::Ins(); }
    // Gives null when no goose stands on the cell, which tests use to see that one has left.
    game::EatAnimalBase* G(int x, int y) { return logic().GetAnimalByIndex(x + 30 * y); }
    // Finds a fruit by its cell, or gives null once it is eaten.
    game::EatFruitObj* F(int x, int y) {
        for (auto* f : logic().Fruits())
            if (f->ObjIndex() == x + 30 * y) return f;
        return nullptr;
    }
    int Count(const std::vector<std::string>& v, const std::string& s) const {
        return static_cast<int>(std::count(v.begin(), v.end(), s));
    }
    bool Opened(const std::string& name) const {
        for (const View& v : views)
            if (v.name == name) return true;
        return false;
    }

    // Entries are kept in the order of the calls, so toasts.back() is the latest message.
    std::vector<std::string> sounds, toasts, scenes;
    std::vector<View> views;
    std::vector<std::function<void()>> saucers;
};

}  // namespace fruittest
