#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameRun.h"

namespace e2e {
namespace {

struct Sounds {
    std::string music;  // the looping source's clip, when it plays
    std::vector<std::string> effects;
};

// What the sound manager's sources hold at the end of the run (the silent back end plays them all).
Sounds SoundsOf(const GameRun& run) {
    Sounds out;
    const Json scene = run.Scene();
    for (const auto& o : scene["objects"]) {
        if (o.value("name", "") != "SoundManager") continue;
        for (const auto& c : o["components"]) {
            if (c.value("type", "") != "AudioSource") continue;
            const Json& f = c["fields"];
            const std::string clip = f.value("clip", "");
            if (f.value("loop", false)) {
                if (f.value("isPlaying", false)) out.music = clip;
            } else {
                out.effects.push_back(clip);
            }
        }
    }
    return out;
}

bool Has(const std::vector<std::string>& list, const std::string& clip) {
    for (const auto& c : list)
        if (c == clip) return true;
    return false;
}

// Each scene plays its own music: the home screen's, the level's, and the home screen's again once the
// player goes back; the buttons tapped on the way sound their press.
TEST(MusicEndToEnd, HomeAndLevelEachPlayTheirOwnMusic) {
    GameRun run("music");
    run.WriteReturningPlayer(2);
    ASSERT_EQ(run.Play(2.0), 0);
    EXPECT_EQ(SoundsOf(run).music, "Assets/Sounds/mainbjm.mp3");

    const Json start = GameRun::Click(1.0, "HomeCanvas/panel/btnGame");
    ASSERT_EQ(run.Play(4.0, Json::array({start})), 0);
    ASSERT_EQ(run.SceneName(), "Game");
    Sounds level = SoundsOf(run);
    EXPECT_EQ(level.music, "Assets/Sounds/bjm.mp3");
    EXPECT_TRUE(Has(level.effects, "Assets/Sounds/btn.mp3")) << "the start button sounds";

    ASSERT_EQ(
        run.Play(8.0, Json::array({start, GameRun::Click(4.0, "GameScene/btns/btnPause"),
                                   GameRun::Click(5.0, "Canvas/ui/dialog/SetDialog/bg/buttons/btnHome")})),
        0);
    ASSERT_EQ(run.SceneName(), "Home");
    Sounds home = SoundsOf(run);
    EXPECT_EQ(home.music, "Assets/Sounds/mainbjm.mp3") << "the level's music does not go on at home";
    EXPECT_TRUE(Has(home.effects, "Assets/Sounds/btn.mp3"));
}

}  // namespace
}  // namespace e2e
