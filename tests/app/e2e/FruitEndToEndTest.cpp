#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "GameRun.h"
#include "ScreenShot.h"
#include "engine/assets/Picture.h"

namespace {

using e2e::GameRun;
using e2e::Json;
namespace fs = std::filesystem;

const std::string kChallengeButton = "HomeCanvas/panel/challenge/btnChallenge";
const std::string kEnter = "Canvas/ui/dialog/ChallengeDialog/bg/btnEnter";
const std::string kFail = "Canvas/ui/dialog/MovableFailDialog";
// Home, the entry dialog, the fruit scene built and the camera's drop over.
constexpr double kFirstTap = 6.0;

// A returning player on a fruit day of the given level group (the same day as the runs' clock).
void WriteFruitDay(GameRun& run, int group, int guideDone) {
    run.WritePlayer(
        20, {{"challengeData",
              {{"startTime", 1798274650},
               {"typeIdx", 1},
               {"successNum", 0},
               {"initThemeList", {10, 11, 12}},
               {"themeAwardIdx", 0}}},
             {"challengeDayData",
              {{"freeNum", 3}, {"shareNum", 1}, {"cType", 2}, {"levelGroup", group}, {"themeID", 10}}},
             {"eatGuideLevel", guideDone}});
}

const std::string kMechanismClose = "Canvas/ui/dialog/MechanismDialog/bg/btnClose";

// Home, the challenge button, the entry dialog's enter; on a level with a new cover kind its mechanic
// dialog (1.5 s into the level) is closed too.
Json Entry(bool newMechanic = false) {
    Json script = Json::array({GameRun::Click(1.0, kChallengeButton), GameRun::Click(2.0, kEnter)});
    if (newMechanic) script.push_back(GameRun::Click(kFirstTap - 1.0, kMechanismClose));
    return script;
}

// The solver's clicks for a level, from `start` seconds; the time of the last one.
double AddSolution(Json& script, const GameRun& run, int level, double start) {
    const fs::path out = run.dir() / ("taps_" + std::to_string(level) + ".json");
    const std::string cmd = std::string(VANDRA_BINARY_DIR) + "/tools/fruitgen/fruitsolve --level " +
                            std::to_string(level) + " --start " + std::to_string(start) + " --input-out " +
                            out.string() + " > /dev/null";
    EXPECT_EQ(std::system(cmd.c_str()), 0);
    double last = start;
    for (const Json& e : GameRun::ReadJson(out)) {
        script.push_back(e);
        last = e["time"].get<double>();
    }
    return last;
}

// Geese of the fruit scene dump, by name (their layout cell), with their facing.
std::map<std::string, int> Facings(const Json& scene) {
    std::map<std::string, int> out;
    std::function<void(const Json&)> walk = [&](const Json& o) {
        if (o.is_object()) {
            if (o.contains("components") && o["components"].is_array())
                for (const Json& c : o["components"])
                    if (c.is_object() && c.contains("fields") && c["fields"].contains("face") &&
                        o.value("active", true))
                        out[o.value("name", std::string())] = c["fields"]["face"].get<int>();
            for (const auto& [k, v] : o.items()) walk(v);
        } else if (o.is_array()) {
            for (const Json& v : o) walk(v);
        }
    };
    walk(scene);
    return out;
}

TEST(FruitEndToEnd, AReturningPlayerWinsTheGuideThenTheDaysLevels) {
    GameRun run("fruit_win");
    WriteFruitDay(run, 1, 0);
    Json script = Entry();
    double last = AddSolution(script, run, 1, kFirstTap);
    // After a win the last goose runs round the track, then the scene loads again and the camera drops.
    double start = last + 9.0;
    last = AddSolution(script, run, 2, start);
    start = last + 9.0;
    // Level 3 brings eggshells: their mechanic dialog opens 1.5 s into the level and is closed first.
    script.push_back(GameRun::Click(start - 1.0, kMechanismClose));
    last = AddSolution(script, run, 3, start);
    ASSERT_EQ(run.Play(last + 8.0, script), 0);
    EXPECT_EQ(run.SceneName(), "EatSheepGame");
    EXPECT_TRUE(run.Shows("Canvas/ui/dialog/ChallengeSucDialog"));
    EXPECT_EQ(run.Store().value("user_eatGuideLevel", 0), 1);
    const std::string log = run.Log();
    EXPECT_NE(log.find("EatGameRoot Awake: 1"), std::string::npos);
    EXPECT_NE(log.find("EatGameRoot Awake: 2"), std::string::npos);
    EXPECT_NE(log.find("EatGameRoot Awake: 3"), std::string::npos);
}

TEST(FruitEndToEnd, ACountdownLeftToRunOutFailsAndOnlyAWatchedVideoRevives) {
    GameRun run("fruit_fail");
    WriteFruitDay(run, 2, 1);  // level 4: two countdown geese of 50 s
    run.SaveData();
    Json solution = Json::array();
    AddSolution(solution, run, 4, kFirstTap);
    ASSERT_GE(solution.size(), 2u);
    // The first goose tap starts the countdowns; then nobody plays until they run out.
    Json script = Entry(true);
    script.push_back(solution[0]);
    ASSERT_EQ(run.Play(62.0, script), 0);
    ASSERT_TRUE(run.Shows(kFail));
    EXPECT_NE(run.Ui().dump().find("爆炸啦"), std::string::npos);
    const size_t before = Facings(run.Scene()).size();
    const std::string items = run.Store().value("user_item", std::string());
    struct Case {
        const char* video;
        bool revived;
    };
    for (const Case& c : {Case{"success", true}, Case{"fail", false}}) {
        SCOPED_TRACE(c.video);
        run.RestoreData();
        Json again = script;
        again.push_back(GameRun::Click(62.0, kFail + "/bg/btnRevive"));
        // The rest of the solution tapped after the answer (the countdown geese went first): geese leave
        // only when play went on.
        double at = 66.0;
        for (size_t i = 2; i < solution.size() && i < 6; ++i, at += 1.5) {
            Json tap = solution[i];
            tap["time"] = at;
            again.push_back(tap);
        }
        ASSERT_EQ(run.Play(at + 2.0, again, std::string("--video ") + c.video), 0);
        EXPECT_EQ(run.Shows(kFail), !c.revived);
        EXPECT_EQ(run.SceneName(), "EatSheepGame");
        const size_t after = Facings(run.Scene()).size();
        if (c.revived)
            EXPECT_LT(after, before);
        else
            EXPECT_EQ(after, before);
        EXPECT_EQ(run.Store().value("user_item", std::string()), items);
    }
}

TEST(FruitEndToEnd, APropBoughtByVideoAppliesAndLeavesTheItemsAsTheyWere) {
    GameRun run("fruit_prop");
    WriteFruitDay(run, 3, 1);  // level 6
    Json start = Entry(true);
    ASSERT_EQ(run.Play(kFirstTap, start), 0);
    const auto facingsBefore = Facings(run.Scene());
    ASSERT_FALSE(facingsBefore.empty());
    const std::string items = run.Store().value("user_item", std::string());
    Json script = start;
    script.push_back(GameRun::Click(kFirstTap, "EatGameUI/propCon/btnFresh"));
    script.push_back(GameRun::Click(kFirstTap + 1.0, "Canvas/ui/dialog/SheepPropDialog/bg/btnVideo"));
    ASSERT_EQ(run.Play(kFirstTap + 4.0, script, "--video success"), 0);
    EXPECT_FALSE(run.Shows("Canvas/ui/dialog/SheepPropDialog"));
    const auto facingsAfter = Facings(run.Scene());
    int turned = 0;
    for (const auto& [name, face] : facingsAfter)
        if (facingsBefore.count(name) && facingsBefore.at(name) != face) ++turned;
    EXPECT_GE(turned, 1);
    EXPECT_EQ(run.Store().value("user_item", std::string()), items);
}

TEST(FruitEndToEnd, TheScreenshotShowsColouredGeeseFruitAndCovers) {
    GameRun run("fruit_look");
    WriteFruitDay(run, 3, 1);  // level 6: eggshells and bombs
    const fs::path shot = run.dir() / "fruit.png";
    ASSERT_EQ(run.Play(kFirstTap, Entry(true), "--screenshot " + shot.string()), 0);
    std::string error;
    auto pic = engine::Picture::Decode("fruit.png", shot, error);
    ASSERT_TRUE(pic) << error;
    // The seven piece colours, the eggshell's cream: how many of them show anywhere on the board.
    const std::vector<std::array<int, 3>> palette = {
        {0x4A, 0x90, 0xE2}, {0x8B, 0x5A, 0x2B}, {0x5C, 0xB8, 0x5C}, {0xF3, 0x9C, 0x12},
        {0xF4, 0x8F, 0xB1}, {0x9B, 0x59, 0xB6}, {0xF4, 0xD0, 0x3F}};
    std::set<size_t> seen;
    const auto& px = pic->pixels();
    for (size_t i = 0; i + 3 < px.size(); i += 4)
        for (size_t k = 0; k < palette.size(); ++k)
            if (std::abs(px[i] - palette[k][0]) < 24 && std::abs(px[i + 1] - palette[k][1]) < 24 &&
                std::abs(px[i + 2] - palette[k][2]) < 24)
                seen.insert(k);
    EXPECT_GE(seen.size(), 4u);
    // The dump names covers on the geese and fruit on the board.
    const std::string scene = run.Scene().dump();
    EXPECT_NE(scene.find("\"Addition\""), std::string::npos);
    EXPECT_NE(scene.find("EatFruitObj"), std::string::npos);
    EXPECT_NE(scene.find("EatAnimalBomb"), std::string::npos);
}

// Left alone, the fruit board's idle hint points at its piece from beside it: no part of the hand lies over
// the point it shows.
TEST(FruitEndToEnd, TheIdleHintsHandPointsFromBesideItsPiece) {
    GameRun run("fruit_hint");
    WriteFruitDay(run, 1, 1);
    const fs::path shot = run.dir() / "hint.png";
    ASSERT_EQ(run.Play(kFirstTap + 7.0, Entry(), "--screenshot " + shot.string()), 0);
    const auto holder = run.Elements("EatGameUI/opsTip");
    ASSERT_FALSE(holder.empty()) << "the hint is up";
    const double height = run.Ui()["screen"]["height"].get<double>();
    const auto origin = e2e::ScreenShot::OfElement(holder.front(), height);
    const e2e::ScreenShot::Box spot = origin.Grown(16);  // about half a cell around the point
    const e2e::ScreenShot pixels(shot);
    ASSERT_TRUE(pixels.ok());
    int pieces = 0;
    for (const std::string part : {"stem", "barbA", "barbB", "bubble"})
        for (const auto& e : run.Elements("EatGameUI/opsTip/hand/" + part)) {
            ++pieces;
            EXPECT_FALSE(e2e::ScreenShot::OfElement(e, height).Overlaps(spot)) << part;
        }
    EXPECT_EQ(pieces, 4);
    EXPECT_EQ(pixels.Count(spot, {0xD8, 0x43, 0x6E}, 12), 0) << "the pointer stays off the piece";
}

}  // namespace
