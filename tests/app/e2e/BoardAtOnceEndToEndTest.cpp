#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <optional>

#include "DumpedBoard.h"
#include "GameRun.h"

namespace e2e {
namespace {

Json Table(const std::string& name) {
    std::ifstream in(std::string(VANDRA_SOURCE_DIR) + "/content/Assets/Config/" + name + ".json");
    return Json::parse(in)[name];
}

size_t LayoutGeese(const std::string& layout) { return Table("levelMap")[layout]["movables"].size(); }

// An input event that only leaves a line in the log when the frame of its time runs: a click on an element
// that does not exist.
constexpr const char* kMarker = "input script: no active interface element Marker/";
Json Marker(int frame) {
    return GameRun::Click(frame / 60.0, std::string("Marker/") + std::to_string(frame));
}

// The marker frames logged before the first line holding `text`, the last first; none when it is not logged.
std::optional<std::vector<int>> MarkersBefore(const std::string& log, const std::string& text) {
    const size_t at = log.find(text);
    if (at == std::string::npos) return std::nullopt;
    std::vector<int> frames;
    for (size_t p = log.rfind(kMarker, at); p != std::string::npos && p < at;
         p = p == 0 ? std::string::npos : log.rfind(kMarker, p - 1)) {
        frames.push_back(std::stoi(log.substr(p + std::string(kMarker).size())));
        if (p == 0) break;
    }
    return frames;
}

// The biggest shipped board is all there a second after the start tap, while its entry flight is still
// under way, not goose by goose over seconds.
TEST(BoardAtOnceEndToEnd, TheBiggestBoardStandsWholeASecondAfterTheStartTap) {
    const size_t want = LayoutGeese("40");
    ASSERT_GE(want, 100u);
    GameRun run("board_at_once");
    run.WriteReturningPlayer(40);
    ASSERT_EQ(run.Play(2.0, Json::array({GameRun::Click(1.0, "HomeCanvas/panel/btnGame")})), 0);
    ASSERT_EQ(run.SceneName(), "Game");
    const DumpedBoard board = DumpedBoard::From(run.Scene(), run.Ui());
    EXPECT_EQ(board.geese().size(), want);
}

// At the moment the entry flight of the biggest shipped board ends, every goose of it stands on its own cell:
// the board is built before the flight, not goose by goose behind it. The first run finds the frame of the
// flight's end from markers in the log; the second stops in that frame and reads the scene.
TEST(BoardAtOnceEndToEnd, EveryGooseOfTheBiggestBoardIsOnItsCellWhenTheEntryFlightEnds) {
    const Json row = Table("level")["40"];
    const Json layout = Table("levelMap")[std::to_string(row["invokeId"].get<int>())];
    Json script = Json::array({GameRun::Click(1.0, "HomeCanvas/panel/btnGame")});
    for (int frame = 60; frame <= 60 * 12; ++frame) script.push_back(Marker(frame));

    GameRun probe("board_at_once_probe");
    probe.WriteReturningPlayer(40);
    ASSERT_EQ(probe.Play(12.0, script), 0);
    const auto before = MarkersBefore(probe.Log(), "enterAni  finish");
    ASSERT_TRUE(before.has_value() && !before->empty()) << "the entry flight did not end";
    const int endFrame = before->front();
    // The flight of 100 geese takes 2.75 s (five waves 0.15 s apart, 2 s each); the board is built within a
    // second of the start tap before it.
    EXPECT_LE(endFrame / 60.0 - 1.0, 2.75 + 1.0)
        << "the flight ended " << endFrame / 60.0 << " s into the run";

    GameRun run("board_at_once_end");
    run.WriteReturningPlayer(40);
    // Marker k is handled in the frame that ends at k / 60 s; the run stops once that frame is done.
    ASSERT_EQ(run.Play((endFrame - 0.5) / 60.0, script), 0);
    const auto again = MarkersBefore(run.Log(), "enterAni  finish");
    ASSERT_TRUE(again.has_value()) << "the flight had not ended when the run stopped";
    // Stopped in the frame of the flight's end: no marker of a later frame was delivered.
    EXPECT_EQ(run.Log().find(std::string(kMarker) + std::to_string(endFrame + 1)), std::string::npos);

    // Where each goose's cell lies in the world: the board node turned and scaled by the level's row.
    const double s = row["lvProp"].get<double>();
    const double yaw = row["isRotate"].get<int>() == 1 ? M_PI / 4 : 0.0;
    std::map<std::string, std::array<double, 2>> cells;
    for (const auto& m : layout["movables"]) {
        const int index = std::stoi(m["index"].get<std::string>());
        const double x = (index % 30 - 14.5) * s, z = (index / 30 - 14.5) * s;
        cells[m["index"].get<std::string>()] = {x * std::cos(yaw) + z * std::sin(yaw),
                                                -x * std::sin(yaw) + z * std::cos(yaw)};
    }
    const DumpedBoard board = DumpedBoard::From(run.Scene(), run.Ui());
    EXPECT_EQ(board.geese().size(), cells.size());
    int onCell = 0;
    for (const auto& g : board.geese()) {
        if (g.kind == "MovableFarmer") continue;  // no part of the flight: it patrols from the start
        ASSERT_TRUE(cells.count(g.index)) << g.index;
        const auto& c = cells[g.index];
        EXPECT_NEAR(g.position[0], c[0], 1e-3) << g.kind << " " << g.index;
        EXPECT_NEAR(g.position[1], 0.0, 1e-3) << g.kind << " " << g.index;
        EXPECT_NEAR(g.position[2], c[1], 1e-3) << g.kind << " " << g.index;
        ++onCell;
    }
    EXPECT_GE(onCell, 100);
}

}  // namespace
}  // namespace e2e
