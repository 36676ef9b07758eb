#include <gtest/gtest.h>

#include "GameRun.h"

namespace e2e {
namespace {

// A rect of the interface dump: x, y (from the bottom), width, height.
struct Box {
    double x0, y0, x1, y1;
};
Box BoxOf(const Json& e) {
    const Json& r = e["rect"];
    const double x = r.at(0).get<double>(), y = r.at(1).get<double>();
    return {x, y, x + r.at(2).get<double>(), y + r.at(3).get<double>()};
}
bool Inside(const Box& in, const Box& out, double slack) {
    return in.x0 >= out.x0 - slack && in.y0 >= out.y0 - slack && in.x1 <= out.x1 + slack &&
           in.y1 <= out.y1 + slack;
}
bool Overlap(const Box& a, const Box& b) { return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1; }

// Level 12 promises a hat two levels on: the top bar's award tip shows the hat's picture in its cell beside
// the text, and no icon of the level screen has its stand-in name written over its picture.
TEST(LevelScreenLook, TheAwardTipsPictureFitsItsCellAndNoNameCoversAPicture) {
    GameRun run("look");
    run.WriteReturningPlayer(12);
    ASSERT_EQ(run.Play(8.0, Json::array({GameRun::Click(1.0, "HomeCanvas/panel/btnGame")})), 0);
    ASSERT_EQ(run.SceneName(), "Game");
    const std::string tip = "NormalModeUI(Clone)/lvlAward";
    const auto icon = run.Elements(tip + "/awardItem/icon");
    const auto cell = run.Elements(tip + "/awardItem");
    const auto text = run.Elements(tip + "/descLab");
    ASSERT_FALSE(icon.empty());
    ASSERT_FALSE(cell.empty());
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(icon.front().value("sprite", "").rfind("Assets/Res/clothes/", 0), 0u) << "a hat's picture";
    EXPECT_TRUE(Inside(BoxOf(icon.front()), BoxOf(cell.front()), 2.0)) << icon.front()["rect"].dump();
    EXPECT_FALSE(Overlap(BoxOf(icon.front()), BoxOf(text.front())));
    EXPECT_EQ(run.LabelsOverPictures(), std::vector<std::string>{});
}

}  // namespace
}  // namespace e2e
