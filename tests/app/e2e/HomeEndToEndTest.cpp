#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "GameRun.h"

namespace e2e {
namespace {

struct HomeDialog {
    const char* button;  // on the home screen
    const char* dialog;  // the dialog it opens
    const char* close;   // the dialog's button that leaves it
    Json player = Json::object();  // stored values the button needs (GameRun::WritePlayer)
};

void PrintTo(const HomeDialog& c, std::ostream* os) { *os << c.button << " -> " << c.dialog; }

class HomeDialogs : public ::testing::TestWithParam<HomeDialog> {};

// A dialog opened at home lies over the home screen: drawn after it, and its own buttons take the clicks.
TEST_P(HomeDialogs, OpenOverTheHomeScreenAndCloseByTheirOwnButton) {
    const HomeDialog& c = GetParam();
    GameRun run("home");
    run.WritePlayer(5, c.player);
    const std::string dialog = std::string("Canvas/ui/dialog/") + c.dialog;
    ASSERT_EQ(run.Play(2.0, Json::array({GameRun::Click(1.0, std::string("HomeCanvas/") + c.button)})), 0);
    ASSERT_EQ(run.SceneName(), "Home");
    ASSERT_TRUE(run.Shows(dialog));

    int homeTop = -1, dialogBottom = 1 << 30;
    const Json ui = run.Ui();
    for (const auto& e : ui["elements"]) {
        if (!e.value("active", false) || !e.contains("drawIndex")) continue;
        const std::string path = e["path"].get<std::string>();
        const int at = e["drawIndex"].get<int>();
        if (path.rfind("HomeCanvas", 0) == 0) homeTop = std::max(homeTop, at);
        if (path.rfind(dialog + "/", 0) == 0) dialogBottom = std::min(dialogBottom, at);
    }
    ASSERT_GE(homeTop, 0);
    EXPECT_GT(dialogBottom, homeTop) << "the home screen is drawn over the dialog";

    run.WritePlayer(5, c.player);
    ASSERT_EQ(run.Play(3.0, Json::array({GameRun::Click(1.0, std::string("HomeCanvas/") + c.button),
                                         GameRun::Click(2.0, dialog + "/" + c.close)})),
              0);
    EXPECT_FALSE(run.Shows(dialog));
    EXPECT_EQ(run.SceneName(), "Home");
    EXPECT_TRUE(run.Shows("HomeCanvas/panel/btnGame"));
}

INSTANTIATE_TEST_SUITE_P(Home, HomeDialogs,
                         ::testing::Values(HomeDialog{"btnSet", "SetDialog", "bg/btnClose"},
                                           HomeDialog{"btnWinRank", "WinRankDialog", "bg/btnBack"},
                                           HomeDialog{"top/head", "PlayerCardDialog", "bg/btnClose"},
                                           // Ten minutes played today make the online award claimable.
                                           HomeDialog{"online/btnCon/state1/btnGet", "ShowAwardDialog", "bg/btnClose",
                                                      Json{{"onlineTime", 600.0}}}),
                         [](const auto& info) { return std::string(info.param.dialog); });

}  // namespace
}  // namespace e2e
