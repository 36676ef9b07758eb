// The solver's taps, turned into screen points, played on the game's own board: the goose base, the race
// track, covers, clouds and the tap input decide, and the level must be won.
#include <gtest/gtest.h>

#include <map>

#include "ModelBuilder.h"
#include "engine/camera/Camera.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "game/level/BoardFixture.h"
#include "game/level/cover/Cloud.h"
#include "game/level/input/InputController.h"
#include "tools/levelgen/gen/Generator.h"
#include "tools/levelgen/script/ScreenMapper.h"

using levelgen::LayoutPlan;
using namespace lgtest;

namespace {

class GameReplayTest : public leveltest::BoardTest {
  protected:
    void SetUp() override {
        BoardTest::SetUp();
        SetPublic({{"followSwitch", 1}});
        game::LevelHooks::updateCloudCount = [this](int32_t index, int32_t count) {
            cloudCounts.push_back({index, count});
            auto it = clouds.find(index);
            if (it != clouds.end() && it->second) it->second->UpdateCount(count);
        };
    }

    // Generates the plan's layout, solves it in the model and plays the solution on the game's board.
    void Play(const LayoutPlan& plan) {
        const levelgen::Generator gen(levelgen::ShapeBook::Shipped(), TestKinds(),
                                      levelgen::Generator::Options{});
        levelgen::GeneratedLayout layout;
        std::string error;
        ASSERT_TRUE(gen.Generate(plan, layout, &error)) << error;
        levelgen::LevelModel model;
        ASSERT_TRUE(gen.Model(plan, layout, model, &error)) << error;
        const levelgen::SolveResult solution = levelgen::Solver(model).Solve();
        ASSERT_TRUE(solution.solved());

        // The level as the level flow builds it: geese on their cells, then the board turned and scaled,
        // the clouds over it, the covers once the geese are in.
        Start(layout.clouds);
        for (const auto& m : layout.movables) {
            const auto rc = game::GridData::Ins().GetRowCol(std::stoi(m.index));
            const bool isLong = m.typeID == 18;
            Goose(rc.row, rc.col, m.eulerAngles, m.aType, m.aVal, isLong ? "animal_LongGoose" : "animal_2001",
                  isLong ? Kind(game::MovableType::LongGoose) : nullptr);
        }
        board->transform().setLocalEulerAngles({0.f, model.frame.yaw, 0.f});
        board->transform().setLocalScale({plan.scale, 1.f, plan.scale});
        auto cloudTemplate = LoadTemplate("Assets/3dEffect/Cloud.json");
        for (const auto& c : layout.clouds) {
            engine::GameObject* obj = engine::Instantiate(cloudTemplate, board, true);
            const glm::vec2 at = game::GridData::Ins().GetWorldPositionByIndex(c.index);
            obj->transform().setLocalPosition({at.x, 3.f, at.y});
            auto* cloud = obj->GetComponent<game::Cloud>();
            ASSERT_NE(cloud, nullptr);
            cloud->UpdateCount(c.count);
            clouds[c.index] = cloud;
        }
        Level().EnterAnimFinish();
        Frames(2);

        const levelgen::CameraPose pose = levelgen::CameraPose::MainMode(60.f);
        auto* camObj = engine::GameObject::Create("Main Camera");
        camObj->setTag("MainCamera");
        camObj->transform().setPosition(pose.position);
        camObj->transform().setEulerAngles(pose.euler);
        camObj->AddComponent<engine::Camera>()->fieldOfView = pose.fieldOfView;
        auto* input = camObj->AddComponent<game::InputController>();
        const levelgen::ScreenMapper mapper(pose, model.frame);

        const float dt = 1.f / 60.f;
        double now = 0.0;
        for (const auto& step : solution.steps) {
            while (now + 1e-9 < step.time) {
                Frame(dt);
                now += dt;
            }
            const glm::vec2 at =
                mapper.BoardToScript(game::GridData::Ins().GetWorldPositionByIndex(step.cell));
            engine::Input::SetPointer({at.x, static_cast<float>(engine::Screen::height()) - at.y}, false);
            Frame(dt);
            now += dt;
            const size_t before = vibrations.size();
            input->TouchUpdate();
            EXPECT_EQ(vibrations.size(), before + 1) << "the tap on " << step.index << " met no goose";
        }
        RunUntil([&] { return Level().GameState() != 0; }, 1200);
        EXPECT_EQ(Level().GameState(), 1) << Level().MovableList().size() << " geese left";
        EXPECT_TRUE(Level().MovableList().empty());
    }

    std::map<int32_t, engine::Ref<game::Cloud>> clouds;
};

LayoutPlan Plan(int geese, uint64_t seed, float scale, bool turned) {
    LayoutPlan plan;
    plan.layoutId = 900;
    plan.geese = geese;
    plan.seed = seed;
    plan.scale = scale;
    plan.rotated = turned;
    return plan;
}

TEST_F(GameReplayTest, APlainBoardIsWon) { Play(Plan(12, 1, 1.f, false)); }

TEST_F(GameReplayTest, ABoardWithLongGeeseCoversAndCloudsIsWon) {
    LayoutPlan plan = Plan(18, 2, 1.f, false);
    plan.specials = {{18, 2}};
    plan.eggshells = 2;
    plan.switches = 2;
    plan.clouds = 2;
    Play(plan);
}

TEST_F(GameReplayTest, ATurnedAndScaledBoardIsWon) {
    LayoutPlan plan = Plan(24, 3, 0.9f, true);
    plan.specials = {{18, 1}};
    plan.eggshells = 1;
    plan.switches = 2;
    plan.clouds = 1;
    Play(plan);
}

}  // namespace
