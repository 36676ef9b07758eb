/*
 * Scans the source tree and reports each include and each CMake module dependency that reaches a
 * layer its folder may not use. The permissions come from one table, in which the longest matching
 * folder decides. The scanners take the root as a parameter, so the same functions run over the
 * real tree and over small trees written to a temporary folder. Both return readable lines, and an
 * empty list means that the layers hold.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A folder of the tree and the folders its files may include and its modules may depend on. The rule of
// the longest matching folder holds, so the foundation is held lower than the rest of the game, the player
// record above it, and what the screens share on the record above that.
struct Rule {
    // A path from the source root with forward slashes and no trailing slash, the form that
    // Relative produces.
    std::string folder;
    // Each entry covers its subfolders too. A folder must list itself, or its files could not
    // include one another.
    std::vector<std::string> allowed;
};

// Rules do not inherit: game/foundation leaves out "game", which is what bars it from the rest of
// the game. A folder with no entry of its own, such as game/home, falls under "game". A new
// top-level folder is not scanned until it has an entry here.
const std::vector<Rule> kRules = {
    {"engine", {"engine"}},
    {"sdk", {"engine", "sdk"}},
    {"game", {"engine", "sdk", "game"}},
    {"game/foundation", {"engine", "sdk", "game/foundation"}},
    {"game/player", {"engine", "sdk", "game/foundation", "game/player"}},
    {"game/shared", {"engine", "sdk", "game/foundation", "game/player", "game/shared"}},
};

// The first folders of include paths that name the project's own files.
const std::vector<std::string> kProjectRoots = {"engine", "sdk", "game", "app", "tools"};

// The added slash makes this a match of whole folder names: "game/player" lies within "game", but
// "gamepad/x" does not. rfind from position 0 can match only at the start, which makes it a prefix
// test.
bool Within(const std::string& path, const std::string& folder) {
    return path == folder || path.rfind(folder + "/", 0) == 0;
}

// For "game/player/model/User.cpp" both "game" and "game/player" match, and the longer one wins
// whatever the table's order. The result is null when no rule matches; the callers below
// dereference it unchecked because FilesUnder lists only files in ruled folders.
const Rule* RuleFor(const std::string& path) {
    const Rule* best = nullptr;
    for (const auto& r : kRules)
        if (Within(path, r.folder) && (!best || r.folder.size() > best->folder.size())) best = &r;
    return best;
}

bool Allowed(const Rule& rule, const std::string& target) {
    for (const auto& a : rule.allowed)
        if (Within(target, a)) return true;
    return false;
}

// Separates the project's includes from those of libraries and the standard library. "app" and
// "tools" are roots here but stand in no rule's allowed list, so including them from a ruled
// folder is always a breach.
bool IsProjectPath(const std::string& include) {
    for (const auto& r : kProjectRoots)
        if (include.rfind(r + "/", 0) == 0) return true;
    return false;
}

// Works on the text of the paths without touching the disk. generic_string gives forward slashes
// on every platform, which the rule folders need in order to match.
std::string Relative(const fs::path& p, const fs::path& root) {
    return p.lexically_relative(root).generic_string();
}

// An entry in names is either an extension with its dot, such as ".cpp", or a whole file name,
// such as "CMakeLists.txt".
std::vector<fs::path> FilesUnder(const fs::path& root, const std::vector<std::string>& names) {
    std::vector<fs::path> out;
    for (const auto& rule : kRules) {
        // Nested rules are skipped because the walk of their top folder already reaches them, and
        // their files would be listed twice. A missing folder is passed over, which lets the
        // temporary trees hold just a few.
        if (rule.folder.find('/') != std::string::npos || !fs::is_directory(root / rule.folder)) continue;
        for (const auto& e : fs::recursive_directory_iterator(root / rule.folder)) {
            if (!e.is_regular_file()) continue;
            for (const auto& n : names)
                if (e.path().extension() == n || e.path().filename() == n) out.push_back(e.path());
        }
    }
    return out;
}

// "file: includes path" for every include of a project file that its folder's rule does not allow.
std::vector<std::string> IncludeBreaches(const fs::path& root) {
    // Allows spaces around the hash and both quote styles, and captures the path alone. A line
    // that begins with // does not match.
    static const std::regex include(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])");
    std::vector<std::string> out;
    for (const auto& file : FilesUnder(root, {".h", ".hpp", ".cpp", ".cc", ".inl"})) {
        // The rule is looked up once for each file, as it depends on the folder and not on the
        // include.
        const std::string rel = Relative(file, root);
        const Rule* rule = RuleFor(rel);
        std::ifstream in(file);
        std::string line;
        std::smatch m;
        while (std::getline(in, line))
            if (std::regex_search(line, m, include) && IsProjectPath(m[1]) && !Allowed(*rule, m[1]))
                out.push_back(rel + ": includes " + m[1].str());
    }
    return out;
}

struct Module {
    std::string folder;
    std::vector<std::string> deps;
};

// The modules that the CMake files of the ruled folders make, by name.
std::map<std::string, Module> Modules(const fs::path& root) {
    // The capture runs to the first closing bracket and takes in line breaks, so a call spread
    // over several lines is read whole.
    static const std::regex call(R"(vandra_module\s*\(([^)]*)\))");
    std::map<std::string, Module> modules;
    for (const auto& file : FilesUnder(root, {"CMakeLists.txt"})) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        // Must outlive the loop, because the regex iterator and its matches point into this
        // string.
        const std::string all = text.str();
        for (std::sregex_iterator it(all.begin(), all.end(), call), end; it != end; ++it) {
            std::istringstream args((*it)[1].str());
            std::string name, word;
            // The first word is the module's name; the remaining words are read by keyword.
            args >> name;
            Module mod{Relative(file.parent_path(), root), {}};
            bool inDeps = false;
            while (args >> word) {
                // A keyword switches the collecting on or off and is not stored itself. "g_player
                // LAYER game DEPS g_common e_core" skips "game" and keeps g_common and e_core.
                if (word == "DEPS" || word == "LAYER") {
                    inDeps = word == "DEPS";
                    continue;
                }
                if (inDeps) mod.deps.push_back(word);
            }
            // Should a name occur twice, the module read later replaces the earlier one.
            modules[name] = mod;
        }
    }
    return modules;
}

// "module (folder): depends on module (folder)" for every dependency on one of the project's modules that
// lies outside what the folder's rule allows.
std::vector<std::string> ModuleBreaches(const fs::path& root) {
    const auto modules = Modules(root);
    std::vector<std::string> out;
    // The map is sorted by name and the dependencies keep their written order, so the result has a
    // stable order and the test can compare it without sorting.
    for (const auto& [name, mod] : modules) {
        const Rule* rule = RuleFor(mod.folder);
        for (const auto& dep : mod.deps) {
            auto found = modules.find(dep);
            // A dependency that is not one of the scanned modules, such as glm::glm, has no folder
            // to judge and is passed over.
            if (found != modules.end() && !Allowed(*rule, found->second.folder))
                out.push_back(name + " (" + mod.folder + "): depends on " + dep + " (" +
                              found->second.folder + ")");
        }
    }
    return out;
}

// Starts each item on a new indented line, to follow a failed check's message.
std::string Lines(const std::vector<std::string>& items) {
    std::string s;
    for (const auto& i : items) s += "\n  " + i;
    return s;
}

class LayeringFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        // The running test's name is part of the path, so tests of this fixture do not share a
        // folder.
        root = fs::temp_directory_path() /
               ("layering-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an aborted run may have left behind, which would otherwise be scanned as
        // well. A folder that does not exist is no error here.
        fs::remove_all(root);
    }
    void TearDown() override { fs::remove_all(root); }

    void Write(const std::string& rel, const std::string& text) {
        fs::create_directories((root / rel).parent_path());
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // a scan reads it.
        std::ofstream(root / rel) << text;
    }

    fs::path root;
};

}  // namespace

TEST(Layering, NoFileIncludesALayerAboveItsOwn) {
    // A wrong root would find no files and so no breaches; the minimum count keeps the test from
    // passing that way.
    ASSERT_GT(FilesUnder(VANDRA_SOURCE_DIR, {".cpp"}).size(), 100u);
    const auto breaches = IncludeBreaches(VANDRA_SOURCE_DIR);
    EXPECT_TRUE(breaches.empty()) << Lines(breaches);
}

TEST(Layering, NoModuleDependsOnALayerAboveItsOwn) {
    // The scan finds the modules where they are, or it would pass on nothing.
    const auto modules = Modules(VANDRA_SOURCE_DIR);
    // Checked with ASSERT first, because at() below would throw for a missing name.
    ASSERT_TRUE(modules.count("vandra_game_helper") && modules.count("vandra_game_player"));
    EXPECT_EQ(modules.at("vandra_game_helper").folder, "game/foundation/helper");
    EXPECT_EQ(modules.at("vandra_game_player").folder, "game/player");
    const auto breaches = ModuleBreaches(VANDRA_SOURCE_DIR);
    EXPECT_TRUE(breaches.empty()) << Lines(breaches);
}

TEST_F(LayeringFixture, ReportsEachUpwardIncludeAndLetsTheRestPass) {
    // Two of the five includes are breaches. The one with extra spaces and angle brackets checks
    // the pattern, and game/startup checks that foundation may not use the game at large.
    Write("game/foundation/widget/Dot.cpp",
          "#include \"game/foundation/view/UIManager.h\"\n"
          "#include <vector>\n"
          "#include \"engine/core/Log.h\"\n"
          "  #  include <game/player/model/UserModel.h>\n"
          "#include \"game/startup/Load.h\"\n");
    Write(
        "game/player/model/User.cpp",
        "#include \"game/foundation/config/AwardType.h\"\n#include \"game/shared/helper/PlayerHelper.h\"\n");
    // game/home falls under the broad "game" rule, so the player include passes and only the one
    // from app is reported.
    Write("game/home/Home.cpp", "#include \"game/player/model/UserModel.h\"\n#include \"app/game/Main.h\"\n");
    Write("engine/core/Log.cpp", "#include \"engine/core/Log.h\"\n#include \"sdk/facade/Tavik.h\"\n");
    Write("sdk/facade/Tavik.cpp", "#include \"engine/core/Log.h\"\n#include \"game/foundation/x.h\"\n");

    const auto breaches = IncludeBreaches(root);
    std::vector<std::string> sorted(breaches.begin(), breaches.end());
    // Directory iteration has no fixed order, so the lines are sorted before they are compared.
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<std::string>{
                          "engine/core/Log.cpp: includes sdk/facade/Tavik.h",
                          "game/foundation/widget/Dot.cpp: includes game/player/model/UserModel.h",
                          "game/foundation/widget/Dot.cpp: includes game/startup/Load.h",
                          "game/home/Home.cpp: includes app/game/Main.h",
                          "game/player/model/User.cpp: includes game/shared/helper/PlayerHelper.h",
                          "sdk/facade/Tavik.cpp: includes game/foundation/x.h",
                      }));
}

TEST_F(LayeringFixture, ReportsAFoundationModuleThatDependsOnAHigherGameModule) {
    Write("engine/core/CMakeLists.txt", "vandra_module(e_core LAYER engine DEPS glm::glm)\n");
    Write("game/player/CMakeLists.txt", "vandra_module(g_player LAYER game DEPS g_common e_core)\n");
    Write("game/foundation/common/CMakeLists.txt", "vandra_module(g_common LAYER game DEPS e_core)\n");
    // The dependency list breaks across lines on purpose. Of its three entries g_player alone lies
    // higher; g_common is in foundation and e_core in engine.
    Write("game/foundation/widget/CMakeLists.txt",
          "vandra_module(g_widget LAYER game\n  DEPS g_common\n  g_player e_core)\n");

    EXPECT_EQ(ModuleBreaches(root),
              (std::vector<std::string>{
                  "g_widget (game/foundation/widget): depends on g_player (game/player)",
              }));
}
