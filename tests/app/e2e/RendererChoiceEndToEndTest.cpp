#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "GameRun.h"

namespace e2e {
namespace {

struct Case {
    const char* name;
    const char* arguments;
    const char* environment;
    const char* logLine;  // the back end chosen, and why better ones were not
    int exitCode;
    bool picture;
};

// Which back end draws a headless run, and what the log says of the choice.
const Case kCases[] = {
    {"ScreenshotDrawsThroughGl", "", "", "Drawing with gl-offscreen (", 0, true},
    {"SdlAskedFor", "--renderer sdl", "",
     "Drawing with sdl-offscreen; gl-offscreen not tried (sdl asked for)", 0, true},
    // No EGL vendor can be found: GL cannot be had.
    {"NoEglFallsBackToSdl", "", "__EGL_VENDOR_LIBRARY_FILENAMES=/nonexistent/egl.json",
     "Drawing with sdl-offscreen; gl-offscreen refused: ", 0, true},
    {"GlAskedForWithoutEgl", "--renderer gl", "__EGL_VENDOR_LIBRARY_FILENAMES=/nonexistent/egl.json",
     "Drawing with sdl-offscreen; gl-offscreen refused: ", 0, true},
    {"NothingDrawsWithoutAScreenshot", "--no-shot", "", "Drawing with none; headless without a screenshot", 0,
     false},
    {"NoneAskedForSavesNoScreenshot", "--renderer none", "", "Drawing with none; none asked for", 1, false},
};

class RendererChoiceEndToEnd : public testing::TestWithParam<Case> {};

TEST_P(RendererChoiceEndToEnd, TheLogNamesTheBackEndThatDraws) {
    const Case& c = GetParam();
    GameRun run(std::string("renderer-") + c.name);
    run.SetEnvironment(c.environment);
    const auto shot = run.dir() / "shot.png";
    std::string extra = c.arguments;
    if (extra == "--no-shot")
        extra.clear();
    else
        extra += " --screenshot " + shot.string();
    EXPECT_EQ(run.Play(0.5, Json::array(), extra), c.exitCode);
    const std::string log = run.Log();
    EXPECT_NE(log.find(c.logLine), std::string::npos) << log.substr(0, 600);
    EXPECT_EQ(std::filesystem::exists(shot), c.picture);
    if (c.picture)
        EXPECT_GT(std::filesystem::file_size(shot), 10000u) << "a drawn frame, not an empty picture";
}

INSTANTIATE_TEST_SUITE_P(Runs, RendererChoiceEndToEnd, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

struct WindowCase {
    const char* name;
    const char* environment;
    const char* context;  // in the log line's GL version
    const char* why;      // what the log says of a refused context, if one was
};

// With a display (a virtual one here), the window draws through GL, and its screenshot is a drawn frame:
// in OpenGL ES 3.0, or in the desktop core profile where ES is refused (SDL asked to make ES contexts
// through an EGL library that cannot be loaded).
const WindowCase kWindowCases[] = {
    {"OpenGlEs", "", "OpenGL ES 3.", nullptr},
    {"CoreProfileWhereEsIsRefused", "SDL_OPENGL_ES_DRIVER=1 SDL_VIDEO_EGL_DRIVER=/nonexistent/libEGL.so",
     "(Core Profile)", "The window draws with the desktop core profile; OpenGL ES 3.0 window not opened: "},
};

class WindowEndToEnd : public testing::TestWithParam<WindowCase> {};

TEST_P(WindowEndToEnd, AWindowDrawsThroughGl) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "no xvfb-run";
    const WindowCase& c = GetParam();
    GameRun run(std::string("renderer-window-") + c.name);
    // SDL loads the display's libraries (X11, GLX) for the window and unloads them when it closes, so their
    // start-up allocations can no longer be told from ours: this run checks drawing, not leaks (the
    // off-screen GL tests do that).
    const auto shot = run.dir() / "window.png";
    const auto log = run.dir() / "window.log";
    const std::string cmd =
        std::string(c.environment) +
        " ASAN_OPTIONS=detect_leaks=0 timeout 60 xvfb-run -a -s '-screen 0 1024x1500x24' " +
        VANDRA_BINARY_DIR + "/app/game/vandra --frames 40 --fixed-step 0.0166667 --data-dir " +
        (run.dir() / "data").string() + " --log " + log.string() + " --screenshot " + shot.string() +
        " >/dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    std::ifstream in(log);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t line = text.find("Drawing with gl-window (");
    ASSERT_NE(line, std::string::npos) << text.substr(0, 600);
    EXPECT_NE(text.find(c.context, line), std::string::npos) << text.substr(line, 200);
    if (c.why)
        EXPECT_NE(text.find(c.why), std::string::npos) << text.substr(0, 600);
    else
        EXPECT_EQ(text.find("desktop core profile"), std::string::npos) << "ES was not refused";
    ASSERT_TRUE(std::filesystem::exists(shot));
    EXPECT_GT(std::filesystem::file_size(shot), 10000u);
}

INSTANTIATE_TEST_SUITE_P(Contexts, WindowEndToEnd, testing::ValuesIn(kWindowCases),
                         [](const testing::TestParamInfo<WindowCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace e2e
