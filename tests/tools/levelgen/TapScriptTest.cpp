// Where taps land on the screen, and the --input file the solver's taps become.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "ModelBuilder.h"
#include "TestWorld.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/physics/Ray.h"
#include "tools/levelgen/script/TapScriptWriter.h"
#include "tools/levelgen/solve/Solver.h"

using levelgen::Action;
using levelgen::BoardFrame;
using levelgen::CameraPose;
using levelgen::ScreenMapper;
using namespace lgtest;

namespace {

// Gives the tests an engine camera with the same pose as the mapper, and a way back from a script
// point to a board cell. Script points are thus checked against the engine's own projection and
// not against the mapper's arithmetic.
class TapScriptTest : public WorldTest {
  protected:
    engine::Camera* Camera(const CameraPose& pose) {
        auto* obj = engine::GameObject::Create("Main Camera");
        obj->transform().setPosition(pose.position);
        obj->transform().setEulerAngles(pose.euler);
        auto* cam = obj->AddComponent<engine::Camera>();
        cam->fieldOfView = pose.fieldOfView;
        return cam;
    }
    // The board cell under a script point, through the engine camera, at the height of a goose's middle.
    static int32_t CellUnder(engine::Camera* cam, const BoardFrame& frame, const glm::vec2& script) {
        // Script y runs down from the top and engine screen y runs up from the bottom, hence the
        // flip: on a screen 1334 high, script y 100 is engine y 1234.
        const engine::Ray ray =
            cam->ScreenPointToRay(engine::Vec2(script.x, engine::Screen::height() - script.y));
        // Solves origin.y + t * direction.y = 0.5 for t. A ray straight down from a height of 20.5
        // gives t = 20. The ray must not be level, or the division has no answer.
        const float t = (0.5f - ray.origin.y) / ray.direction.y;
        const engine::Vec3 w = ray.GetPoint(t);
        // Back from the world to the board: undo the turn and the scale.
        BoardFrame unturn = frame;
        // The inverse is written as another frame, with the opposite turn and the reciprocal
        // scale, so 0.9 becomes about 1.11. One ToWorld call can undo both because an even scale
        // and a turn about the same centre give the same result in either order.
        unturn.yaw = -frame.yaw;
        unturn.scale = 1.f / frame.scale;
        const glm::vec2 b = unturn.ToWorld({w.x, w.z});
        const auto rc = game::GridData::Ins().GetGridPosition(b.x, b.y);
        return game::GridData::Ins().GetIndex(rc.row, rc.col);
    }
};

TEST_F(TapScriptTest, ScreenPointsAreTheEngineCamerasOnEveryBoardFrame) {
    for (const CameraPose& pose :
         {CameraPose::MainMode(60.f), CameraPose::MainMode(35.f), CameraPose::Challenge(40.f)}) {
        engine::Camera* cam = Camera(pose);
        for (const BoardFrame& frame : {BoardFrame::Make(1.f, false), BoardFrame::Make(0.9f, true)}) {
            const ScreenMapper mapper(pose, frame);
            for (const glm::vec2 p :
                 {glm::vec2(0.5f, 0.5f), glm::vec2(-7.5f, 3.5f), glm::vec2(8.5f, -8.5f)}) {
                const glm::vec2 w = frame.ToWorld(p);
                const engine::Vec3 expected = cam->WorldToScreenPoint({w.x, 0.5f, w.y});
                // No height is passed, so the mapper's default has to match the 0.5 given to the
                // engine camera above.
                const glm::vec2 got = mapper.BoardToScript(p);
                EXPECT_NEAR(got.x, expected.x, 0.01f);
                EXPECT_NEAR(got.y, engine::Screen::height() - expected.y, 0.01f);
            }
        }
        // Each pose makes its own Main Camera, so the last one is removed before the next is
        // created.
        engine::DestroyImmediate(cam->gameObject());
    }
}

TEST_F(TapScriptTest, TheMainCameraLooksStraightDownOnTheBoardCentre) {
    const ScreenMapper mapper(CameraPose::MainMode(60.f), BoardFrame::Make(1.f, false));
    const glm::vec2 centre = mapper.BoardToScript({0.f, 0.f}, 0.f);
    EXPECT_NEAR(centre.x, 375.f, 0.01f);
    EXPECT_NEAR(centre.y, 667.f, 0.01f);
    // Rows grow up the screen, columns to the right.
    EXPECT_LT(mapper.BoardToScript({0.f, 5.f}).y, centre.y);
    EXPECT_GT(mapper.BoardToScript({5.f, 0.f}).x, centre.x);
}

TEST_F(TapScriptTest, ClicksPressesAndSlidesLandOnThePiecesAtTheirTimes) {
    // A goose, an elephant that only needs a press, and an elephant nose to nose with a goose.
    const levelgen::LevelModel m =
        Model({{8, 14, kLeft}, {14, 20, kUp, 15}, {10, 10, kUp, 15}, {16, 10, kDown}}, {}, 0.9f, true);
    const levelgen::SolveResult solution = levelgen::Solver(m).Solve();
    ASSERT_TRUE(solution.solved());
    const CameraPose pose = CameraPose::MainMode(60.f);
    const ScreenMapper mapper(pose, m.frame);
    levelgen::TapScriptWriter::Options options;
    options.start = 4.0;
    const levelgen::TapScriptWriter writer(m, mapper, options);
    engine::Json events;
    std::string error;
    ASSERT_TRUE(writer.Write(solution, events, &error)) << error;
    engine::Camera* cam = Camera(pose);

    // Index of the first event of the current step. A tap takes one event, a press two and a slide
    // three, so the cursor moves by the kind of step and must end exactly at the number of events;
    // a left-over event would show there.
    size_t e = 0;
    bool slid = false;
    for (const auto& step : solution.steps) {
        ASSERT_LT(e, events.size());
        const auto& first = events[e];
        // Step times count from the solver's zero, and the writer shifts them by options.start: a
        // step at 0.0 has to appear at 4.0.
        EXPECT_NEAR(first["time"].get<double>(), 4.0 + step.time, 0.001);
        const glm::vec2 at{first["x"].get<float>(), first["y"].get<float>()};
        EXPECT_EQ(CellUnder(cam, m.frame, at), step.cell);
        switch (step.action.kind) {
            case Action::Kind::Tap:
                EXPECT_EQ(first["action"], "click");
                e += 1;
                break;
            case Action::Kind::Press:
                EXPECT_EQ(first["action"], "down");
                EXPECT_EQ(events[e + 1]["action"], "up");
                EXPECT_EQ(events[e + 1]["x"], first["x"]);
                e += 2;
                break;
            case Action::Kind::Swipe: {
                EXPECT_EQ(first["action"], "down");
                EXPECT_EQ(events[e + 1]["action"], "move");
                EXPECT_EQ(events[e + 2]["action"], "up");
                const glm::vec2 to{events[e + 1]["x"].get<float>(), events[e + 1]["y"].get<float>()};
                EXPECT_NEAR(glm::distance(at, to), options.slidePixels, 0.2f);
                // The finger moves against the elephant's facing (up the board): down the board.
                const auto from = game::GridData::Ins().GetRowCol(CellUnder(cam, m.frame, at));
                const auto toward = game::GridData::Ins().GetRowCol(CellUnder(cam, m.frame, to));
                // This board is turned and scaled, so screen y alone would not tell the direction.
                // Both ends of the slide are taken back to board cells and their rows compared.
                EXPECT_LT(toward.row, from.row);
                slid = true;
                e += 3;
                break;
            }
        }
    }
    EXPECT_EQ(e, events.size());
    // Without this the test could pass on a solution with no slide, leaving the checks of the
    // Swipe case unrun.
    EXPECT_TRUE(slid);

    // The process id in the name keeps test processes that run at the same time from sharing a
    // file.
    const std::string path =
        (std::filesystem::temp_directory_path() / ("levelgen_taps_" + std::to_string(::getpid()) + ".json"))
            .string();
    ASSERT_TRUE(levelgen::TapScriptWriter::Save(events, path, &error)) << error;
    std::ifstream in(path);
    EXPECT_EQ(engine::Json::parse(in), events);
    std::remove(path.c_str());
}

TEST_F(TapScriptTest, TheCameraTemplatesFieldOfViewIsReadWhenItShips) {
    const auto dir = std::filesystem::temp_directory_path();
    const std::string path = (dir / ("levelgen_camera_" + std::to_string(::getpid()) + ".json")).string();
    {
        // The inner scope closes the stream, which flushes the file before it is read below.
        std::ofstream out(path);
        out << R"({"name": "GameCamera", "components": [{"type": "Camera", "fieldOfView": 42.5}]})";
    }
    EXPECT_FLOAT_EQ(CameraPose::TemplateFieldOfView(path), 42.5f);
    // A file that is not there gives the default of 60 degrees and not an error.
    EXPECT_FLOAT_EQ(CameraPose::TemplateFieldOfView((dir / "no_such_camera.json").string()), 60.f);
    std::remove(path.c_str());
}

}  // namespace
