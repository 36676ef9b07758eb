/*
 * Sets up a level board for the kind and prop tests and records the events the level sends out. A
 * test calls Start first, then puts geese on grid cells with Goose, drives them with StartMoving
 * or pointer input, and steps time with Frame, Frames or RunUntil. Listeners registered in SetUp
 * append to the vectors at the end of the class, so a test checks an outcome by reading what was
 * recorded.
 */
#pragma once
#include <any>
#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "game/foundation/common/event/EventCode.h"
#include "game/foundation/common/event/EventMng.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/level/data/GameDataMng.h"
#include "game/level/grid/GridData.h"
#include "game/level/movable/MovableBase.h"
#include "game/level/race/RaceContainer.h"
#include "game/level/LevelTestSupport.h"

namespace playtest {

// A board with the race track, an overhead camera and the shipped goose templates with their real kinds.
class KindTest : public leveltest::LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        SetPublic({});
        game::GridData::Ins().Init();
        board = engine::GameObject::Create("level");
        track = engine::Instantiate(LoadTemplate("Assets/3dScene/RaceTrack.json"));
        Listen(game::EventCode::MovableToFail, [this](const game::EventStruct& e) {
            // A null entry means the event came without a goose as its target, so the vector's
            // size still counts the failures.
            fails.push_back(e.TargetOr<game::MovableBase*>(nullptr));
        });
        Listen(game::EventCode::MovableTimeSwitch,
               [this](const game::EventStruct& e) { timeSwitches.push_back(e.TargetOr<bool>(false)); });
        Listen(game::EventCode::DeadTip, [this](const game::EventStruct& e) { deadTips.push_back(e.TargetOr(false)); });
        Listen(game::EventCode::UseProp, [this](const game::EventStruct& e) { useProps.push_back(e.TargetOr(false)); });
        Listen(game::EventCode::MovableTip,
               [this](const game::EventStruct& e) { movableTips.push_back(e.TargetOr(false)); });
    }

    void Listen(const char* name, std::function<void(const game::EventStruct&)> fn) {
        game::EventMng::addEventListener(name, game::EventListenerDelegate(this, name, std::move(fn)));
    }

    // Starts from the same defaults at each call, so overrides from an earlier call are dropped.
    // With {{"turnNum", 1}} the other five values stay as listed here and only turnNum changes
    // from 2 to 1. A failed assert leaves this function only, not the test that called it.
    static void SetPublic(engine::Json overrides) {
        engine::Json pub = {{"comboTime", 3},  {"noOps", 50},     {"moveNum", 2},
                            {"turnNum", 2},    {"refreshNum", 3}, {"followSwitch", 0}};
        for (auto& [k, v] : overrides.items()) pub[k] = v;
        std::string error;
        ASSERT_TRUE(game::ConfigManager::Ins().setJsonValue("public", pub, &error)) << error;
    }

    // The layout holds nothing but the clouds; geese are added afterwards through Goose, which
    // lists them with the level that was started here.
    void Start(std::vector<game::CloudData> clouds = {}, bool hasTip = true) {
        auto layout = std::make_shared<game::ConfigLevelMap>();
        layout->clouds = std::move(clouds);
        game::GameDataMng::Ins().setPlayMode(game::PlayMode::Normal);
        game::GameDataMng::Ins().StartGame(layout, hasTip);
    }

    static game::ConfigMechanism::Row Kind(game::MovableType t, int32_t value = 0) {
        auto row = std::make_shared<game::ConfigMechanism>();
        row->gooseType = static_cast<int32_t>(t);
        row->typeValue = value;
        return row;
    }

    // A goose of the shipped template on (row, col) facing yaw, set up and (but the farmer) listed.
    template <class T = game::MovableBase>
    T* Goose(int32_t row, int32_t col, float yaw, const std::string& model = "animal_1",
             game::ConfigMechanism::Row mechanism = nullptr, std::vector<glm::vec3> paths = {}) {
        engine::GameObject* obj = engine::Instantiate(LoadTemplate("Assets/3dModel/" + model + ".json"), board, true);
        obj->setName(model);
        const glm::vec2 c = game::GridData::Ins().GetWorldPosition(row, col);
        // The grid gives a 2D point whose second part lies along world z, which is why tests
        // compare Cell(...).y with a position's z.
        obj->transform().setLocalPosition({c.x, 0.f, c.y});
        obj->transform().setLocalEulerAngles({0.f, yaw, 0.f});
        auto* g = obj->GetComponent<game::MovableBase>();
        // An EXPECT, because gtest's ASSERT macros can't be used in a function that returns a
        // value.
        EXPECT_NE(g, nullptr) << model;
        game::MovableData data;
        data.index = std::to_string(game::GridData::Ins().GetIndex(row, col));
        data.eulerAngles = yaw;
        data.paths = std::move(paths);
        g->Init(2001, data, mechanism);
        // The farmer stays off the list of movables, so looking it up by its node finds nothing; a
        // goose without a mechanism is listed.
        if (!mechanism || mechanism->gooseType != static_cast<int32_t>(game::MovableType::Farmer))
            game::GameDataMng::Ins().AddMovable(g);
        // Gives null when the template's component is not a T, so tests that ask for a kind can
        // assert on the result.
        return dynamic_cast<T*>(g);
    }

    engine::Camera* OverheadCamera() {
        auto* obj = engine::GameObject::Create("Main Camera");
        obj->setTag("MainCamera");
        obj->transform().setPosition({0.f, 40.f, 0.f});
        obj->transform().setEulerAngles({90.f, 0.f, 0.f});
        return obj->AddComponent<engine::Camera>();
    }
    engine::Vec2 ScreenOf(engine::Camera* cam, const engine::Vec3& world) {
        const engine::Vec3 s = cam->WorldToScreenPoint(world);
        return {s.x, s.y};
    }

    template <class F>
    int RunUntil(F done, int limit = 1200, float dt = 1.f / 60.f) {
        // The condition is tested before each frame, so the result is the number of frames run and
        // 0 if it held already. It isn't tested again after the last frame. The default limit of
        // 1200 frames at 1/60 s is 20 seconds.
        for (int i = 0; i < limit; ++i) {
            if (done()) return i;
            Frame(dt);
        }
        return limit;
    }
    static engine::Vec3 At(const game::MovableBase* g) { return g->transform().localPosition(); }
    static glm::vec2 Cell(int32_t row, int32_t col) { return game::GridData::Ins().GetWorldPosition(row, col); }
    game::GameDataMng& Level() { return game::GameDataMng::Ins(); }

    engine::GameObject* board = nullptr;
    engine::GameObject* track = nullptr;
    std::vector<game::MovableBase*> fails;
    std::vector<bool> timeSwitches, deadTips, useProps, movableTips;
};

}  // namespace playtest
