/*
 * Plays level 1 in the built game, run as a child process, and judges it from the files the run
 * leaves behind. The shipped tables give the geese; from them the tests work out an order in which
 * each goose has a clear lane and the pixel where it shows, and turn both into a script of timed
 * clicks. A second test stops after the entry and compares the dumped scene with the same tables.
 * Each test works in its own temporary directory and removes it on its last line, so a failed
 * ASSERT leaves the files in place.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

std::string Exe() { return std::string(VANDRA_BINARY_DIR) + "/app/game/vandra"; }
fs::path Content() { return fs::path(VANDRA_SOURCE_DIR) / "content"; }

// The command goes through the shell, so the paths in args must hold no spaces or quotes. Exit
// codes run from 0 to 255, so -1 can't be mistaken for one. The output is thrown away; what a test
// wants to read must go to a file through --log or --dump-scene.
int RunGame(const std::string& args) {
    int status = std::system((Exe() + " " + args + " >/dev/null 2>&1").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The process id keeps test processes that run side by side apart, and clearing the directory
// first drops what an earlier process with the same id left.
fs::path TempDir(const std::string& name) {
    fs::path p = fs::temp_directory_path() / ("vandra_levelplay_" + name + "_" + std::to_string(::getpid()));
    fs::remove_all(p);
    fs::create_directories(p);
    return p;
}

Json ReadJson(const fs::path& p) {
    std::ifstream in(p);
    return Json::parse(in);
}

std::string ReadText(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

struct Goose {
    int row = 0, col = 0;
    int dRow = 0, dCol = 0;  // the way it faces, in cells
};

// Level 1's geese as the shipped tables give them (plain geese of one cell, no covers or clouds).
std::vector<Goose> LevelOneGeese(float& boardScale) {
    Json level = ReadJson(Content() / "Assets/Config/level.json")["level"]["1"];
    boardScale = level["lvProp"].get<float>();
    // The level row doesn't hold the board itself: its invokeId names the layout, whose key is
    // that number as text.
    Json layout = ReadJson(Content() / "Assets/Config/levelMap.json")["levelMap"][std::to_string(
        level["invokeId"].get<int>())];
    std::vector<Goose> out;
    for (const auto& m : layout["movables"]) {
        EXPECT_EQ(m.value("typeID", 0), 0);
        EXPECT_EQ(m.value("aType", 0), 0);
        // Cells are numbered row by row, 30 to a row: index 437 is row 14, column 17, as 14 * 30 +
        // 17 = 437.
        const int index = std::stoi(m["index"].get<std::string>());
        // Rounding before the remainder makes 359.9999 come out as 0. A yaw that is none of the
        // four quarter turns leaves both steps at 0; FreeOrder then meets the goose on its own
        // cell and counts it as blocked.
        const int yaw = static_cast<int>(std::lround(m["eulerAngles"].get<double>())) % 360;
        Goose g{index / 30, index % 30, 0, 0};
        if (yaw == 0) g.dRow = 1;
        if (yaw == 180) g.dRow = -1;
        if (yaw == 90) g.dCol = 1;
        if (yaw == 270) g.dCol = -1;
        out.push_back(g);
    }
    EXPECT_TRUE(layout["clouds"].empty());
    return out;
}

// The order in which each tapped goose finds its way out free, as the game's stuck rules see it.
std::vector<Goose> FreeOrder(std::vector<Goose> left) {
    // Taking the first free goose is enough, with no search back: a goose that leaves only empties
    // a cell, so it can open lanes for the others but never close one.
    std::vector<Goose> order;
    while (!left.empty()) {
        bool found = false;
        for (size_t i = 0; i < left.size() && !found; ++i) {
            const Goose& g = left[i];
            bool blocked = false;
            // The walk starts one cell ahead, so a goose doesn't block itself. One at row 5,
            // column 3 with dRow 1 looks at rows 6 to 29 of column 3.
            for (int r = g.row + g.dRow, c = g.col + g.dCol; r >= 0 && r < 30 && c >= 0 && c < 30 && !blocked;
                 r += g.dRow, c += g.dCol)
                for (const Goose& o : left)
                    if (o.row == r && o.col == c) blocked = true;
            if (blocked) continue;
            // The copy has to come before the erase, since g refers into the vector that the erase
            // shifts.
            order.push_back(g);
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
            found = true;
        }
        if (!found) ADD_FAILURE() << "level 1 has no free goose left";
        // Without this break a board with no free goose would loop forever; the caller gets the
        // part of the order found so far.
        if (!found) break;
    }
    return order;
}

// The level camera's field of view as the scene ships it.
double CameraFov() {
    Json cam = ReadJson(Content() / "Assets/3dScene/GameCamera.json");
    for (const auto& c : cam["components"])
        if (c.value("type", "") == "Camera") return c.value("fieldOfView", 60.0);
    return 60.0;
}

// Where the centre of a cell shows on the 750 x 1334 screen (pixels from the top-left corner) under the
// main mode's camera: 115 above the board centre, straight down, +z up the screen.
std::pair<double, double> ScreenOf(const Goose& g, float s) {
    // 14.5 is the middle of cells 0 to 29, so the board is centred on the origin and column 17
    // lies at 2.5 * s.
    const double x = (g.col - 14.5) * s, z = (g.row - 14.5) * s;
    const double depth = 115.0 - 1.0;  // the top of the goose
    // The field of view is the full vertical angle in degrees, so dividing by 360 instead of 180
    // gives half of it in radians. At 60 degrees halfH is about 65.8 and halfW about 37.0; with s
    // = 1, row 14, column 17 then shows near pixel (400.3, 672.1).
    const double halfH = depth * std::tan(CameraFov() * M_PI / 360.0);
    const double halfW = halfH * 750.0 / 1334.0;
    return {375.0 + x / halfW * 375.0, 667.0 - z / halfH * 667.0};
}

TEST(LevelPlayEndToEnd, ScriptedTapsWinLevelOneAndTheNextButtonStartsLevelTwo) {
    auto dir = TempDir("win");
    float s = 1.f;
    const auto order = FreeOrder(LevelOneGeese(s));
    ASSERT_FALSE(order.empty());
    Json script = Json::array();
    double t = 5.0;  // the entry is over
    for (const Goose& g : order) {
        auto [x, y] = ScreenOf(g, s);
        script.push_back({{"time", t}, {"action", "click"}, {"x", x}, {"y", y}});
        t += 2.5;  // the goose is off the board before the next tap
    }
    // After the loop t is already 2.5 s past the last tap. With ten geese t is 30, the button is
    // clicked at 32 and the run ends at 37, which leaves 5 s for level 2 to start.
    script.push_back({{"time", t + 2.0}, {"action", "click"}, {"target", "Canvas/ui/dialog/WinRankDialog/bg/btnNext"}});
    // The unnamed stream closes at the end of this statement, so the script is complete on disk
    // before the game starts.
    std::ofstream(dir / "taps.json") << script.dump(1);

    const std::string args = "--headless --fixed-step 0.02 --seconds " + std::to_string(t + 7.0) + " --data-dir " +
                             (dir / "data").string() + " --input " + (dir / "taps.json").string() + " --log " +
                             (dir / "run.log").string() + " --dump-scene " + (dir / "scene.json").string();
    ASSERT_EQ(RunGame(args), 0);
    const std::string log = ReadText(dir / "run.log");
    EXPECT_NE(log.find("------level:1"), std::string::npos);
    // On failure only the last 4000 characters of the log are printed.
    EXPECT_NE(log.find("------level:2"), std::string::npos) << log.substr(log.size() > 4000 ? log.size() - 4000 : 0);

    Json prefs = ReadJson(dir / "data" / "prefs.json");
    ASSERT_TRUE(prefs.contains("vandra_game_qesh"));
    // The preference value is JSON kept as text inside JSON, so it takes a second parse.
    Json stored = Json::parse(prefs["vandra_game_qesh"].get<std::string>());
    EXPECT_EQ(stored["user_level"], 2);
    fs::remove_all(dir);
}

TEST(LevelPlayEndToEnd, AfterTheEntryLevelOneStandsOnItsCellsFacingTheirWays) {
    auto dir = TempDir("entry");
    float s = 1.f;
    const auto geese = LevelOneGeese(s);
    // No input is given, so the geese stay where the entry left them; 4.5 s is also short of the 5
    // s at which the other test starts tapping.
    ASSERT_EQ(RunGame("--headless --fixed-step 0.02 --seconds 4.5 --data-dir " + (dir / "data").string() +
                      " --dump-scene " + (dir / "scene.json").string() + " --screenshot " +
                      (dir / "shot.png").string()),
              0);
    EXPECT_GT(fs::file_size(dir / "shot.png"), 1000u);
    Json scene = ReadJson(dir / "scene.json");
    std::set<std::string> seen;
    for (const auto& o : scene["objects"]) {
        for (const auto& c : o["components"]) {
            // A match at position 0 is a prefix test, so component types whose names merely begin
            // with Movable count too.
            if (c.value("type", "").rfind("Movable", 0) != 0 || !c.contains("fields")) continue;
            const int index = std::stoi(c["fields"]["index"].get<std::string>());
            const Goose* g = nullptr;
            for (const Goose& e : geese)
                if (e.row * 30 + e.col == index) g = &e;
            ASSERT_NE(g, nullptr) << index;
            seen.insert(std::to_string(index));
            // On its cell's centre, facing its way: the flight is over.
            EXPECT_NEAR(o["localPosition"][0].get<double>(), index % 30 - 14.5, 1e-3);
            EXPECT_NEAR(o["localPosition"][2].get<double>(), index / 30 - 14.5, 1e-3);
            const double yaw = o["eulerAngles"][1].get<double>();
            const double expected = g->dRow == 1 ? 0 : g->dRow == -1 ? 180 : g->dCol == 1 ? 90 : 270;
            // Adding a full turn first brings a negative yaw into range: -90 becomes 270.
            EXPECT_NEAR(std::fmod(yaw + 360.0, 360.0), expected, 0.01) << index;
            EXPECT_FALSE(c["fields"]["isMoving"].get<bool>());
        }
    }
    // The loop alone would pass on a scene without geese; the count of distinct indices shows that
    // none is missing.
    EXPECT_EQ(seen.size(), geese.size());
    fs::remove_all(dir);
}

}  // namespace
