/*
 * Checks what entering a fruit level builds: the pieces and their cells, the board's scale and
 * turn, the camera's drop, the guide and mechanic dialogs, shadows and the idle hint. The tests
 * write the tables and user settings first, because the build reads them on entry, and then
 * inspect the objects under the level node or search the world for them. Much of it happens in
 * timed steps after entry, so several checks come in pairs around a moment. A level that cannot be
 * built must log an error and lead to the Home scene.
 */
#include <gtest/gtest.h>

#include "FruitFixture.h"
#include "engine/camera/Camera.h"
#include "engine/render/components/Light.h"
#include "engine/ui/graphics/Text.h"
#include "game/fruit/scene/LightShadower.h"
#include "game/fruit/ui/EatGameUI.h"
#include "game/levelplay/camera/CameraController.h"
#include "game/levelui/hud/GuideUI.h"
#include "game/levelui/topbar/ChallengeModeUI.h"
#include "game/shared/scene/FPSMonitor.h"

namespace {

using fruittest::Fruit;
using fruittest::Goose;
using fruittest::Piece;

class LevelBuildTest : public fruittest::FruitTest {
  protected:
    // The parent of the built pieces, so the order of its children is the order in which they were
    // built.
    engine::GameObject* Node() { return logic().gameRoot->levelNode.get(); }
    template <class T>
    T* Find() {
        // Searches the whole world and gives null when there is none, which the tests also use to
        // prove that something was not created.
        return engine::World::Get().FindObjectOfType<T>();
    }
};

TEST_F(LevelBuildTest, PiecesAreNamedByTheirCellsAndBuiltInLayoutOrder) {
    Board({Goose(10, 12, 0.f, 3),
           Fruit(4, 4, 5),
           {800, 3, 180.f, 2, 30},
           {801, 4, 270.f, 6, 2},
           Fruit(6, 6, 7)});
    Enter();
    std::vector<std::string> names;
    for (engine::Transform* c : Node()->transform().children()) names.push_back(c->gameObject()->name());
    // The name is x + 30 * y: (10, 12) gives 10 + 360 = 370. Cell 800 is (20, 26), since 26 * 30 =
    // 780.
    EXPECT_EQ(names, (std::vector<std::string>{"370", "124", "800", "801", "186"}));
    EXPECT_FLOAT_EQ(F(4, 4)->transform().localPosition().y, 0.5f);  // fruit stands half a unit higher
    EXPECT_FLOAT_EQ(G(10, 12)->transform().localPosition().y, 0.f);
    // Cells 0 to 29 are centred on 14.5, so column 10 stands at 10 - 14.5 = -4.5.
    EXPECT_FLOAT_EQ(G(10, 12)->transform().localPosition().x, -4.5f);
    EXPECT_EQ(G(20, 26)->faceType, game::EatAnimalFaceType::down);
    // The countdown and the bomb goose count as animals beside the plain one.
    EXPECT_EQ(logic().Animals().size(), 3u);
    EXPECT_EQ(logic().Fruits().size(), 2u);
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0);
}

TEST_F(LevelBuildTest, TheBoardScalesWithTheRowAndTurnsByMinus45) {
    Board({Goose(15, 15, 0.f)}, 0.9f, 1);
    Enter();
    const engine::Vec3 s = Node()->transform().localScale();
    EXPECT_FLOAT_EQ(s.x, 0.9f);
    EXPECT_FLOAT_EQ(s.y, 1.f);
    EXPECT_FLOAT_EQ(s.z, 0.9f);
    // Euler angles are read back within a full turn, so -45 appears as 315.
    EXPECT_NEAR(Node()->transform().localEulerAngles().y, 315.f, 0.01f);
    // The goose's way follows the board: facing up on the turned board is 45 degrees off the world's z.
    const engine::Vec3 f = G(15, 15)->transform().forward();
    EXPECT_NEAR(f.x, -std::sqrt(0.5f), 1e-4f);
    EXPECT_NEAR(f.z, std::sqrt(0.5f), 1e-4f);
    // The goose must still find its way off a board that is both scaled and turned.
    TapAndSettle(G(15, 15));
    RunUntil([this] { return logic().Animals().empty(); });
    EXPECT_TRUE(logic().Animals().empty());  // it left over the track
}

TEST_F(LevelBuildTest, ALevelThatCannotBeBuiltSaysSoAndGoesHome) {
    struct Case {
        const char* what;
        std::function<void()> table;
        std::string logged;
    };
    // Each later case calls Board first, because the case before it left a broken table; then it
    // spoils only the table it is about.
    const std::vector<Case> cases = {
        {"no row",
         [] {
             SetTable("sheeplevel", {{"2", {{"level", 2}, {"invokeId", 2}, {"levelgroup", 1}}}});
         },
         "吃水果关卡无法开始: 关卡 1, sheeplevel 没有这一关"},
        {"no layout",
         [this] {
             Board({Goose(1, 1, 0.f)});
             SetTable("sheepLevelMap", {{"9", {{"level", 9}, {"objs", engine::Json::array()}}}});
         },
         "ConfigSheepLevelMap levelData is null"},
        {"no objs",
         [this] {
             Board({Goose(1, 1, 0.f)});
             SetTable("sheepLevelMap", {{"1", {{"level", 1}, {"name", "empty"}}}});
         },
         "吃水果关卡无法开始: 关卡 1, 布局 1 没有 objs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Old log lines and scene changes would let a case pass on the results of the one before.
        scenes.clear();
        log->Clear();
        c.table();
        // Starts the challenge directly and allows ten frames for the failure to come through.
        cm().ResetChallenge();
        Frames(10);
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error, c.logged));
        EXPECT_EQ(scenes, (std::vector<std::string>{"Home"}));
    }
}

TEST_F(LevelBuildTest, TheCameraDropsInThenTheGuideShowsOnLevelOne) {
    Board({Goose(10, 12, 0.f), Goose(3, 3, 90.f)});
    Enter();
    engine::Camera* cam = game::CameraController::MainCamera();
    ASSERT_NE(cam, nullptr);
    EXPECT_GT(cam->transform().position().y, 180.f);
    EXPECT_NEAR(cam->transform().position().x, -3.5f, 1e-3f);
    // The drop ends before 1.55 s and the guide appears only after it, by 1.85 s. The two checks
    // pin that order.
    Seconds(1.55f);
    EXPECT_NEAR(cam->transform().position().y, 120.f, 1e-3f);
    EXPECT_NEAR(cam->transform().position().z, -20.77f, 1e-3f);
    EXPECT_EQ(Find<game::GuideUI>(), nullptr);
    Seconds(0.3f);
    auto* guide = Find<game::GuideUI>();
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(logic().gameUI->txtLevel->gameObject()->parentObject()->activeSelf());
    EXPECT_EQ(logic().gameUI->txtLevel->text(), "新手引导");
    // The guide level shows its own label in place of the challenge bar; the test on level 21
    // expects the reverse.
    EXPECT_EQ(Find<game::ChallengeModeUI>(), nullptr);
    EXPECT_FALSE(Opened("MechanismDialog"));
}

TEST_F(LevelBuildTest, TheMechanicDialogOpensOncePerNewCoverKind) {
    // Marks the guide as done, so that level 21 is played and not the guide level.
    um().setEatGuideLevel(1);
    const std::vector<Piece> shell = {{5 + 150, 2, 0.f, 1, 0, 1, 2}, Goose(9, 9, 0.f)};
    Board(shell, 1.f, 0, 21);
    Enter();
    // 1.4 s and 1.6 s lie on either side of the end of the camera's drop, which the dialog waits
    // for.
    Seconds(1.4f);
    EXPECT_FALSE(Opened("MechanismDialog"));
    Seconds(0.2f);
    ASSERT_TRUE(Opened("MechanismDialog"));
    EXPECT_EQ(std::any_cast<int32_t>(views.back().param), 8);
    EXPECT_NE(Find<game::ChallengeModeUI>(), nullptr);
    EXPECT_FALSE(logic().gameUI->txtLevel->gameObject()->parentObject()->activeSelf());
    views.clear();
    // The same cover kind comes up again, so the dialog must stay shut even long after the drop.
    Enter();
    Seconds(2.f);
    EXPECT_FALSE(Opened("MechanismDialog"));
}

TEST_F(LevelBuildTest, ShadowsFollowTheTableAndThePlayersChoice) {
    struct Case {
        int isShadow;
        int handShadow;
        int sysShadow;
        bool shadows;
        bool monitor;
    };
    // With a hand value of -1 the system value decides, and the monitor runs only if that gives
    // shadows. A hand value of 0 or 1 overrides the system value and keeps the monitor off. An
    // isShadow of 0 beats both.
    for (const Case& c : {Case{1, -1, 1, true, true}, Case{1, 1, 0, true, false}, Case{1, 0, 1, false, false},
                          Case{1, -1, 0, false, false}, Case{0, 1, 1, false, false}}) {
        SCOPED_TRACE(testing::Message() << c.isShadow << " " << c.handShadow << " " << c.sysShadow);
        SetPublic({{"noOps", 0}, {"isShadow", c.isShadow}});
        um().setHandShadow(c.handShadow);
        um().setSysShadow(c.sysShadow);
        Board({Goose(1, 1, 0.f)});
        Enter();
        auto* shadower = Find<game::LightShadower>();
        ASSERT_NE(shadower, nullptr);
        EXPECT_EQ(shadower->lightObj->shadows() == engine::LightShadows::Hard, c.shadows);
        EXPECT_EQ(game::FPSMonitor::Ins()->enableMonitor, c.monitor);
    }
}

TEST_F(LevelBuildTest, TheIdleHintPointsAtTheGuideGooseOnLevelOne) {
    // The table's 2 is the idle time in seconds, so the hint is up at 2.1 s.
    SetPublic({{"noOps", 2}});
    Board({Goose(3, 3, 0.f), Goose(10, 12, 90.f),
           Goose(11, 12, 0.f)});  // 370 is blocked; the hint shows it anyway
    Enter();
    Seconds(2.1f);
    EXPECT_EQ(logic().opsTipMovable.get(), G(10, 12));
}

TEST_F(LevelBuildTest, TheHintNeverPicksAGooseThatLeftTheBoard) {
    SetPublic({{"noOps", 1}});
    um().setEatGuideLevel(1);
    Board({Goose(3, 3, 0.f), Goose(20, 3, 0.f)}, 1.f, 0, 21);
    Enter();
    Seconds(1.1f);
    auto* first = logic().opsTipMovable.get();
    ASSERT_EQ(first, G(3, 3));
    first->Recycle();  // gone from the board without leaving the list by the rules
    std::erase_if(logic().animals, [first](const auto& r) { return r.get() == first; });
    // Being active again, the goose cannot be turned down for a hidden object; only its absence
    // from the list can rule it out.
    first->gameObject()->SetActive(true);  // a stale handle that still exists
    Seconds(1.1f);
    EXPECT_EQ(logic().opsTipMovable.get(), G(20, 3));
}

}  // namespace
