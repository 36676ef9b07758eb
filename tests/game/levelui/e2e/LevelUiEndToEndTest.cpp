#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/assets/Picture.h"

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

// The game run headless with a script, and what it leaves behind: the interface dump, the log and the
// preferences file.
class LevelUiEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("vandra_levelui_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
               std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "data");
        CopyContentWithFixtureLayouts();
    }
    void TearDown() override { fs::remove_all(dir); }

    static fs::path Content() { return fs::path(VANDRA_SOURCE_DIR) / "content"; }
    // The taps aim at fixed cells, so the levels they play are this test's own layouts, not the shipped ones:
    // a copy of the content whose layout tables carry the fixture rows over the shipped rows of those levels.
    void CopyContentWithFixtureLayouts() {
        fs::copy(Content(), dir / "content", fs::copy_options::recursive);
        const Json fixture = ReadJson(fs::path(VANDRA_SOURCE_DIR) / "tests/game/levelui/e2e/fixture_layouts.json");
        for (const auto& [file, tables] : fixture.items()) {
            const fs::path table = dir / "content/Assets/Config" / file;
            Json shipped = ReadJson(table);
            for (const auto& [name, rows] : tables.items())
                for (const auto& [id, row] : rows.items()) shipped[name][id] = row;
            std::ofstream(table) << shipped.dump(1);
        }
    }

    static Json ReadJson(const fs::path& p) {
        std::ifstream in(p);
        return Json::parse(in);
    }
    static std::string ReadText(const fs::path& p) {
        std::ifstream in(p);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }

    // A returning player at this level (the home screen comes first), past the seven sign-in days, so that no
    // sign-in opens by itself over the home screen and stays over the level.
    void Player(int level) {
        Json record = {{"user_isNew", false},  {"user_level", level},          {"user_awardLevel", level - 1},
                       {"user_coin", 10},       {"user_loginTime", 1798274650}, {"user_rank", 9000},
                       {"user_signData", R"({"day": 8, "receive": 1, "targetIdx": -1, "awardIds": []})"}};
        std::ofstream(dir / "data" / "prefs.json") << Json{{"vandra_game_qesh", record.dump()}}.dump();
    }
    Json Stored() {
        Json prefs = ReadJson(dir / "data" / "prefs.json");
        return Json::parse(prefs["vandra_game_qesh"].get<std::string>());
    }

    // Runs the game for `frames` fixed steps of 1/60 s with the script; the dump lands in ui.json.
    int Run(const Json& script, int frames, const std::string& extra = "") {
        std::ofstream(dir / "input.json") << script.dump(1);
        const std::string cmd = std::string(VANDRA_BINARY_DIR) + "/app/game/vandra --headless --fixed-step 0.0166667" +
                                " --frames " + std::to_string(frames) + " --data-dir " + (dir / "data").string() +
                                " --input " + (dir / "input.json").string() + " --dump-ui " + (dir / "ui.json").string() +
                                " --log " + (dir / "run.log").string() + " --assets " + (dir / "content").string() + " " +
                                extra + " >/dev/null 2>&1";
        const int status = std::system(cmd.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // The interface objects of the dump whose path ends with the suffix.
    std::vector<Json> Objects(const std::string& suffix) {
        std::vector<Json> out;
        std::function<void(const Json&)> walk = [&](const Json& j) {
            if (j.is_object()) {
                if (j.contains("path") && j["path"].is_string()) {
                    const std::string p = j["path"].get<std::string>();
                    if (p.size() >= suffix.size() && p.compare(p.size() - suffix.size(), suffix.size(), suffix) == 0)
                        out.push_back(j);
                }
                for (const auto& [k, v] : j.items()) walk(v);
            } else if (j.is_array()) {
                for (const auto& v : j) walk(v);
            }
        };
        walk(ReadJson(dir / "ui.json"));
        return out;
    }
    std::string TextOf(const std::string& suffix) {
        auto objs = Objects(suffix);
        return objs.empty() ? "<none>" : objs.front().value("text", "");
    }

    // Where the centre of a board cell shows on the 750 x 1334 screen under the main mode's camera, which looks
    // straight down on the board from 115 above its centre (+z up the screen).
    static Json Tap(int frame, int cell) {
        Json cam = ReadJson(Content() / "Assets/3dScene/GameCamera.json");
        double fov = 60.0;
        for (const auto& c : cam["components"])
            if (c.value("type", "") == "Camera") fov = c.value("fieldOfView", 60.0);
        const double x = cell % 30 - 14.5, z = cell / 30 - 14.5;
        const double halfH = 114.0 * std::tan(fov * M_PI / 360.0), halfW = halfH * 750.0 / 1334.0;
        return {{"frame", frame}, {"action", "click"}, {"x", 375.0 + x / halfW * 375.0}, {"y", 667.0 - z / halfH * 667.0}};
    }
    static Json Click(int frame, const std::string& target) {
        return {{"frame", frame}, {"action", "click"}, {"target", target}};
    }

    fs::path dir;
};

TEST_F(LevelUiEndToEnd, AScriptedWinShowsTheWinScreenWithThePlayersRowAndItsNextButton) {
    // Level 1, a new player: four plain geese, each free to leave in this order.
    Json script = {Tap(200, 405), Tap(240, 464), Tap(280, 436), Tap(320, 463)};
    ASSERT_EQ(Run(script, 700), 0);
    EXPECT_FALSE(Objects("WinRankDialog/bg/btnNext").empty());
    EXPECT_EQ(TextOf("WinRankDialog/bg/btnNext/imgNextLv"), "下一关");
    EXPECT_EQ(TextOf("WinRankDialog/bg/title"), "恭喜过关");
    // The player's own row, apart from the list, at the rank just stored.
    const int rank = Stored()["user_rank"].get<int>();
    EXPECT_GE(10000 - rank, 200);
    EXPECT_LE(10000 - rank, 500);
    EXPECT_EQ(TextOf("WinRankDialog/bg/scroll/WinRankItem/nameLab"), "我");
    EXPECT_EQ(TextOf("WinRankDialog/bg/scroll/WinRankItem/rankLab"), std::to_string(rank));
}

// While the player's row climbs the list, enlarged, it stays inside the list's mask: no part of it is cut off
// at the list's sides.
TEST_F(LevelUiEndToEnd, ThePlayersRowFitsTheListWhileItClimbs) {
    Json script = {Tap(200, 405), Tap(240, 464), Tap(280, 436), Tap(320, 463)};
    ASSERT_EQ(Run(script, 480), 0);
    const auto rows = Objects("WinRankDialog/bg/scroll/WinRankItem");
    ASSERT_EQ(rows.size(), 1u);
    const Json& r = rows.front()["rect"];
    const Json& clip = rows.front()["clip"];
    ASSERT_TRUE(clip.is_array());
    const auto list = Objects("WinRankDialog/bg/scroll/content");
    ASSERT_FALSE(list.empty());
    EXPECT_GT(r[2].get<double>(), list.front()["rect"][2].get<double>() * 0.95) << "caught while enlarged";
    EXPECT_GE(r[0].get<double>(), clip[0].get<double>());
    EXPECT_LE(r[0].get<double>() + r[2].get<double>(), clip[0].get<double>() + clip[2].get<double>());
}

// The combo counter shows the shipped picture of its digit, with no stand-in label over it.
TEST_F(LevelUiEndToEnd, TheComboCounterShowsItsDigitsPicture) {
    Json script = {Tap(200, 405), Tap(240, 464), Tap(280, 436)};
    ASSERT_EQ(Run(script, 330, "--screenshot " + (dir / "combo.png").string()), 0);
    const auto digit = Objects("GameScene/ComboUI(Clone)/imgNum1");
    ASSERT_EQ(digit.size(), 1u);
    ASSERT_TRUE(digit.front().value("active", false)) << "three geese out in a row make a combo";
    const std::string sprite = digit.front().value("sprite", "");
    ASSERT_EQ(sprite.rfind("Assets/Res/comboNum/", 0), 0u);
    EXPECT_TRUE(Objects("GameScene/ComboUI(Clone)/imgNum1/lbl").empty() ||
                !Objects("GameScene/ComboUI(Clone)/imgNum1/lbl").front().value("active", true));

    std::string error;
    const auto shot = engine::Picture::Decode("combo", dir / "combo.png", error);
    ASSERT_TRUE(shot) << error;
    const auto art = engine::Picture::Decode(sprite, dir / "content" / sprite, error);
    ASSERT_TRUE(art) << error;
    const Json& r = digit.front()["rect"];
    const int left = static_cast<int>(r[0].get<double>()),
              top = shot->height() - static_cast<int>(r[1].get<double>() + r[3].get<double>());
    // Pixel by pixel inside the picture's rounded border: the screen shows the picture as it is.
    int alike = 0, all = 0;
    for (int y = 8; y < art->height() - 8; ++y)
        for (int x = 8; x < art->width() - 8; ++x) {
            const uint32_t a = art->PixelAt(x, y), b = shot->PixelAt(left + x, top + y);
            int most = 0;
            for (int shift : {24, 16, 8})
                most = std::max(most, std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF)));
            alike += most < 40;
            ++all;
        }
    EXPECT_GT(alike, all * 9 / 10) << alike << " of " << all;
}

// Level 3 brings the bomb goose: taps knock the bomb of five into its neighbour until it explodes.
class BombEndToEnd : public LevelUiEndToEnd {
protected:
    Json FailScript() {
        Json s = {Click(30, "HomeCanvas/panel/btnGame"), Click(250, "Canvas/ui/dialog/MechanismDialog/bg/btnClose")};
        for (int i = 0; i < 6; ++i) s.push_back(Tap(320 + 40 * i, 466));
        return s;
    }
};

TEST_F(BombEndToEnd, ABombFailureOpensTheReviveDialog) {
    Player(3);
    ASSERT_EQ(Run(FailScript(), 700), 0);
    EXPECT_EQ(TextOf("MovableFailDialog/bg/txtTitle"), "爆炸啦");
    EXPECT_FALSE(Objects("MovableFailDialog/bg/btnRevive/video").empty());
}

TEST_F(BombEndToEnd, AReviveByVideoResumesPlayAFailedVideoLeavesTheLevelInItsDialog) {
    for (const char* answer : {"success", "fail"}) {
        SCOPED_TRACE(answer);
        Player(3);
        Json script = FailScript();
        script.push_back(Click(700, "Canvas/ui/dialog/MovableFailDialog/bg/btnRevive"));
        ASSERT_EQ(Run(script, 900, std::string("--video ") + answer), 0);
        const std::string log = ReadText(dir / "run.log");
        ASSERT_NE(log.find("desktop host: PlayVideo answers"), std::string::npos);
        const bool success = std::string(answer) == "success";
        EXPECT_EQ(Objects("MovableFailDialog").empty(), success);
        EXPECT_TRUE(Objects("/FailDialog").empty()) << "nothing else opens";
    }
}

TEST_F(LevelUiEndToEnd, SettingsSwitchesPersistAcrossARestart) {
    Player(3);
    Json first = {Click(30, "HomeCanvas/panel/btnGame"), Click(250, "Canvas/ui/dialog/MechanismDialog/bg/btnClose"),
                  Click(300, "GameScene/btns/btnPause"),
                  Click(340, "Canvas/ui/dialog/SetDialog/bg/switches/music/switch"),
                  Click(360, "Canvas/ui/dialog/SetDialog/bg/switches/vibrate/switch")};
    ASSERT_EQ(Run(first, 400), 0);
    EXPECT_EQ(Stored()["local_music_switch"], 0);
    EXPECT_EQ(Stored()["local_vibrator_switch"], 0);

    // Json{one} would copy the event, not wrap it; the script must be an array.
    ASSERT_EQ(Run(Json::array({Click(30, "HomeCanvas/btnSet")}), 80), 0);
    EXPECT_EQ(TextOf("SetDialog/bg/switches/music/switch/lbl"), "关");
    EXPECT_EQ(TextOf("SetDialog/bg/switches/sound/switch/lbl"), "开");
    EXPECT_EQ(TextOf("SetDialog/bg/switches/vibrate/switch/lbl"), "关");
    EXPECT_TRUE(Objects("SetDialog/bg/buttons/btnContinue").empty()) << "at home only the close button";
}

TEST_F(LevelUiEndToEnd, ScreenshotsOfTheHudAndTheWinScreen) {
    ASSERT_EQ(Run(Json::array(), 240, "--screenshot " + (dir / "hud.png").string()), 0);
    EXPECT_GT(fs::file_size(dir / "hud.png"), 1000u);
    EXPECT_EQ(TextOf("GameScene/top/bar/NormalModeUI(Clone)/level/txtLevel"), "新手引导");
    Json script = {Tap(200, 405), Tap(240, 464), Tap(280, 436), Tap(320, 463)};
    ASSERT_EQ(Run(script, 700, "--screenshot " + (dir / "win.png").string()), 0);
    EXPECT_GT(fs::file_size(dir / "win.png"), 1000u);
}

}  // namespace
