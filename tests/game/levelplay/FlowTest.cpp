/*
 * Plays whole levels in the real "Game" scene, from loading to the win or fail screen. A test
 * first replaces the config tables it needs and sets the level or play mode, since loading the
 * scene reads them, then loads the scene and taps geese through the camera. GameState carries the
 * outcome: 0 while playing, 1 when won, 2 when failed. Recorded views show which dialogs were
 * opened, and the revive tests continue a failed level by dispatching the event directly.
 */
#include <gtest/gtest.h>

#include "FlowFixture.h"
#include "engine/camera/TouchCamera.h"
#include "engine/core/Log.h"
#include "engine/render/components/Light.h"
#include "game/level/cover/Cloud.h"
#include "game/levelplay/kinds/MovableFarmer.h"

using game::GameController;
using game::MovableType;

namespace {

using playtest::FlowTest;

// One goose entry as the layout table holds it, with the cell index as a string. Type 0 is a plain
// goose, while the tests below use 11 for a bomb and 17 for a farmer, whose patrol points go into
// paths.
engine::Json Goose(int32_t index, float yaw, int32_t typeID = 0, engine::Json paths = engine::Json::array()) {
    return {{"index", std::to_string(index)}, {"typeID", typeID}, {"eulerAngles", yaw},
            {"aType", 0}, {"aVal", 0}, {"paths", paths}};
}

// A one-row level table whose level 1 plays layout 1 of the given movables.
void SetLevelOne(const engine::Json& movables, const engine::Json& clouds = engine::Json::array(),
                 int32_t mechanism = 0) {
    // The row's invokeId of 1 selects the layout stored under "1" below; the two have to agree.
    engine::Json level = {{"1", {{"level", 1}, {"invokeId", 1}, {"lvProp", 1.0}, {"isRotate", 0}, {"upTips", 0},
                                 {"mechanism", mechanism}, {"tips", 1}, {"lvTarget", 1}, {"lvAward", 0},
                                 {"loopLvAward", 0}, {"dynamicsLevel", 0}}}};
    std::string error;
    // A failed ASSERT in a helper leaves the helper and not the test that called it, so the
    // message is what points to a rejected table.
    ASSERT_TRUE(game::ConfigManager::Ins().setJsonValue("level", level, &error)) << error;
    engine::Json map = {{"1", {{"name", "test"}, {"movables", movables}, {"clouds", clouds}}}};
    ASSERT_TRUE(game::ConfigManager::Ins().setJsonValue("levelMap", map, &error)) << error;
}

// Cell index of (row, col).
int32_t Cell(int32_t row, int32_t col) { return row * 30 + col; }

TEST_F(FlowTest, LevelOnePlaysFromStartToTheWinScreen) {
    GameController* c = LoadGame(false);
    ASSERT_NE(c, nullptr);
    // Taps wait for the entry: the geese are still in the air.
    const size_t placed = game::ConfigManager::Ins().getLevelMap(1)->movables.size();
    // The geese are made over several frames, so the test waits for the full list before it picks
    // one.
    RunUntil([&] { return Level().MovableList().size() == placed; }, 200);
    ASSERT_EQ(Level().MovableList().size(), placed);
    Frames(30);
    ASSERT_FALSE(c->EnterFinished());
    game::MovableBase* early = Level().MovableList().front();
    Tap(early);
    EXPECT_FALSE(early->IsMoving());

    WaitEntry();
    ASSERT_TRUE(c->EnterFinished());
    auto* cam = game::CameraController::MainCamera();
    ASSERT_NE(cam, nullptr);
    EXPECT_NEAR(glm::distance(cam->transform().position(), engine::Vec3(0.f, 115.f, 0.f)), 0.f, 1e-3f);
    EXPECT_NEAR(cam->transform().forward().y, -1.f, 1e-4f);
    // The board is shown, turned and scaled by the level's row.
    EXPECT_TRUE(c->levelNode->activeSelf());

    // Background asked for, decoration loaded, geese made: the loading count has come round.
    EXPECT_EQ(c->_loadNum, 0);
    EXPECT_GE(PlayOut(), 1);
    EXPECT_EQ(Level().GameState(), 1);
    // The level goes up at the moment of the win, before the result screen is opened.
    EXPECT_EQ(game::UserModel::Ins().level(), 2);
    EXPECT_EQ(Count(views, "WinRankDialog"), 0);
    Frames(36);  // half a second, then the result
    EXPECT_EQ(Count(views, "WinRankDialog"), 1);
}

TEST_F(FlowTest, ALevelPastTheLastRowLoopsWithoutChangingTheStoredLevel) {
    engine::Json level = engine::Json::object();
    // Row 51 alone uses layout 2, so the name of the loaded layout tells whether the loop chose
    // that row. The loop 51 to 100 spans 50 rows: level 101 falls on row 51, and so does 151.
    for (int i = 1; i <= 100; ++i)
        level[std::to_string(i)] = {{"level", i}, {"invokeId", i == 51 ? 2 : 1}, {"lvProp", 1.0}, {"tips", 1},
                                    {"dynamicsLevel", i == 51 ? 0 : 3}};
    SetTable("level", level);
    engine::Json p = {{"levelLoop", {51, 100}}, {"moveNum", 3}, {"turnNum", 3}, {"refreshNum", 5}, {"noOps", 5},
                      {"comboTime", 3}, {"isShadow", 1}};
    SetTable("public", p);
    game::UserModel::Ins().setLevel(151);
    game::UserModel::Ins().IsDynamicLevel = true;  // row 51 has no substitute layout
    LoadGame();
    EXPECT_EQ(Level().LevelData()->name, "level_2");
    // The loop only picks the row to play; the player's own level must not be written back as 51.
    EXPECT_EQ(game::UserModel::Ins().level(), 151);
}

TEST_F(FlowTest, ABombFailsTheLevelAndARevivePlaysOn) {
    // A bomb of 2 with a wall ahead, and a goose that keeps the level going.
    SetLevelOne({Goose(Cell(10, 15), 0.f, 11), Goose(Cell(16, 15), 90.f), Goose(Cell(5, 5), 180.f)});
    // The table key and id match the typeID of the bomb's entry, and typeValue is its count: the
    // second tap brings it to zero.
    engine::Json mech = {{"11", {{"id", 11}, {"gooseType", 1}, {"typeValue", 2}}}};
    SetTable("mechanism", mech);
    LoadGame();
    game::MovableBase* bomb = Level().GetMovableByType(MovableType::Bomb);
    ASSERT_NE(bomb, nullptr);
    for (int i = 0; i < 2; ++i) {
        Tap(bomb);
        // The wall stops the bomb each time, and waiting for it to rest makes the next tap a move
        // of its own.
        RunUntil([&] { return !bomb->IsMoving(); }, 300);
    }
    RunUntil([&] { return Level().GameState() == 2; }, 120);
    EXPECT_EQ(Level().GameState(), 2);
    EXPECT_TRUE(Level().IsPause());
    EXPECT_EQ(Count(views, "MovableFailDialog"), 1);
    EXPECT_EQ(game::UserModel::Ins().deadType(), 1);
    // The bomb is off the list after it has gone off, which leaves the wall and the other goose.
    EXPECT_EQ(Level().MovableList().size(), 2u);

    game::EventMng::dispatchEvent(game::EventCode::MovableRevive);
    EXPECT_FALSE(Level().IsPause());
    EXPECT_EQ(Level().GameState(), 0);
    EXPECT_EQ(game::UserModel::Ins().deadType(), 0);
    EXPECT_EQ(Level().getPlayReport("revive_count"), 1);
    // Both remaining geese can still leave after the revive, one tap each, and the level can still
    // be won.
    EXPECT_EQ(PlayOut(), 2);
    EXPECT_EQ(Level().GameState(), 1);
}

TEST_F(FlowTest, AFarmerCatchFailsWithoutCountingAndTheFarmerPatrolsAfterARevive) {
    // The farmer stands in the way of the goose at (10, 15); a cloud elsewhere counts every goose off.
    SetLevelOne({Goose(Cell(10, 15), 0.f), Goose(Cell(5, 5), 180.f),
                 Goose(Cell(20, 20), 0.f, 17, engine::Json::array({{{"x", 0.5}, {"y", 0}, {"z", -1.5}}}))},
                engine::Json::array({{{"index", Cell(5, 20)}, {"count", 5}}}));
    LoadGame();
    auto* farmer = engine::World::Get().FindObjectOfType<game::MovableFarmer>();
    ASSERT_NE(farmer, nullptr);
    // The farmer is not a listed movable, so it is found through the world and does not have to
    // leave for the level to be won.
    EXPECT_EQ(Level().GetMovableByNode(farmer->gameObject()), nullptr);
    game::MovableBase* g = Level().MovableList().front();
    Tap(g);
    RunUntil([&] { return Level().GameState() == 2; }, 200);
    EXPECT_EQ(Level().GameState(), 2);
    EXPECT_EQ(Count(views, "MovableFailDialog"), 1);
    EXPECT_EQ(Level().ComboCount(), 0);
    ASSERT_EQ(Level().CloudList().size(), 1u);
    // The cloud's count is still 5 and the combo still 0: a goose that is caught does not count as
    // one that left.
    EXPECT_EQ(Level().CloudList()[0].count, 5);
    EXPECT_TRUE(farmer->gameObject()->activeInHierarchy());
    game::EventMng::dispatchEvent(game::EventCode::MovableRevive);
    // The farmer stays in the scene after the catch, and the revive sends it back on patrol.
    EXPECT_TRUE(farmer->isPatrolling);
}

TEST_F(FlowTest, ALevelIntroducesItsMechanicOnceAndSwitchesShadowsAfterTheFlight) {
    SetLevelOne({Goose(Cell(10, 15), 0.f), Goose(Cell(5, 5), 180.f)}, engine::Json::array(), 1);
    GameController* c = LoadGame(false);
    RunUntil([&] { return !Level().MovableList().empty() && c->levelNode->activeSelf(); }, 120);
    Frames(60);  // 1 s into the flight
    EXPECT_EQ(Count(views, "MechanismDialog"), 0);
    // True here means that the mechanic still has to be introduced; it turns false once the dialog
    // has been shown.
    EXPECT_TRUE(game::UserModel::Ins().IsMovableUnlock(1));
    Frames(40);
    EXPECT_EQ(Count(views, "MechanismDialog"), 1);
    EXPECT_FALSE(game::UserModel::Ins().IsMovableUnlock(1));
    ASSERT_TRUE(c->lightObj);
    // Compared with the controller's own answer, so the check holds whether shadows are switched
    // on or off.
    EXPECT_EQ(c->lightObj->shadows() == engine::LightShadows::Hard, c->isShowShadow());
    // The next start of the level does not introduce it again.
    engine::SceneLoader::LoadSceneAsync("Game");
    // Twice as many frames as the dialog took to appear the first time, so a repeat would have
    // shown by now.
    Frames(200);
    EXPECT_EQ(Count(views, "MechanismDialog"), 1);
}

TEST_F(FlowTest, BrokenGooseEntriesAreSkippedAndTheLevelStillPlays) {
    engine::Json bad = Goose(Cell(12, 12), 0.f);
    bad["index"] = "12x";
    // Three entries are unusable in different ways: an index that is not a number, a cell past the
    // last one (29 * 30 + 29 = 899), and an unknown type. Each has to log an error and be left out
    // without stopping the entries after it.
    SetLevelOne({bad, Goose(900, 0.f), Goose(Cell(8, 8), 0.f, 99), Goose(Cell(10, 15), 0.f)});
    engine::LogCapture log;
    GameController* c = LoadGame();
    ASSERT_TRUE(c->EnterFinished());
    EXPECT_EQ(Level().MovableList().size(), 1u);
    EXPECT_GE(log.Count(engine::LogLevel::Error), 3);
    EXPECT_EQ(PlayOut(), 1);
    EXPECT_EQ(Level().GameState(), 1);
}

TEST_F(FlowTest, ALayoutWithoutGeeseIsReportedAndWonAtOnce) {
    SetLevelOne(engine::Json::array());
    auto log = std::make_unique<engine::LogCapture>();
    LoadGame(false);
    RunUntil([&] { return Level().GameState() != 0; }, 60);
    EXPECT_EQ(Level().GameState(), 1);
    EXPECT_GE(log->Count(engine::LogLevel::Error), 1);
    // With no geese there is no flight to wait for, yet the entry must still be reported as
    // finished, or whatever waits for it would hang.
    EXPECT_TRUE(GameController::Ins()->EnterFinished());
    Frames(36);
    EXPECT_EQ(Count(views, "WinRankDialog"), 1);
}

TEST_F(FlowTest, TheNextHardChallengeLevelIsBuiltInPlace) {
    SetTable("hardlevel", {{"1", {{"level", 1}, {"invokeId", 1}, {"levelgroup", 1}, {"lvProp", 0.9}, {"isRotate", 1},
                                  {"upTips", 1}, {"tips", 1}}}});
    SetTable("hardLevelMap",
             {{"1", {{"name", "hard_test"},
                     {"movables", {Goose(Cell(10, 15), 180.f), Goose(Cell(12, 17), 90.f), Goose(Cell(18, 12), 0.f)}},
                     {"clouds", engine::Json::array()}}}});
    Level().setPlayMode(game::PlayMode::Challenge);
    int passed = 0;
    game::LevelHooks::passChallengeLevel = [&] { ++passed; };
    // After the first win passed is 1, so a level is still left and the controller builds it
    // instead of ending the challenge.
    game::LevelHooks::challengeLevelsLeft = [&] { return passed < 2; };
    GameController* c = LoadGame();
    ASSERT_NE(c, nullptr);
    auto* cam = game::CameraController::MainCamera();
    auto* touch = cam->GetComponent<engine::TouchCamera>();
    ASSERT_NE(touch, nullptr);
    EXPECT_TRUE(touch->dragEnabled);
    EXPECT_FALSE(touch->isAnimTime);
    const float fov = game::CameraController::Ins()->defaultViewVal;
    cam->fieldOfView = fov * 1.3f;  // the player zoomed
    const uint64_t serial = c->LevelSerial();

    // The camera is looked down for the taps; the next level puts it back in the challenge pose.
    cam->transform().setPosition({0.f, 115.f, 0.f});
    cam->transform().setEulerAngles({90.f, 0.f, 0.f});
    // The loop watches the serial and not GameState as PlayOut does: the next level starts with
    // state 0 again, and PlayOut would play on into it.
    while (c->LevelSerial() == serial && TapNextFree()) {
    }
    EXPECT_EQ(passed, 1);
    EXPECT_EQ(GameController::Ins(), c);  // the same scene
    EXPECT_EQ(c->LevelSerial(), serial + 1);
    // The zoom factor of 1.3 and the camera pose set above must both be gone once the next level
    // is built.
    EXPECT_FLOAT_EQ(cam->fieldOfView, fov);
    EXPECT_NEAR(glm::distance(cam->transform().position(), engine::Vec3(-2.7f, 120.f, -20.77f)), 0.f, 1e-3f);
    EXPECT_TRUE(touch->isAnimTime);
    EXPECT_EQ(Level().GameState(), 0);
    WaitEntry();
    // The entry of the second level holds the touch camera again until its geese have landed, just
    // as in the first.
    EXPECT_FALSE(touch->isAnimTime);
    EXPECT_FALSE(Level().MovableList().empty());
    EXPECT_EQ(Count(views, "ChallengeSucDialog"), 0);
}

}  // namespace
