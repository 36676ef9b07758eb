// The solver's taps, turned into screen points, played on the game's own board with the shipped goose
// templates and their real kinds: the goose base, the kinds, the race track, covers, clouds and the tap
// input decide, and the level must be won without a goose failing it.
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "ModelBuilder.h"
#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "game/foundation/common/event/EventCode.h"
#include "game/foundation/common/event/EventMng.h"
#include "game/foundation/common/util/Constant.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/level/LevelTestSupport.h"
#include "game/level/cover/Cloud.h"
#include "game/level/data/GameDataMng.h"
#include "game/level/input/InputController.h"
#include "game/level/movable/MovableBase.h"
#include "game/level/race/RaceContainer.h"
#include "tools/levelgen/gen/Generator.h"
#include "tools/levelgen/script/ScreenMapper.h"

using levelgen::Action;
using levelgen::LayoutPlan;
using namespace lgtest;

namespace {

// Holds the board, the race track and the counters for one played layout. PlayPlan() generates a
// layout and passes it to Play(); tests with hand-made or shipped layouts call Play() directly.
// Play() solves the layout in the model first and then repeats the steps on real game objects.
// Clouds and counters are not cleared between calls, so each test plays one layout.
class GameReplayTest : public leveltest::LevelTest {
  protected:
    void SetUp() override {
        LevelTest::SetUp();
        engine::Json pub = {
            {"comboTime", 3}, {"noOps", 50}, {"moveNum", 2}, {"turnNum", 2}, {"followSwitch", 1}};
        std::string error;
        ASSERT_TRUE(game::ConfigManager::Ins().setJsonValue("public", pub, &error)) << error;
        // Place() and Play() turn cell numbers into positions through this grid, so it is set up
        // before them.
        game::GridData::Ins().Init();
        board = engine::GameObject::Create("level");
        track = engine::Instantiate(LoadTemplate("Assets/3dScene/RaceTrack.json"))
                    ->GetComponent<game::RaceContainer>();
        ASSERT_NE(track, nullptr);
        // Counts the geese that report a failure; Play() expects the count to be 0 at the end.
        game::EventMng::addEventListener(
            game::EventCode::MovableToFail,
            game::EventListenerDelegate(this, "fail", [this](const game::EventStruct&) { ++fails; }));
        // The game reports a new count by the cloud's cell, which is also the key of the map.
        // Entries are not taken out of the map, so the stored reference is tested as well before
        // it is used.
        game::LevelHooks::updateCloudCount = [this](int32_t index, int32_t count) {
            auto it = clouds.find(index);
            if (it != clouds.end() && it->second) it->second->UpdateCount(count);
        };
    }

    LayoutPlan Plan(int geese, uint64_t seed, float scale, bool turned) {
        // Only the fields that the tests share are filled in here. Callers add special geese,
        // covers, clouds and a farmer before they pass the plan on.
        LayoutPlan plan;
        plan.layoutId = 900;
        plan.geese = geese;
        plan.seed = seed;
        plan.scale = scale;
        plan.rotated = turned;
        return plan;
    }

    // Generates the plan's layout and plays it.
    void PlayPlan(const LayoutPlan& plan) {
        const levelgen::Generator gen(levelgen::ShapeBook::Shipped(), TestKinds(),
                                      levelgen::Generator::Options{});
        levelgen::GeneratedLayout layout;
        std::string error;
        ASSERT_TRUE(gen.Generate(plan, layout, &error)) << error;
        // Scale and turn go along with the layout because Play() needs the same values for the
        // solver's frame and for the game board.
        Play(layout.movables, layout.clouds, plan.scale, plan.rotated);
    }

    // Solves the layout in the model, then builds it as the level flow does (geese on their cells, the board
    // turned and scaled, clouds over it, covers once the geese are in) and plays the solution's taps.
    void Play(const std::vector<game::MovableData>& movables, const std::vector<game::CloudData>& cloudData,
              float scale, bool turned, const levelgen::MechanismLookup& kinds = TestKinds(),
              bool reversed = false) {
        levelgen::LevelModel model;
        std::string error;
        ASSERT_TRUE(levelgen::LevelModel::FromLayout(movables, cloudData, kinds,
                                                     levelgen::BoardFrame::Make(scale, turned),
                                                     levelgen::ShapeBook::Shipped(), true, model, &error))
            << error;
        // Solving comes before any camera or goose is made, so a layout without a solution ends
        // the test early.
        levelgen::SolveResult solution = levelgen::Solver(model).Solve();
        ASSERT_TRUE(solution.solved());
        if (reversed) {
            // The same taps at the same times, in the opposite order.
            std::vector<levelgen::SolveStep> steps(solution.steps.rbegin(), solution.steps.rend());
            // Steps A at 1 s and B at 2 s become B at 1 s and A at 2 s. The times still rise, as
            // the loop that waits for each step needs.
            for (size_t i = 0; i < steps.size(); ++i) steps[i].time = solution.steps[i].time;
            solution.steps = steps;
        }

        // The camera first: an elephant takes the main camera when it is set up.
        const levelgen::CameraPose pose =
            levelgen::CameraPose::MainMode(levelgen::CameraPose::ShippedFieldOfView());
        auto* camObj = engine::GameObject::Create("Main Camera");
        camObj->setTag("MainCamera");
        // The same pose goes to the ScreenMapper below. If the two differed, the computed screen
        // points would miss the geese.
        camObj->transform().setPosition(pose.position);
        camObj->transform().setEulerAngles(pose.euler);
        camObj->AddComponent<engine::Camera>()->fieldOfView = pose.fieldOfView;
        auto* input = camObj->AddComponent<game::InputController>();

        auto layout = std::make_shared<game::ConfigLevelMap>();
        // Only the clouds are put into this map; the geese are made and registered one by one by
        // Place().
        layout->clouds = cloudData;
        game::GameDataMng::Ins().setPlayMode(game::PlayMode::Normal);
        // Started before the geese are placed, because Place() adds them to the same GameDataMng.
        game::GameDataMng::Ins().StartGame(layout, true);
        for (const auto& m : movables) Place(m, kinds);
        // The geese are children of the board, so the turn and the scale carry them along and
        // Place() can work with plain grid positions. The yaw comes from the model's frame, which
        // keeps board and solver turned alike.
        board->transform().setLocalEulerAngles({0.f, model.frame.yaw, 0.f});
        board->transform().setLocalScale({scale, 1.f, scale});
        track->FitToBoard(turned);
        auto cloudTemplate = LoadTemplate("Assets/3dEffect/Cloud.json");
        for (const auto& c : cloudData) {
            engine::GameObject* obj = engine::Instantiate(cloudTemplate, board, true);
            const glm::vec2 at = game::GridData::Ins().GetWorldPositionByIndex(c.index);
            // A local position, so the turn and scale already given to the board apply to the
            // cloud too.
            obj->transform().setLocalPosition({at.x, 3.f, at.y});
            auto* cloud = obj->GetComponent<game::Cloud>();
            ASSERT_NE(cloud, nullptr);
            cloud->UpdateCount(c.count);
            // Stored under its cell, where the updateCloudCount hook looks it up.
            clouds[c.index] = cloud;
        }
        game::GameDataMng::Ins().EnterAnimFinish();
        Frames(2);

        const levelgen::ScreenMapper mapper(pose, model.frame);
        // The model's view of the board, moved on by one action for each step played in the game.
        // Swipes read a goose's facing from it.
        levelgen::BoardState state = model.start;
        const levelgen::TapSimulator sim(model);
        // The clock of the solution starts here, so the frames run during the set-up do not count
        // towards the step times.
        double now = 0.0;
        auto frame = [&] {
            Frame(kDt);
            now += kDt;
        };
        // Script points measure y from the opposite edge to the engine's: on a screen 1000 high,
        // script y 200 becomes 800. Each call also runs a frame, so a press takes two frames and a
        // swipe three, and that time counts in now.
        auto pointer = [&](const glm::vec2& script, bool down) {
            engine::Input::SetPointer({script.x, static_cast<float>(engine::Screen::height()) - script.y},
                                      down);
            frame();
        };
        // Frames run until the step's time has come, so a step at 0.05 s starts after three frames
        // of 1/60 s. The tiny margin keeps a rounding error in the summed time from costing one
        // more frame.
        for (const auto& step : solution.steps) {
            while (now + 1e-9 < step.time) frame();
            const glm::vec2 at =
                mapper.BoardToScript(game::GridData::Ins().GetWorldPositionByIndex(step.cell));
            // A tap that meets a goose adds exactly one vibration, so the count before the action
            // shows afterwards whether it hit. Swipes are left out of that check.
            const size_t before = vibrations.size();
            switch (step.action.kind) {
                case Action::Kind::Tap:
                    // The pointer is moved to the goose without being pressed, and the tap is then
                    // handled by calling TouchUpdate() directly.
                    pointer(at, false);
                    input->TouchUpdate();
                    break;
                case Action::Kind::Press:
                    // The tap input sees the elephant while it is pressed: sent off on the release, it may
                    // be on the track within the same frame.
                    pointer(at, true);
                    input->TouchUpdate();
                    pointer(at, false);
                    break;
                case Action::Kind::Swipe: {
                    // A point behind the goose: its cell's position minus its facing. Mapping it
                    // to the screen gives the drag the right direction on a turned board too.
                    const glm::vec2 back =
                        mapper.BoardToScript(game::GridData::Ins().GetWorldPositionByIndex(step.cell) -
                                             state.pieces[static_cast<size_t>(step.action.piece)].Forward());
                    // Only the direction to that point is used; the drag is 40 long whatever the
                    // scale. From (300, 500) with the point at (300, 530), the direction is (0, 1)
                    // and the drag ends at (300, 540).
                    const glm::vec2 to = at + glm::normalize(back - at) * 40.f;
                    pointer(at, true);
                    pointer(to, true);
                    pointer(to, false);
                    ++slides;
                    break;
                }
            }
            if (step.action.kind != Action::Kind::Swipe)
                EXPECT_EQ(vibrations.size(), before + 1) << "the tap on " << step.index << " met no goose";
            // The model follows after the game has played the step. Applied earlier, it could
            // change the facing that the swipe above has to read.
            sim.Apply(state, step.action);
        }
        // Geese may still be running after the last tap. The default limit of 1500 frames gives
        // them 25 s of game time.
        RunUntil([&] { return game::GameDataMng::Ins().GameState() != 0; });
        // The opposite order is not meant to win, so its caller checks what is left on the board.
        if (reversed) return;
        EXPECT_EQ(game::GameDataMng::Ins().GameState(), 1)
            << game::GameDataMng::Ins().MovableList().size() << " geese left";
        EXPECT_TRUE(game::GameDataMng::Ins().MovableList().empty());
        EXPECT_EQ(fails, 0);
    }

    // One layout entry from its shipped template, with the kind of its mechanism id.
    void Place(const game::MovableData& m, const levelgen::MechanismLookup& kinds) {
        game::ConfigMechanism::Row mechanism;
        // Type 0 is a plain goose: it keeps this model, and its mechanism row stays null.
        std::string model = "animal_2001";
        if (m.typeID != 0) {
            const auto info = kinds(m.typeID);
            ASSERT_TRUE(info);
            // The row is built from the lookup's answer, so hand-made kinds and the shipped ones
            // take the same path. Fields not set here keep their defaults.
            auto row = std::make_shared<game::ConfigMechanism>();
            row->id = m.typeID;
            row->gooseType = info->gooseType;
            row->typeValue = info->typeValue;
            mechanism = row;
            // The first template listed for the goose type is used; at() throws for a type that
            // has no entry.
            model = game::Constant::MovableNames.at(info->gooseType).front();
        }
        engine::GameObject* obj =
            engine::Instantiate(LoadTemplate("Assets/3dModel/" + model + ".json"), board, true);
        obj->setName(model);
        // The layout stores the cell number as text, and stoi() throws if it is not a number.
        const glm::vec2 c = game::GridData::Ins().GetWorldPositionByIndex(std::stoi(m.index));
        obj->transform().setLocalPosition({c.x, 0.f, c.y});
        obj->transform().setLocalEulerAngles({0.f, m.eulerAngles, 0.f});
        auto* g = obj->GetComponent<game::MovableBase>();
        ASSERT_NE(g, nullptr) << model;
        g->Init(2001, m, mechanism);
        // A farmer stays on the board for good. In the movable list it would keep that list from
        // becoming empty, which Play() requires after a win.
        if (!mechanism || mechanism->gooseType != static_cast<int32_t>(game::MovableType::Farmer))
            game::GameDataMng::Ins().AddMovable(g);
    }

    template <class F>
    void RunUntil(F done, int limit = 1500) {
        // The condition is tested before each frame, so one that already holds costs no frame.
        // Reaching the limit is not reported, so callers check the state afterwards.
        for (int i = 0; i < limit && !done(); ++i) Frame(kDt);
    }

    static constexpr float kDt = 1.f / 60.f;
    engine::GameObject* board = nullptr;
    game::RaceContainer* track = nullptr;
    std::map<int32_t, engine::Ref<game::Cloud>> clouds;
    int fails = 0;
    // Counts the swipes played, so a test can tell that the solution really used one.
    int slides = 0;
};

TEST_F(GameReplayTest, APlainBoardIsWon) { PlayPlan(Plan(12, 1, 1.f, false)); }

TEST_F(GameReplayTest, ABoardWithLongGeeseCoversAndCloudsIsWon) {
    LayoutPlan plan = Plan(18, 2, 1.f, false);
    // Each pair is a mechanism id and a number of geese: here two long geese with id 18.
    plan.specials = {{18, 2}};
    plan.eggshells = 2;
    plan.switches = 2;
    plan.clouds = 2;
    PlayPlan(plan);
}

TEST_F(GameReplayTest, ATurnedAndScaledBoardIsWon) {
    // The turn and the scale of 0.9 apply to the board and the mapper together, so a mismatch
    // between them would show as taps that meet no goose.
    LayoutPlan plan = Plan(24, 3, 0.9f, true);
    plan.specials = {{18, 1}};
    plan.eggshells = 1;
    plan.switches = 2;
    plan.clouds = 1;
    PlayPlan(plan);
}

TEST_F(GameReplayTest, ABoardOfEverySpecialKindIsWonWithoutAFail) {
    // Bombs, a countdown, elephants pressed in place, rebound geese, a patrolling farmer and long geese.
    LayoutPlan plan = Plan(30, 4, 0.9f, false);
    plan.specials = {{11, 2}, {14, 1}, {15, 2}, {16, 2}, {18, 2}};
    // The farmer has fields of its own, apart from the special geese, since it does not have to
    // leave for a win.
    plan.farmerTypeID = 17;
    plan.farmers = 1;
    PlayPlan(plan);
}

TEST_F(GameReplayTest, TheSameTapsInTheWrongOrderLeaveGeeseOnTheBoard) {
    // The goose in front must go first; tapped first, the one behind only bumps into it.
    Play({Data({10, 10, kUp}), Data({14, 10, kLeft}), Data({20, 20, kRight})}, {}, 1.f, false, TestKinds(),
         true);
    // The first number of a position grows along kUp, so the goose at {14, 10} stands in front of
    // the one at {10, 10}. In the opposite order the rear goose spends its only tap on a bump and
    // the other two leave. One goose remains and the state stays 0.
    EXPECT_EQ(game::GameDataMng::Ins().GameState(), 0);
    EXPECT_EQ(game::GameDataMng::Ins().MovableList().size(), 1u);
}

TEST_F(GameReplayTest, AnElephantNoseToNoseWithAGooseIsSlidRound) {
    // The elephant, type 15, faces up from 10 and the goose faces down from 16, so each blocks the
    // other's way out until the elephant has been turned by a swipe.
    Play({Data({10, 10, kUp, 15}), Data({16, 10, kDown})}, {}, 1.f, false);
    EXPECT_EQ(slides, 1);
}

// Every shipped level, main and hard, played as the solver plays it: every goose that leaves is taken by the
// race track, on turned boards too, and none leaves through the play circle and runs off the screen past it.
class ShippedReplayTest : public GameReplayTest, public ::testing::WithParamInterface<int32_t> {};

TEST_P(ShippedReplayTest, IsWonAsTheSolverPlaysIt) {
    auto& cm = game::ConfigManager::Ins();
    // Loads the shipped tables, which the level lookups below and the kinds handed to Play() are
    // read from.
    cm.LoadAll(std::string(VANDRA_SOURCE_DIR) + "/content/" + game::ConfigManager::ConfigFolder);
    const int32_t level = GetParam();
    std::vector<game::MovableData> movables;
    std::vector<game::CloudData> cloudData;
    float scale = 1.f;
    bool turned = false;
    // The sign picks the table: 12 is main level 12 and -12 is hard level 12. In both, the row
    // gives scale and turn, and its invokeId leads to the map with the geese and clouds.
    if (level > 0) {
        auto row = cm.GetLevelConfigById(level);
        ASSERT_TRUE(row);
        auto map = cm.getLevelMap(row->invokeId);
        ASSERT_TRUE(map);
        movables = map->movables;
        cloudData = map->clouds;
        scale = row->lvProp;
        turned = row->isRotate == 1;
    } else {
        auto row = cm.GetHardLevelById(-level);
        ASSERT_TRUE(row);
        auto map = cm.GetHardLevelMapById(row->invokeId);
        ASSERT_TRUE(map);
        movables = map->movables;
        cloudData = map->clouds;
        scale = row->lvProp;
        turned = row->isRotate == 1;
    }
    // Capturing starts before Play(), because the counts below come from the lines logged while
    // the level is played.
    engine::LogCapture log;
    Play(movables, cloudData, scale, turned, levelgen::LevelModel::ConfigKinds());
    // Each comparison adds 0 or 1. A plain goose has type 0 and is counted at once, without asking
    // the type table for a row.
    int geese = 0;
    for (const auto& m : movables)
        geese += m.typeID == 0 || cm.MovableTypeCfg(m.typeID)->gooseType != 5;  // the farmer never leaves
    int handedOver = 0, outOfScreen = 0;
    // Searching with rfind() from position 0 tests whether a line begins with the text; the same
    // words further along do not count.
    for (const auto& line : log.lines()) {
        handedOver += line.text.rfind("startPoint == ", 0) == 0;
        outOfScreen += line.text.rfind("Object moved out of screen == ", 0) == 0;
    }
    // One hand-over to the track for each goose that has to leave. A win alone would not show by
    // which way they left.
    EXPECT_EQ(handedOver, geese);
    EXPECT_EQ(outOfScreen, 0);
}

// Main levels by number, hard levels negated, as the shipped tables list them.
std::vector<int32_t> ShippedLevels() {
    // The list is needed to register the tests, before any SetUp() has run, so the tables are read
    // straight from their files here.
    std::vector<int32_t> levels;
    const std::string dir = std::string(VANDRA_SOURCE_DIR) + "/content/" + game::ConfigManager::ConfigFolder;
    for (const auto& [table, sign] : {std::pair<std::string, int32_t>{"level", 1}, {"hardlevel", -1}}) {
        std::ifstream in(dir + "/" + table + ".json");
        // With exceptions turned off, a file that is missing or malformed gives a value that is
        // not an object, and its table is skipped.
        const engine::Json rows = engine::Json::parse(in, nullptr, false);
        if (!rows.is_object() || !rows.contains(table)) continue;
        for (const auto& [key, row] : rows[table].items()) levels.push_back(sign * row.value("level", 0));
    }
    return levels;
}

INSTANTIATE_TEST_SUITE_P(Levels, ShippedReplayTest, ::testing::ValuesIn(ShippedLevels()),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // minus sign becomes a word: 3 gives Main3 and -3 gives Hard3. The
                             // prefix also keeps names apart when both tables use the same number.
                             return (info.param > 0 ? "Main" : "Hard") + std::to_string(std::abs(info.param));
                         });

}  // namespace
