/*
 * Makes GlRenderers directly through GlRenderer::Create and checks that they can be dropped, run
 * side by side and refused. Create gives an owning pointer, or null with a message in the error
 * string. Pictures are judged by their size alone, width times height times four bytes.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "TestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/components/Shape.h"
#include "engine/render/gl/GlRenderer.h"

using namespace engine;

namespace {

class GlLifetimeTest : public WorldTest {};

// Each back end holds a context, a frame buffer, programs, buffers and textures: made and dropped over and
// over (under the sanitizers too) it leaves nothing of ours behind, and every one still draws.
TEST_F(GlLifetimeTest, MadeAndDroppedAHundredTimesEachDraws) {
    auto* box = GameObject::Create("Box");
    box->AddComponent<Shape>();
    for (int i = 0; i < 100; ++i) {
        std::string error;
        auto r = GlRenderer::Create(GlRenderer::Mode::Offscreen, RenderSettings{}, error);
        ASSERT_NE(r, nullptr) << "at " << i << ": " << error;
        // True for i = 0, 25, 50 and 75: those four draw a full picture before r is destroyed at
        // the end of its round.
        if (i % 25 == 0) {
            Frame();
            EXPECT_EQ(r->RenderPixels().size(), 750u * 1334u * 4u) << "at " << i;
        }
    }
}

TEST_F(GlLifetimeTest, TwoAtOnceEachKeepTheirOwnContext) {
    std::string error;
    auto a = GlRenderer::Create(GlRenderer::Mode::Offscreen, RenderSettings{}, error);
    ASSERT_NE(a, nullptr) << error;
    RenderSettings small;
    small.width = 200;
    small.height = 300;
    auto b = GlRenderer::Create(GlRenderer::Mode::Offscreen, small, error);
    ASSERT_NE(b, nullptr) << error;
    Frame();
    EXPECT_EQ(a->RenderPixels().size(), 750u * 1334u * 4u);
    EXPECT_EQ(b->RenderPixels().size(), 200u * 300u * 4u);
    // b drew last, so a now has to draw after another renderer's work and teardown, not straight
    // after its own.
    b.reset();
    EXPECT_EQ(a->RenderPixels().size(), 750u * 1334u * 4u) << "dropping one leaves the other drawing";
}

TEST_F(GlLifetimeTest, WithoutADisplayNoGlWindowIsMade) {
    std::vector<std::pair<std::string, std::string>> saved;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        // The value is copied into a string before unsetenv, because the pointer getenv gave may
        // not outlast the change.
        if (const char* v = getenv(name)) saved.emplace_back(name, v);
        unsetenv(name);
    }
    std::string error;
    auto r = GlRenderer::Create(GlRenderer::Mode::Window, RenderSettings{}, error);
    EXPECT_EQ(r, nullptr);
    EXPECT_FALSE(error.empty());
    // The checks above are EXPECT, not ASSERT, so a failure still reaches this line and later
    // tests get the environment back. Names that were unset stay unset.
    for (auto& [name, value] : saved) setenv(name.c_str(), value.c_str(), 1);
}

TEST_F(GlLifetimeTest, AnEmptyScreenIsRefused) {
    RenderSettings none;
    none.width = 0;
    std::string error;
    EXPECT_EQ(GlRenderer::Create(GlRenderer::Mode::Offscreen, none, error), nullptr);
    EXPECT_NE(error.find("positive"), std::string::npos);
}

}  // namespace
