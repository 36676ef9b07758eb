#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <ostream>

#include "DumpedBoard.h"
#include "GameRun.h"

namespace e2e {
namespace {

struct VideoCase {
    const char* answer;    // --video
    const char* javaSide;  // what the game logs on the Java side's answer
    bool granted;
};

void PrintTo(const VideoCase& c, std::ostream* os) { *os << "--video " << c.answer; }

// Which way each goose faces, by its cell.
std::map<std::string, long> Facings(const GameRun& run) {
    std::map<std::string, long> out;
    const DumpedBoard board = DumpedBoard::From(run.Scene(), run.Ui());
    for (const auto& g : board.geese()) out[g.index] = (std::lround(g.yaw) % 360 + 360) % 360;
    return out;
}

class RewardedVideo : public ::testing::TestWithParam<VideoCase> {};

// A player with no shuffle prop opens its dialog from the prop button and asks for a video. The desktop
// host answers; only a watched video shuffles the geese and closes the dialog. A failed or closed video
// leaves the board as it was and the dialog open.
TEST_P(RewardedVideo, OnlyAWatchedVideoGrantsThePropOfTheDialog) {
    const VideoCase& c = GetParam();
    GameRun run("video");
    ASSERT_EQ(run.Play(8.0), 0);
    const auto before = Facings(run);
    ASSERT_FALSE(before.empty());
    const Json itemsBefore = run.Store().value("user_item", std::string("{}"));

    GameRun asked("video_asked");
    const Json script = Json::array({GameRun::Click(5.0, "GameScene/btns/btnShuffle"),
                                     GameRun::Click(6.0, "Canvas/ui/dialog/PropDialog/bg/btnVideo")});
    ASSERT_EQ(asked.Play(8.0, script, std::string("--video ") + c.answer), 0);
    const std::string log = asked.Log();
    EXPECT_NE(log.find(std::string("desktop host: PlayVideo answers ") + c.answer), std::string::npos);
    EXPECT_NE(log.find(c.javaSide), std::string::npos);
    EXPECT_EQ(log.find("视频结果重复"), std::string::npos) << "one answer per request";

    const auto after = Facings(asked);
    ASSERT_EQ(after.size(), before.size());
    int turned = 0;
    for (const auto& [cell, facing] : after) turned += facing != before.at(cell);
    if (c.granted) {
        EXPECT_GT(turned, 0) << "the shuffle turned no goose";
        EXPECT_FALSE(asked.Shows("Canvas/ui/dialog/PropDialog"));
    } else {
        EXPECT_EQ(turned, 0);
        EXPECT_TRUE(asked.Shows("Canvas/ui/dialog/PropDialog/bg/btnVideo"));
    }
    // A video lends one use; it buys no prop.
    EXPECT_EQ(asked.Store().value("user_item", std::string("{}")), itemsBefore);
}

INSTANTIATE_TEST_SUITE_P(Answers, RewardedVideo,
                         ::testing::Values(VideoCase{"success", "接收到java的OnVideoSuccess", true},
                                           VideoCase{"fail", "接收到java的OnVideoFail", false},
                                           VideoCase{"close", "接收到java的OnVideoClose", false}),
                         [](const auto& info) { return std::string(info.param.answer); });

}  // namespace
}  // namespace e2e
