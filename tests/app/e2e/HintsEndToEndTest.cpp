#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "DumpedBoard.h"
#include "GameRun.h"
#include "ScreenShot.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;
using Box = ScreenShot::Box;

const ScreenShot::Rgb kArrow{0xD8, 0x43, 0x6E};    // the pointer of every hint hand
const ScreenShot::Rgb kBubble{0xFF, 0xF4, 0xDC};   // its label's bubble
const ScreenShot::Rgb kOutline{0x40, 0x26, 0x14};  // a goose's outline
const std::vector<std::string> kHandParts = {"stem", "barbA", "barbB", "bubble"};

Json Start() { return Json::array({GameRun::Click(1.0, "HomeCanvas/panel/btnGame")}); }

Box CellOf(const DumpedBoard& board, const DumpedBoard::Goose& g) {
    return ScreenShot::CellAt(board, g.position);
}

// What the hand of a hint covers on screen, piece by piece, from the interface dump.
std::vector<Box> HandPieces(const GameRun& run, const std::string& hand, double height) {
    std::vector<Box> boxes;
    for (const std::string& part : kHandParts)
        for (const Json& e : run.Elements(hand + "/" + part))
            boxes.push_back(ScreenShot::OfElement(e, height));
    return boxes;
}

// The hand is drawn, points at the cell from beside it and leaves the cell in sight.
void ExpectBeside(const GameRun& run, const ScreenShot& shot, const std::string& hand, const Box& cell,
                  double height) {
    const auto pieces = HandPieces(run, hand, height);
    ASSERT_EQ(pieces.size(), kHandParts.size()) << hand << " is not on screen";
    int arrow = 0;
    for (const Box& piece : pieces) {
        EXPECT_FALSE(piece.Overlaps(cell)) << hand << " covers the cell";
        arrow += shot.Count(piece, kArrow, 12);
    }
    EXPECT_GT(arrow, 100) << "the pointer shows";
    EXPECT_EQ(shot.Count(cell, kArrow, 12), 0);
    EXPECT_EQ(shot.Count(cell, kBubble, 6), 0);
    // The hand sits within reach of the cell: it points at this cell, not at one across the board.
    const double cx = (cell.x0 + cell.x1) / 2, cy = (cell.y0 + cell.y1) / 2;
    const Box near = Box{cx, cy, cx, cy}.Grown(60);
    bool close = false;
    for (const Box& piece : pieces) close = close || piece.Overlaps(near);
    EXPECT_TRUE(close) << hand << " is far from the cell";
}

// Five seconds without a tap: the hint outlines one goose and its hand points at it from beside, the
// goose's cell showing the goose and its outline, not the hand.
TEST(HintsEndToEnd, TheIdleHintOutlinesItsGooseAndTheHandLeavesTheGooseInSight) {
    GameRun run("idle_hint");
    run.WriteReturningPlayer(2);
    ASSERT_EQ(run.Play(5.5, Start()), 0);
    ASSERT_EQ(run.SceneName(), "Game");
    const DumpedBoard idle = DumpedBoard::From(run.Scene(), run.Ui());
    for (const auto& g : idle.geese()) EXPECT_EQ(g.outline, 0.0) << g.index;
    EXPECT_FALSE(run.Shows("GameScene/opsTip"));

    // The outline pulses between 4 and 0.1 pixels: look when it is wide.
    const fs::path file = run.dir() / "hint.png";
    for (double at : {7.5, 8.0, 8.5, 9.0}) {
        ASSERT_EQ(run.Play(at, Start(), "--screenshot " + file.string()), 0);
        const Json ui = run.Ui();
        const DumpedBoard board = DumpedBoard::From(run.Scene(), ui);
        std::optional<DumpedBoard::Goose> hinted;
        int outlined = 0;
        for (const auto& g : board.geese())
            if (g.outline > 0) ++outlined, hinted = g;
        ASSERT_EQ(outlined, 1) << "one goose is hinted";
        if (hinted->outline < 2.0) continue;

        const double height = ui["screen"]["height"].get<double>();
        const ScreenShot shot(file);
        ASSERT_TRUE(shot.ok());
        const Box cell = CellOf(board, *hinted);
        ExpectBeside(run, shot, "GameScene/opsTip/hand", cell, height);
        EXPECT_GT(shot.Count(cell.Grown(4), kOutline, 20), 10) << "the outline shows on the hinted goose";
        for (const auto& g : board.geese())
            if (g.outline == 0) EXPECT_EQ(shot.Count(CellOf(board, g), kOutline, 20), 0) << g.index;
        return;
    }
    FAIL() << "the outline never came up wide";
}

struct PointerCase {
    const char* name;
    int level;
    double seconds;
    bool closeIntro;    // the kind's introduction is closed, which brings its slide-in tip
    const char* hand;   // the hand's holder in the interface dump
    const char* kind;   // the goose pointed at: the first of this kind...
    const char* index;  // ...or the one on this cell
};

void PrintTo(const PointerCase& c, std::ostream* os) { *os << c.name; }

class HintPointers : public ::testing::TestWithParam<PointerCase> {};

// The first level's tap guide and the elephant's slide-in tip point at their goose from beside it.
TEST_P(HintPointers, PointAtTheirGooseFromBeside) {
    const PointerCase& c = GetParam();
    GameRun run(c.name);
    run.WriteReturningPlayer(c.level);
    Json script = Start();
    if (c.closeIntro) script.push_back(GameRun::Click(5.0, "Canvas/ui/dialog/MechanismDialog/bg/btnClose"));
    const fs::path file = run.dir() / "shot.png";
    ASSERT_EQ(run.Play(c.seconds, script, "--screenshot " + file.string()), 0);
    const Json ui = run.Ui();
    const DumpedBoard board = DumpedBoard::From(run.Scene(), ui);
    std::optional<DumpedBoard::Goose> target;
    for (const auto& g : board.geese())
        if (!target && (g.kind == c.kind || g.index == c.index)) target = g;
    ASSERT_TRUE(target.has_value());
    const ScreenShot shot(file);
    ASSERT_TRUE(shot.ok());
    ExpectBeside(run, shot, c.hand, CellOf(board, *target), ui["screen"]["height"].get<double>());
}

INSTANTIATE_TEST_SUITE_P(
    Hints, HintPointers,
    ::testing::Values(PointerCase{"TapGuide", 1, 5.0, false, "GuideUI(Clone)/finger/hand", "", "405"},
                      PointerCase{"ElephantTip", 7, 6.5, true, "MechanismTip(Clone)/finger/ske",
                                  "MovableElephant", "-"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e
