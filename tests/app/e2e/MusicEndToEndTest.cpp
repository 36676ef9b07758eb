#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameRun.h"

namespace e2e {
namespace {

// The clip the sound manager's looping source plays at the end of the run.
std::string MusicAtEnd(const GameRun& run) {
    const Json scene = run.Scene();
    for (const auto& o : scene["objects"]) {
        if (o.value("name", "") != "SoundManager") continue;
        for (const auto& c : o["components"]) {
            if (c.value("type", "") != "AudioSource") continue;
            const Json& f = c["fields"];
            if (f.value("loop", false) && f.value("isPlaying", false)) return f.value("clip", "");
        }
    }
    return "";
}

struct Played {
    std::string clip;
    double time = 0.0;
    bool loop = false;
};

// Every sound the silent back end started during the run, in order.
std::vector<Played> PlayedIn(const GameRun& run) {
    std::vector<Played> out;
    const Json scene = run.Scene();
    if (!scene.contains("sounds")) {
        ADD_FAILURE() << "the scene dump holds no sounds: the silent back end is not in use";
        return out;
    }
    for (const auto& s : scene["sounds"])
        out.push_back({s.value("clip", ""), s.value("time", 0.0), s.value("loop", false)});
    return out;
}

std::vector<std::string> MusicPlayed(const std::vector<Played>& played) {
    std::vector<std::string> out;
    for (const auto& p : played)
        if (p.loop) out.push_back(p.clip);
    return out;
}

const std::string kMain = "Assets/Sounds/mainbjm.mp3";
const std::string kLevel = "Assets/Sounds/bjm.mp3";
const std::string kPress = "Assets/Sounds/btn.mp3";
const std::string kDialog = "Canvas/ui/dialog/";

// Each scene plays its own music: the home screen's, the level's, and the home screen's again once the
// player goes back, where the level's music no longer plays.
TEST(MusicEndToEnd, HomeAndLevelEachPlayTheirOwnMusic) {
    GameRun run("music");
    run.WriteReturningPlayer(2);
    ASSERT_EQ(run.Play(2.0), 0);
    EXPECT_EQ(MusicAtEnd(run), kMain);
    EXPECT_EQ(MusicPlayed(PlayedIn(run)), std::vector<std::string>{kMain});

    const Json start = GameRun::Click(1.0, "HomeCanvas/panel/btnGame");
    ASSERT_EQ(run.Play(4.0, Json::array({start})), 0);
    ASSERT_EQ(run.SceneName(), "Game");
    EXPECT_EQ(MusicAtEnd(run), kLevel);

    ASSERT_EQ(run.Play(8.0, Json::array({start, GameRun::Click(4.0, "GameScene/btns/btnPause"),
                                         GameRun::Click(5.0, kDialog + "SetDialog/bg/buttons/btnHome")})),
              0);
    ASSERT_EQ(run.SceneName(), "Home");
    EXPECT_EQ(MusicAtEnd(run), kMain) << "the level's music does not go on at home";
    EXPECT_EQ(MusicPlayed(PlayedIn(run)), (std::vector<std::string>{kMain, kLevel, kMain}));
}

struct Press {
    double time;
    std::string target;
    bool button;  // a tap on a label or a title hits no button
};

// One run from the home screen through two of its dialogs into a level, its pause dialog and back home:
// every tapped button sounds its press once, at the tap, and a tap beside the buttons sounds nothing.
TEST(MusicEndToEnd, EachTappedButtonSoundsOncePerTap) {
    GameRun run("presses");
    run.WriteReturningPlayer(2);
    const std::string rank = kDialog + "WinRankDialog/bg/";
    const std::string set = kDialog + "SetDialog/bg/";
    const std::vector<Press> presses = {
        {1.0, "HomeCanvas/btnWinRank", true},
        {2.5, rank + "title", false},
        {3.0, rank + "btnBack", true},
        {4.0, "HomeCanvas/lvlLab", false},
        {5.0, "HomeCanvas/btnSet", true},
        {6.0, set + "switches/vibrate/switch", true},
        {7.0, set + "title", false},
        {8.0, set + "switches/vibrate/switch", true},
        {9.0, set + "btnClose", true},
        {10.0, "HomeCanvas/panel/btnGame", true},
        {13.0, "GameScene/btns/btnPause", true},
        {14.0, set + "title", false},
        {15.0, set + "buttons/btnHome", true},
    };
    Json script = Json::array();
    for (const auto& p : presses) script.push_back(GameRun::Click(p.time, p.target));
    ASSERT_EQ(run.Play(18.0, script), 0);
    ASSERT_EQ(run.SceneName(), "Home");
    const std::string log = run.Log();
    for (const auto& p : presses)
        EXPECT_EQ(log.find("no active interface element " + p.target), std::string::npos) << p.target;

    const std::vector<Played> played = PlayedIn(run);
    int buttons = 0;
    int pressesPlayed = 0;
    for (const auto& p : played) pressesPlayed += p.clip == kPress;
    for (const auto& p : presses) {
        buttons += p.button;
        int atTap = 0;
        for (const auto& s : played)
            atTap += s.clip == kPress && s.time >= p.time - 1e-6 && s.time < p.time + 0.5;
        EXPECT_EQ(atTap, p.button ? 1 : 0) << "tap at " << p.time << " on " << p.target;
    }
    EXPECT_EQ(pressesPlayed, buttons) << "no press sounds without a tap on a button";
}

}  // namespace
}  // namespace e2e
