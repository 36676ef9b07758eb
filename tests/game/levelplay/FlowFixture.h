#pragma once
#include <string>
#include <vector>

#include "engine/assets/AssetManager.h"
#include "engine/assets/SceneLoader.h"
#include "engine/camera/Camera.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/foundation/common/event/EventCode.h"
#include "game/foundation/common/event/EventMng.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/foundation/pool/PoolRootBuilder.h"
#include "game/level/data/GameDataMng.h"
#include "game/level/movable/MovableBase.h"
#include "game/level/LevelTestSupport.h"
#include "game/levelplay/camera/CameraController.h"
#include "game/levelplay/flow/GameController.h"
#include "game/levelplay/flow/GameSceneBuilder.h"
#include "game/player/model/UserModel.h"

namespace playtest {

// The "Game" scene with the shipped content and a pool, every level service recorded.
class FlowTest : public leveltest::LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        game::ConfigManager::Ins().LoadAll((engine::AssetManager::root() / "Assets/Config").string());
        game::PoolRootBuilder::Build();
        game::GameSceneBuilder::Register();
    }

    // Replaces a table with the given content.
    static void SetTable(const std::string& key, const engine::Json& content) {
        std::string error;
        ASSERT_TRUE(game::ConfigManager::Ins().setJsonValue(key, content, &error)) << error;
    }

    // Loads the scene; runs until the entry has finished (or the limit passes).
    game::GameController* LoadGame(bool waitEntry = true) {
        engine::SceneLoader::LoadSceneAsync("Game");
        RunUntil([] { return game::GameController::Ins() != nullptr; }, 20);
        if (waitEntry) WaitEntry();
        return game::GameController::Ins();
    }
    void WaitEntry() {
        RunUntil([] {
            auto* c = game::GameController::Ins();
            return c && c->EnterFinished();
        });
        Frames(3);  // covers load
    }

    template <class F>
    int RunUntil(F done, int limit = 1200, float dt = 1.f / 60.f) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return i;
            Frame(dt);
        }
        return limit;
    }

    engine::Vec2 ScreenOf(const game::MovableBase* g) const {
        const engine::Vec3 s =
            game::CameraController::MainCamera()->WorldToScreenPoint(g->transform().position() + engine::Vec3(0, 1, 0));
        return {s.x, s.y};
    }
    // A click on the goose through the touch camera and the tap input.
    void Tap(const game::MovableBase* g) {
        const engine::Vec2 p = ScreenOf(g);
        engine::Input::QueuePointer({engine::PointerAction::Down, p});
        Frame();
        engine::Input::QueuePointer({engine::PointerAction::Up, p});
        Frame();
    }
    // Taps the first listed goose with a free way out and waits for it to leave; false when none has one.
    bool TapNextFree() {
        game::GameDataMng& data = game::GameDataMng::Ins();
        for (game::MovableBase* g : data.MovableList()) {
            if (!g->CanOperation()) continue;
            const size_t before = data.MovableList().size();
            Tap(g);
            RunUntil([&] { return data.MovableList().size() < before || data.GameState() != 0; }, 600);
            return true;
        }
        return false;
    }
    // Plays the board out in free-path order; the number of taps.
    int PlayOut() {
        int taps = 0;
        while (game::GameDataMng::Ins().GameState() == 0 && TapNextFree()) ++taps;
        return taps;
    }

    game::GameDataMng& Level() { return game::GameDataMng::Ins(); }
};

}  // namespace playtest
