/*
 * Feeds hand-made SDL events to SdlWindowInput and checks what the engine's Input reports, then
 * tries the real window renderer. Handle maps window positions through the letterbox into logical
 * pixels; pointer, touch and wheel state is read after Frame has run, while a quit request is
 * visible at once. The last two tests change the process environment, because SDL chooses its
 * video driver from it.
 */
#include "engine/render/sdl/SdlWindowInput.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include "TestWorld.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/sdl/SdlRenderer.h"

using namespace engine;

namespace {

// A window half the logical size, and one wider than the logical shape (bars left and right).
class WindowInputTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The window is exactly half the logical size, so the scale is 0.5 with no bars. A window
        // position is doubled and its y then flipped: (100, 100) becomes (200, 1134).
        input.setLetterbox(Letterbox::Fit({375.f, 667.f}, {750.f, 1334.f}));
        input.setWindowSize({375.f, 667.f});
    }
    static SDL_Event Button(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = type;
        e.button.x = x;
        e.button.y = y;
        e.button.which = which;
        e.button.button = button;
        return e;
    }
    // SDL gives finger positions as fractions of the window from 0 to 1, not as pixels like the
    // mouse, so they need the window size before the letterbox can map them.
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    SdlWindowInput input;
};

TEST(LetterboxTest, FitsTheLogicalScreenCentredAndMapsBack) {
    // The smaller of 1000 / 750 and 667 / 1334 wins, giving 0.5. The logical screen then takes 375
    // of the 1000 pixels, and the other 625 form two bars of 312.5.
    Letterbox wide = Letterbox::Fit({1000.f, 667.f}, {750.f, 1334.f});
    EXPECT_FLOAT_EQ(wide.scale, 0.5f);
    EXPECT_FLOAT_EQ(wide.offset.x, (1000.f - 375.f) / 2.f);
    EXPECT_FLOAT_EQ(wide.offset.y, 0.f);
    Vec2 p = wide.WindowToScreen({wide.offset.x + 10.f, 20.f});
    EXPECT_FLOAT_EQ(p.x, 20.f);
    EXPECT_FLOAT_EQ(p.y, 1334.f - 40.f) << "y flipped to the bottom-left origin";
    Letterbox none = Letterbox::Fit({0.f, 0.f}, {750.f, 1334.f});
    EXPECT_FLOAT_EQ(none.scale, 1.f) << "an empty window maps one to one";
}

TEST_F(WindowInputTest, MouseButtonsAndMotionFeedThePrimaryPointerInLogicalPixels) {
    input.Handle(Button(SDL_MOUSEBUTTONDOWN, 100, 100));
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vec3(200.f, 1334.f - 200.f, 0.f));

    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 150;
    move.motion.y = 300;
    input.Handle(move);
    input.Handle(Button(SDL_MOUSEBUTTONUP, 150, 300));
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::mousePosition(), Vec3(300.f, 1334.f - 600.f, 0.f));
}

TEST_F(WindowInputTest, OtherButtonsAndMouseEventsMadeFromTouchesAreSkipped) {
    EXPECT_FALSE(input.Handle(Button(SDL_MOUSEBUTTONDOWN, 10, 10, 0, SDL_BUTTON_RIGHT)));
    // SDL can make mouse events out of touches and marks them with this id. Taking them as well
    // would count one finger twice, as a touch and as a mouse press.
    EXPECT_FALSE(input.Handle(Button(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID)));
    Frame();
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(WindowInputTest, FingersBecomeTouchesNumberedFromZero) {
    // SDL's finger ids are arbitrary, so they are renumbered from 0 in order of arrival: 9001
    // becomes 0 and 42 becomes 1.
    input.Handle(Finger(SDL_FINGERDOWN, 9001, 0.5f, 0.5f));
    input.Handle(Finger(SDL_FINGERDOWN, 42, 0.25f, 0.75f));
    Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(375.f, 667.f));
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_TRUE(Input::GetMouseButton(0)) << "finger 0 is the primary pointer";

    input.Handle(Finger(SDL_FINGERUP, 9001, 0.5f, 0.5f));
    // Two frames pass after the finger lifts, so its touch is over before a new finger asks for a
    // number. Finger 42 still holds 1, which leaves 0 as the lowest free one.
    Frame();
    Frame();
    input.Handle(Finger(SDL_FINGERDOWN, 7, 0.1f, 0.1f));
    Frame();
    const Touch* reused = nullptr;
    for (const auto& t : Input::touches())
        if (t.fingerId == 0) reused = &t;
    ASSERT_NE(reused, nullptr) << "a new finger takes the lowest free number";
    EXPECT_NEAR(reused->position.x, 75.f, 1e-3f);
    EXPECT_NEAR(reused->position.y, 1334.f - 133.4f, 1e-3f);
    EXPECT_FALSE(input.Handle(Finger(SDL_FINGERMOTION, 555, 0.f, 0.f))) << "an unknown finger is ignored";
}

TEST_F(WindowInputTest, WheelScrollsAndClosingTheWindowQuits) {
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = 2.f;
    // A flipped wheel reports its movement with the opposite sign, so 2 has to arrive as -2.
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    input.Handle(wheel);
    Frame();
    EXPECT_EQ(Input::mouseScrollDelta(), Vec2(0.f, -2.f));

    EXPECT_FALSE(Engine::quitRequested());
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    input.Handle(close);
    EXPECT_TRUE(Engine::quitRequested());
}

// A real window on SDL's off-screen video driver: drawing presents, queued window events reach the engine.
TEST_F(WindowInputTest, AWindowRendererPumpsEventsInTheInputPhase) {
    // The driver name must be in place before Create starts SDL's video, since that is when it is
    // read.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::string error;
    auto r = SdlRenderer::Create(SdlRenderer::Mode::Window, RenderSettings{}, error);
    if (!r) GTEST_SKIP() << "no off-screen video driver: " << error;
    EXPECT_STREQ(r->backendName(), "sdl-window");
    // Ownership moves to the engine here, so r is empty from now on. SetCurrent(nullptr) at the
    // end lets go of the renderer before the driver setting is removed.
    Renderer::SetCurrent(std::move(r));
    Frame();
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    Frame();
    EXPECT_TRUE(Engine::quitRequested());
    Renderer::SetCurrent(nullptr);
    unsetenv("SDL_VIDEODRIVER");
}

// Without a display SDL would quietly pick a screenless driver; a window renderer refuses instead, so the
// caller can fall back to headless drawing.
TEST_F(WindowInputTest, WithoutADisplayNoWindowIsMade) {
    std::vector<std::pair<std::string, std::string>> saved;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        // The value is copied into a string before unsetenv, as the pointer from getenv may not
        // stay valid after it. Variables that weren't set are not saved, and so they stay unset
        // when the rest are restored.
        if (const char* v = getenv(name)) saved.emplace_back(name, v);
        unsetenv(name);
    }
    std::string error;
    auto r = SdlRenderer::Create(SdlRenderer::Mode::Window, RenderSettings{}, error);
    EXPECT_EQ(r, nullptr);
    EXPECT_FALSE(error.empty());
    for (auto& [name, value] : saved) setenv(name.c_str(), value.c_str(), 1);
}

}  // namespace
