#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "GameRun.h"
#include "PictureRegions.h"
#include "engine/assets/Picture.h"

namespace fs = std::filesystem;

namespace e2e {
namespace {

// A rect of the interface dump in screen pixels: x, y from the bottom, width, height.
struct Box {
    double x0, y0, x1, y1;
};
Box BoxOf(const Json& e) {
    const Json& r = e["rect"];
    const double x = r.at(0).get<double>(), y = r.at(1).get<double>();
    return {x, y, x + r.at(2).get<double>(), y + r.at(3).get<double>()};
}

Box ClipOf(const Json& e) {
    const Json& r = e["clip"];
    const double x = r.at(0).get<double>(), y = r.at(1).get<double>();
    return {x, y, x + r.at(2).get<double>(), y + r.at(3).get<double>()};
}
bool Inside(const Box& in, const Box& out) {
    return in.x0 >= out.x0 - 0.5 && in.y0 >= out.y0 - 0.5 && in.x1 <= out.x1 + 0.5 && in.y1 <= out.y1 + 0.5;
}

bool Has(const Json& e, const std::string& component) {
    for (const auto& c : e.value("components", Json::array()))
        if (c == component) return true;
    return false;
}

std::shared_ptr<engine::Picture> Shot(const std::filesystem::path& file) {
    std::string error;
    auto pic = engine::Picture::Decode("shot", file, error);
    EXPECT_TRUE(pic) << error;
    return pic;
}

double Luminance(uint32_t rgba) {
    auto lin = [](uint32_t byte) {
        const double v = byte / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(rgba >> 24 & 0xFF) + 0.7152 * lin(rgba >> 16 & 0xFF) + 0.0722 * lin(rgba >> 8 & 0xFF);
}

// How well the ink of a badge stands out of its fill on screen: the contrast ratio of the badge's usual
// colour (its median luminance) to its darkest ink. Borders are left out by an inset.
double BadgeContrast(const engine::Picture& shot, const Box& box, double inset) {
    std::vector<double> lum;
    const int screenH = shot.height();
    for (int y = static_cast<int>(screenH - box.y1 + inset); y < static_cast<int>(screenH - box.y0 - inset);
         ++y)
        for (int x = static_cast<int>(box.x0 + inset); x < static_cast<int>(box.x1 - inset); ++x)
            lum.push_back(Luminance(shot.PixelAt(x, y)));
    if (lum.size() < 20) return 0.0;
    std::sort(lum.begin(), lum.end());
    const double ink = lum[lum.size() / 50], fill = lum[lum.size() / 2];
    return (std::max(ink, fill) + 0.05) / (std::min(ink, fill) + 0.05);
}

// Every dialog the home screen opens, and the settings over a level, ends in a space between the buttons
// behind it: its lower edge runs through none of them, so no button shows half hidden under it.
TEST(ScreenDetails, TheLowerEdgeOfEachDialogCutsThroughNoButtonBehindIt) {
    struct Case {
        std::string dialog;
        int level;
        Json script;
    };
    const std::string entries = "HomeCanvas/top/GiftPacksUI/entries/tfContainer/";
    std::vector<Case> cases = {
        {"SetDialog", 3,
         Json::array({GameRun::Click(1.0, "HomeCanvas/panel/btnGame"),
                      GameRun::Click(4.0, "Canvas/ui/dialog/MechanismDialog/bg/btnClose"),
                      GameRun::Click(5.0, "GameScene/btns/btnPause")})},
    };
    const std::vector<std::pair<std::string, std::string>> home = {
        {"HomeCanvas/btnSet", "SetDialog"},
        {"HomeCanvas/top/head", "PlayerCardDialog"},
        {entries + "btnCollect", "CollectGiftDialog"},
        {entries + "btnDesktop", "AddDesktopDialog"},
        {entries + "btnInvite", "InviteFriendDialog"},
        {entries + "btnGameClub", "GameClubDialog"},
        {"HomeCanvas/btnSign", "LuckySignDialog"},
        {"HomeCanvas/btnDayTask", "DayTaskDialog"},
        {"HomeCanvas/btnSkin", "SkinDialog"},
        {"HomeCanvas/btnWinRank", "WinRankDialog"},
        {"HomeCanvas/panel/challenge/btnChallenge", "ChallengeDialog"},
    };
    for (const auto& [button, dialog] : home) {
        // The gift entries sit in a drawer that its arrow opens.
        Json script = button.rfind(entries, 0) == 0
                          ? Json::array({GameRun::Click(1.0, "HomeCanvas/top/GiftPacksUI/arrowBtn"),
                                         GameRun::Click(2.0, button)})
                          : Json::array({GameRun::Click(1.0, button)});
        cases.push_back({dialog, 30, script});
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialog + " at level " + std::to_string(c.level));
        GameRun run("edge_" + c.dialog + "_" + std::to_string(c.level));
        run.WriteReturningPlayer(c.level);
        ASSERT_EQ(run.Play(c.script.back()["time"].get<double>() + 1.5, c.script), 0);
        const auto bg = run.Elements("Canvas/ui/dialog/" + c.dialog + "/bg");
        ASSERT_EQ(bg.size(), 1u);
        const Box dialog = BoxOf(bg.front());
        int behind = 0;
        const Json ui = run.Ui();
        for (const auto& e : ui["elements"]) {
            const std::string path = e.value("path", "");
            if (!e.value("active", false) || !Has(e, "Button") || path.rfind("Canvas/ui/dialog/", 0) == 0)
                continue;
            const Box b = BoxOf(e);
            if (b.x1 <= dialog.x0 || b.x0 >= dialog.x1) continue;
            ++behind;
            EXPECT_FALSE(b.y0 < dialog.y0 - 1.0 && b.y1 > dialog.y0 + 1.0)
                << path << " is cut by the dialog's lower edge at " << dialog.y0;
        }
        EXPECT_GT(behind, 2);
    }
}

// Whether a light label on a dark cover shows darker strokes (a text under the cover showing through): the
// contrast of the cover's usual colour to the darkest of the label's pixels.
bool ShowsStrokesUnder(const engine::Picture& shot, const Box& box) {
    std::vector<double> lum;
    for (int y = static_cast<int>(shot.height() - box.y1) + 3;
         y < static_cast<int>(shot.height() - box.y0) - 3; ++y)
        for (int x = static_cast<int>(box.x0) + 3; x < static_cast<int>(box.x1) - 3; ++x)
            lum.push_back(Luminance(shot.PixelAt(x, y)));
    if (lum.size() < 50) return true;
    std::sort(lum.begin(), lum.end());
    const double darkest = lum[lum.size() / 100], cover = lum[lum.size() / 2];
    return (cover + 0.05) / (darkest + 0.05) > 1.5;
}

// A locked skin's cell and a locked background of the home screen read their lock labels alone: the name
// under the see-through lock does not show through the label as darker strokes.
TEST(ScreenDetails, LockLabelsAreNotWrittenOverTheNamesUnderThem) {
    struct Case {
        std::string name;
        Json script;
        std::string label;
    };
    const std::vector<Case> cases = {
        {"skin", Json::array({GameRun::Click(1.0, "HomeCanvas/btnSkin")}), "SkinItem/objLock/txtLock"},
        {"background", Json::array(), "objLock/txtLock"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameRun run("locked_" + c.name);
        run.WriteReturningPlayer(30);
        const auto shotFile = run.dir() / "locked.png";
        ASSERT_EQ(run.Play(3.0, c.script, "--screenshot " + shotFile.string()), 0);
        const auto shot = Shot(shotFile);
        ASSERT_TRUE(shot);
        int seen = 0;
        for (const auto& label : run.Elements(c.label)) {
            if (label.value("text", "").empty()) continue;
            if (label.contains("clip") && !Inside(BoxOf(label), ClipOf(label))) continue;  // scrolled away
            SCOPED_TRACE(label.value("path", ""));
            ++seen;
            EXPECT_FALSE(ShowsStrokesUnder(*shot, BoxOf(label)));
        }
        EXPECT_GE(seen, 1);
    }
}

// The tier badges of the ranking show their pictures in the pictures' own colours, so the tier's name reads
// on its badge; tinted by the stand-in's purple, dark ink sat on a dark badge.
TEST(ScreenDetails, TheRankingsTierBadgesReadClearly) {
    GameRun run("tier_badges");
    run.WriteReturningPlayer(30);
    const auto shotFile = run.dir() / "rank.png";
    ASSERT_EQ(run.Play(4.0, Json::array({GameRun::Click(1.0, "HomeCanvas/btnWinRank")}),
                       "--screenshot " + shotFile.string()),
              0);
    const auto shot = Shot(shotFile);
    ASSERT_TRUE(shot);
    int seen = 0;
    for (const auto& badge : run.Elements("WinRankItem/duanIcon")) {
        SCOPED_TRACE(badge.value("path", ""));
        if (!badge.contains("clip") || !Inside(BoxOf(badge), ClipOf(badge)))
            continue;  // scrolled out of view
        ++seen;
        EXPECT_EQ(badge.value("sprite", "").rfind("Assets/Res/rankDuan/", 0), 0u);
        EXPECT_GE(BadgeContrast(*shot, BoxOf(badge), 6.0), 4.5);
    }
    EXPECT_GE(seen, 4);
    EXPECT_EQ(run.LabelsOverPictures(), std::vector<std::string>{});
}

// The middle square (side `side`) of a picture, or of a box of the screenshot, as RGBA rows.
std::vector<uint8_t> Middle(const engine::Picture& pic, double cx, double cy, int side) {
    std::vector<uint8_t> out;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const uint32_t p =
                pic.PixelAt(static_cast<int>(cx) - side / 2 + x, static_cast<int>(cy) - side / 2 + y);
            for (int shift : {24, 16, 8, 0}) out.push_back(static_cast<uint8_t>(p >> shift & 0xFF));
        }
    return out;
}

// Each level that brings a new kind opens its dialog with the kind's own figure, drawn from its picture where
// a placeholder box with a stand-in name used to be.
TEST(ScreenDetails, TheDialogOfANewKindShowsThatKindsFigure) {
    const std::vector<std::pair<int, int>> levelKinds = {{3, 1},  {5, 2},  {7, 3},  {9, 4}, {12, 5},
                                                         {14, 6}, {17, 7}, {20, 8}, {23, 9}};
    for (const auto& [level, kind] : levelKinds) {
        SCOPED_TRACE("level " + std::to_string(level));
        GameRun run("kind_figure_" + std::to_string(level));
        run.WriteReturningPlayer(level);
        const auto shotFile = run.dir() / "kind.png";
        ASSERT_EQ(run.Play(5.0, Json::array({GameRun::Click(1.0, "HomeCanvas/panel/btnGame")}),
                           "--screenshot " + shotFile.string()),
                  0);
        const auto figure = run.Elements("Canvas/ui/dialog/MechanismDialog/bg/figure");
        ASSERT_EQ(figure.size(), 1u);
        const std::string picture = "Assets/Res/figure/kind" + std::to_string(kind) + ".png";
        ASSERT_FALSE(figure.front()["slots"].empty());
        EXPECT_EQ(figure.front()["slots"][0].value("picture", ""), picture);
        EXPECT_TRUE(run.Elements("MechanismDialog/bg/figure/lbl", false).empty()) << "no stand-in name";

        std::string error;
        const auto art =
            engine::Picture::Decode(picture, fs::path(VANDRA_SOURCE_DIR) / "content" / picture, error);
        ASSERT_TRUE(art) << error;
        const auto shot = Shot(shotFile);
        ASSERT_TRUE(shot);
        const Box box = BoxOf(figure.front());
        constexpr int kSide = 150;  // inside the figure's round backdrop, away from its transparent corners
        const auto onScreen =
            Middle(*shot, (box.x0 + box.x1) / 2, shot->height() - (box.y0 + box.y1) / 2, kSide);
        const auto drawn = Middle(*art, art->width() / 2.0, art->height() / 2.0, kSide);
        EXPECT_EQ(picture_regions::Differences(onScreen, drawn, kSide, kSide, 30, 20.0),
                  std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace e2e
