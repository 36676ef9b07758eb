#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <optional>

#include "DumpedBoard.h"
#include "GameRun.h"
#include "ScreenShot.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;
using Box = ScreenShot::Box;
using Goose = DumpedBoard::Goose;

constexpr double kDegToRad = M_PI / 180.0;
constexpr double kTap = 5.0;    // the entry flight is over, no hint has come up yet
constexpr int kTolerance = 40;  // colour steps a pixel must change by: more than the board's faint cell lines

// What one run shows when it ends: its screenshot and its board.
struct Frame {
    std::shared_ptr<ScreenShot> shot;
    DumpedBoard board;
    Json scene;
};

Frame Play(GameRun& run, double seconds, const Json& script, const std::string& name) {
    const fs::path file = run.dir() / (name + ".png");
    EXPECT_EQ(run.Play(seconds, script, "--screenshot " + file.string()), 0);
    const Json scene = run.Scene();
    return {std::make_shared<ScreenShot>(file), DumpedBoard::From(scene, run.Ui()), scene};
}

// The state of every leaf switch on the board: 1 closed, 0 open.
std::vector<int> SwitchStates(const Json& scene) {
    std::vector<int> states;
    for (const auto& o : scene.value("objects", Json::array()))
        for (const auto& c : o.value("components", Json::array()))
            if (c.value("type", "") == "ATSwitch")
                states.push_back(c.value("fields", Json::object()).value("val", -1));
    return states;
}

// The geese of a shipped main-mode layout as the table holds them.
Json LayoutGeese(const std::string& layout) {
    std::ifstream in(std::string(VANDRA_SOURCE_DIR) + "/content/Assets/Config/levelMap.json");
    return Json::parse(in)["levelMap"][layout]["movables"];
}

Json StartAndTap(const DumpedBoard& board, const Goose& g) {
    const auto at = board.ToScreen(g.position);
    Json script = Json::array({GameRun::Click(1.0, "HomeCanvas/panel/btnGame")});
    if (at) script.push_back(GameRun::Tap(kTap, (*at)[0], (*at)[1]));
    return script;
}

const Goose* ByIndex(const DumpedBoard& board, const std::string& index) {
    for (const auto& g : board.geese())
        if (g.index == index) return &g;
    return nullptr;
}

// A goose with another right ahead of it, on the next cell it faces.
std::optional<std::pair<Goose, Goose>> BumpPair(const DumpedBoard& board) {
    for (const auto& a : board.geese()) {
        const double fx = std::sin(a.yaw * kDegToRad) * board.cell(),
                     fz = std::cos(a.yaw * kDegToRad) * board.cell();
        for (const auto& b : board.geese())
            if (std::hypot(b.position[0] - a.position[0] - fx, b.position[2] - a.position[2] - fz) <
                0.1 * board.cell())
                return std::make_pair(a, b);
    }
    return std::nullopt;
}

// A goose that stands clear of both, its cell taking only the standing clip's breath.
std::optional<Goose> FarFrom(const DumpedBoard& board, const Goose& a, const Goose& b) {
    for (const auto& g : board.geese())
        if (std::hypot(g.position[0] - a.position[0], g.position[2] - a.position[2]) > 1.9 * board.cell() &&
            std::hypot(g.position[0] - b.position[0], g.position[2] - b.position[2]) > 1.9 * board.cell())
            return g;
    return std::nullopt;
}

// A tapped goose bumps into the one ahead of it: while its strike and the other's being hit play, the two
// cells look other than when both stand again a moment later (the dizzy stars and the ripple stay on screen
// all the while); a goose standing apart changes far less over the same time.
TEST(ClipsOnScreenEndToEnd, AStrikeAndABeingHitShowInTheirCells) {
    GameRun run("bump");
    run.WriteReturningPlayer(2);
    const Frame before =
        Play(run, kTap - 0.1, Json::array({GameRun::Click(1.0, "HomeCanvas/panel/btnGame")}), "before");
    const auto pair = BumpPair(before.board);
    ASSERT_TRUE(pair.has_value()) << "level 2 has a goose right behind another";
    const auto& [striker, struck] = *pair;
    const auto apart = FarFrom(before.board, striker, struck);
    ASSERT_TRUE(apart.has_value());
    const Json script = StartAndTap(before.board, striker);
    const Frame peak = Play(run, kTap + 0.1, script, "peak");
    const Frame after = Play(run, kTap + 0.75, script, "after");
    ASSERT_TRUE(peak.shot->ok() && after.shot->ok());
    for (const Frame* f : {&peak, &after}) {
        const Goose* g = ByIndex(f->board, striker.index);
        ASSERT_NE(g, nullptr);
        EXPECT_FALSE(g->moving) << "the bump stopped it";
        EXPECT_NEAR(g->position[0], striker.position[0], 1e-3) << "back on its cell";
        EXPECT_NEAR(g->position[2], striker.position[2], 1e-3) << "back on its cell";
    }
    auto changed = [&](const Goose& g) {
        return peak.shot->Differ(*after.shot, ScreenShot::CellAt(peak.board, g.position), kTolerance);
    };
    const int calm = changed(*apart);
    EXPECT_GT(changed(striker), 3 * calm + 20) << "strike, against " << calm << " of a standing goose";
    EXPECT_GT(changed(struck), 3 * calm + 20) << "being hit, against " << calm << " of a standing goose";
}

// A goose running out waddles: in step with the run clip, its look swings between two poses. Followed on
// screen, it looks more unlike itself half a stride on than a whole stride on, and unlike itself standing.
TEST(ClipsOnScreenEndToEnd, ARunningGooseShowsItsStride) {
    GameRun run("run");
    run.WriteReturningPlayer(2);
    const Frame before =
        Play(run, kTap - 0.1, Json::array({GameRun::Click(1.0, "HomeCanvas/panel/btnGame")}), "before");
    const auto order = before.board.FreeOrder();
    ASSERT_TRUE(order && !order->empty());
    const Goose runner = order->front();
    const Json script = StartAndTap(before.board, runner);
    // The stride is half a second: a quarter of it leans one way, three quarters the other.
    const Frame a = Play(run, kTap + 0.125, script, "a");
    const Frame half = Play(run, kTap + 0.375, script, "half");
    const Frame whole = Play(run, kTap + 0.625, script, "whole");
    auto where = [&](const Frame& f, bool moving) {
        const Goose* g = ByIndex(f.board, runner.index);
        EXPECT_TRUE(g && g->moving == moving) << (moving ? "running" : "standing");
        return g ? f.board.CellOnScreen(g->position) : std::nullopt;
    };
    const auto at = where(a, true), atHalf = where(half, true), atWhole = where(whole, true),
               standing = where(before, false);
    ASSERT_TRUE(at && atHalf && atWhole && standing);
    // The goose and a little of the ground around it, followed to where it is in the other picture.
    const Box box = ScreenShot::Around(at->centre, at->half * 1.6);
    auto unlike = [&](const Frame& other, const DumpedBoard::ScreenCell& there) {
        return a.shot->Differ(*other.shot, box, kTolerance,
                              static_cast<int>(std::lround(there.centre[0] - at->centre[0])),
                              static_cast<int>(std::lround(there.centre[1] - at->centre[1])));
    };
    const int sameStep = unlike(whole, *atWhole);
    EXPECT_GT(unlike(half, *atHalf), 2 * sameStep + 20) << "against " << sameStep << " a stride on";
    EXPECT_GT(unlike(before, *standing), 2 * sameStep + 20) << "against " << sameStep << " a stride on";
}

// The first goose of level 23 that reaches the race track flips each of its leaf switches, open to closed
// or closed to open, and each switch's cell then looks other than before the tap, while a plain goose's cell
// hardly changes.
TEST(ClipsOnScreenEndToEnd, ALeafSwitchLooksOtherOnceAGooseReachesTheTrack) {
    GameRun run("leaf");
    run.WritePlayer(23, {{"movableUnlocks", {1, 2, 3, 4, 5, 6, 7, 8, 9}}});
    const fs::path taps = run.dir() / "taps.json";
    const std::string solve = std::string(VANDRA_BINARY_DIR) +
                              "/tools/levelgen/levelsolve --level 23 --start " + std::to_string(kTap) +
                              " --input-out " + taps.string() + " > /dev/null";
    ASSERT_EQ(std::system(solve.c_str()), 0);
    const Json solved = GameRun::ReadJson(taps);
    ASSERT_FALSE(solved.empty());
    ASSERT_EQ(solved[0].value("action", ""), "click") << "the first move is a plain tap";
    const Json start = Json::array({GameRun::Click(1.0, "HomeCanvas/panel/btnGame")});
    Json script = start;
    script.push_back(solved[0]);

    const Frame before = Play(run, kTap - 0.1, start, "before");
    const Frame after = Play(run, kTap + 3.0, script, "after");
    ASSERT_TRUE(before.shot->ok() && after.shot->ok());
    const std::vector<int> states = SwitchStates(before.scene);
    ASSERT_FALSE(states.empty());
    std::vector<int> flipped;
    for (int v : states) {
        EXPECT_TRUE(v == 0 || v == 1) << v;
        flipped.push_back(1 - v);
    }
    EXPECT_EQ(SwitchStates(after.scene), flipped) << "flipped by the goose on the track";

    std::vector<std::string> switched;
    std::optional<Goose> plain;
    for (const Json& g : LayoutGeese("23"))
        if (g.value("aType", 0) == 2) switched.push_back(g.value("index", ""));
    for (const auto& g : before.board.geese()) {
        const Goose* later = ByIndex(after.board, g.index);
        if (g.kind == "MovableNormal" && !plain && later && later->position == g.position &&
            std::find(switched.begin(), switched.end(), g.index) == switched.end())
            plain = g;
    }
    ASSERT_TRUE(plain.has_value());
    const int calm =
        before.shot->Differ(*after.shot, ScreenShot::CellAt(before.board, plain->position), kTolerance);
    int shown = 0;
    for (const std::string& index : switched) {
        const Goose* g = ByIndex(before.board, index);
        if (!g || !ByIndex(after.board, index)) continue;
        ++shown;
        EXPECT_GT(before.shot->Differ(*after.shot, ScreenShot::CellAt(before.board, g->position), kTolerance),
                  3 * calm + 20)
            << "switch on " << index << ", against " << calm << " of a plain goose";
    }
    EXPECT_GT(shown, 0);
}

}  // namespace
}  // namespace e2e
