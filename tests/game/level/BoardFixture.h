#pragma once
#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "LevelTestSupport.h"
#include "engine/camera/Camera.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/input/Input.h"
#include "game/foundation/common/event/EventMng.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/level/data/GameDataMng.h"
#include "game/level/grid/GridData.h"
#include "game/level/movable/MovableBase.h"
#include "game/level/race/RaceContainer.h"

namespace leveltest {

// A plain kind for tests: every hook empty but counted.
class TestGoose : public game::MovableBase {
public:
    int specialCollisions = 0;
    int struck = 0;
    void InitializeSpecialProperties(const game::ConfigMechanism::Row&) override {}
    void SetPaths(const std::vector<glm::vec3>&) override {}
    void UpdateSpecialBehavior() override {}
    void HandleSpecialCollision() override { ++specialCollisions; }
    void BeHit(game::MovableBase* m) override {
        ++struck;
        MovableBase::BeHit(m);
    }
};

inline void RegisterTestGoose() {
    static const bool once = [] {
        engine::ComponentRegistry::Register<TestGoose>("TestGoose");
        return true;
    }();
    (void)once;
}

// A level: the board node, the race track from its template, geese from the shipped goose template
// (with the test kind in place of the plain kind), an overhead camera and the level state started.
class BoardTest : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        RegisterTestGoose();
        SetPublic({});
        board = engine::GameObject::Create("level");
        track = engine::Instantiate(LoadTemplate("Assets/3dScene/RaceTrack.json"));
        race = track->GetComponent<game::RaceContainer>();
        game::EventMng::addEventListener(game::EventCode::DeadTip, game::EventListenerDelegate(this, "dead",
            [this](const game::EventStruct& e) { deadTips.push_back(e.TargetOr<bool>(false)); }));
        game::EventMng::addEventListener(game::EventCode::PlayCombo, game::EventListenerDelegate(this, "combo",
            [this](const game::EventStruct&) { ++combos; }));
        game::EventMng::addEventListener(game::EventCode::MovableTimeSwitch, game::EventListenerDelegate(this, "time",
            [this](const game::EventStruct& e) { timeSwitches.push_back(e.TargetOr<bool>(false)); }));
        game::EventMng::addEventListener(game::EventCode::SelectUseProp, game::EventListenerDelegate(this, "prop",
            [this](const game::EventStruct& e) { propSelects.push_back(e.HasTarget()); }));
        game::EventMng::addEventListener(game::EventCode::PauseGame, game::EventListenerDelegate(this, "pause",
            [this](const game::EventStruct& e) { pauses.push_back(e.TargetOr<bool>(false)); }));
    }

    // Public tuning with test defaults; overrides win.
    static void SetPublic(engine::Json overrides) {
        engine::Json pub = {{"comboTime", 3}, {"noOps", 5}, {"moveNum", 2}, {"turnNum", 3}, {"followSwitch", 0}};
        for (auto& [k, v] : overrides.items()) pub[k] = v;
        std::string error;
        ASSERT_TRUE(game::ConfigManager::Ins().setJsonValue("public", pub, &error)) << error;
    }

    // Starts the level with the given layout (clouds and all) and tip flag.
    void Start(std::vector<game::CloudData> clouds = {}, bool hasTip = true,
               game::PlayMode mode = game::PlayMode::Normal) {
        auto layout = std::make_shared<game::ConfigLevelMap>();
        layout->clouds = std::move(clouds);
        levelData = layout;
        game::GameDataMng::Ins().setPlayMode(mode);
        game::GameDataMng::Ins().StartGame(layout, hasTip);
    }

    std::shared_ptr<engine::Template> GooseTemplate(const std::string& name = "animal_2001") {
        auto& t = templates[name];
        if (t) return t;
        std::string error;
        std::ifstream in(std::string(VANDRA_SOURCE_DIR) + "/content/Assets/3dModel/" + name + ".json");
        engine::Json j = engine::Json::parse(in);
        ReplaceKind(j);
        t = engine::Template::FromJson(j, "Assets/3dModel/" + name, error);
        EXPECT_TRUE(t) << error;
        return t;
    }
    static void ReplaceKind(engine::Json& j) {
        if (j.contains("components"))
            for (auto& c : j["components"])
                if (c.value("type", "").rfind("Movable", 0) == 0) c["type"] = "TestGoose";
        if (j.contains("children"))
            for (auto& ch : j["children"]) ReplaceKind(ch);
    }

    // A goose on the cell (row, col) facing yaw degrees, set up and listed.
    TestGoose* Goose(int32_t row, int32_t col, float yaw, int32_t aType = 0, int32_t aVal = 0,
                     const std::string& model = "animal_2001", game::ConfigMechanism::Row mechanism = nullptr,
                     bool list = true) {
        engine::GameObject* obj = engine::Instantiate(GooseTemplate(model), board, true);
        obj->setName(model);
        const glm::vec2 c = game::GridData::Ins().GetWorldPosition(row, col);
        obj->transform().setLocalPosition({c.x, 0.f, c.y});
        obj->transform().setLocalEulerAngles({0.f, yaw, 0.f});
        auto* g = obj->GetComponent<TestGoose>();
        EXPECT_NE(g, nullptr);
        game::MovableData data;
        data.index = std::to_string(game::GridData::Ins().GetIndex(row, col));
        data.eulerAngles = yaw;
        data.aType = aType;
        data.aVal = aVal;
        placed.push_back(data);
        g->Init(2001, data, mechanism);
        if (list) game::GameDataMng::Ins().AddMovable(g);
        return g;
    }
    static game::ConfigMechanism::Row Kind(game::MovableType t) {
        auto row = std::make_shared<game::ConfigMechanism>();
        row->gooseType = static_cast<int32_t>(t);
        return row;
    }

    // An overhead camera looking straight down at the board.
    engine::Camera* OverheadCamera() {
        auto* obj = engine::GameObject::Create("Main Camera");
        obj->setTag("MainCamera");
        obj->transform().setPosition({0.f, 40.f, 0.f});
        obj->transform().setEulerAngles({90.f, 0.f, 0.f});
        return obj->AddComponent<engine::Camera>();
    }
    // Puts the pointer over a world point for the next frame.
    void PointAt(engine::Camera* cam, const engine::Vec3& world) {
        const engine::Vec3 s = cam->WorldToScreenPoint(world);
        engine::Input::SetPointer({s.x, s.y}, false);
        Frame();
    }

    game::GameDataMng& Level() { return game::GameDataMng::Ins(); }
    static engine::Vec3 BoardPos(const game::MovableBase* g) { return g->transform().localPosition(); }
    // Runs frames of 1/60 s until done() holds or the limit passes.
    template <class F>
    int RunUntil(F done, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return i;
            Frame(1.f / 60.f);
        }
        return limit;
    }

    engine::GameObject* board = nullptr;
    engine::GameObject* track = nullptr;
    game::RaceContainer* race = nullptr;
    std::vector<game::MovableData> placed;
    game::ConfigLevelMap::Row levelData;
    std::map<std::string, std::shared_ptr<engine::Template>> templates;
    std::vector<bool> deadTips, timeSwitches, propSelects, pauses;
    int combos = 0;
};

}  // namespace leveltest
