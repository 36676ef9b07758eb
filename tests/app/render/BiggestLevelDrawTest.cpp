// The biggest shipped board as drawn: few triangles for its hundred geese, and no visible loss for it.
#include <gtest/gtest.h>

#include <memory>

#include "BiggestLevel.h"
#include "PictureRegions.h"
#include "engine/core/Screen.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/render/scene/MainView.h"
#include "engine/render/scene/SceneProjector.h"
#include "engine/render/sdl/SdlRenderer.h"

using namespace engine;

namespace {

// What the SDL road handed its renderer for this board before pieces had a level of detail.
constexpr size_t kTrianglesAtTheFinest = 70752;

class BiggestLevelDraw : public testing::Test {
  protected:
    void SetUp() override { Log::SetConsole(false); }
    void TearDown() override {
        Engine::Reset();
        Log::SetConsole(true);
    }
};

TEST_F(BiggestLevelDraw, TheBoardHandsATenthOfTheTrianglesAndLooksTheSame) {
    RenderSettings coarse, finest;
    finest.levelOfDetail = false;
    std::string error;
    auto gl = GlRenderer::Create(GlRenderer::Mode::Offscreen, coarse, error);
    ASSERT_NE(gl, nullptr) << error;
    auto glFinest = GlRenderer::Create(GlRenderer::Mode::Offscreen, finest, error);
    ASSERT_NE(glFinest, nullptr) << error;
    auto sdl = SdlRenderer::Create(SdlRenderer::Mode::Offscreen, coarse, error);
    ASSERT_NE(sdl, nullptr) << error;
    ASSERT_TRUE(biggest_level::Load());
    biggest_level::SetShadows(false);

    auto view = MainView::Get(750.f, 1334.f);
    ASSERT_TRUE(view.has_value());
    const size_t finestCount = SceneProjector(*view, false).Build().triangles.size();
    const size_t coarseCount = SceneProjector(*view, true).Build().triangles.size();
    EXPECT_LE(coarseCount, kTrianglesAtTheFinest / 10);
    EXPECT_GE(finestCount, 8 * coarseCount) << "every piece at its finest";

    const auto pixels = gl->RenderPixels();
    const GlSceneDrawer::Stats stats = gl->sceneStats();
    EXPECT_GT(stats.shapes, 800u) << "the geese are all drawn";
    // GL gets each piece whole and drops the faces turned away itself: about twice what reaches the screen.
    EXPECT_LE(stats.triangles, 2 * kTrianglesAtTheFinest / 10);

    for (const auto& d : picture_regions::Differences(glFinest->RenderPixels(), pixels, 750, 1334, 50, 12.0))
        ADD_FAILURE() << "finest against coarse on GL: " << d;
    for (const auto& d : picture_regions::Differences(sdl->RenderPixels(), pixels, 750, 1334, 50, 12.0))
        ADD_FAILURE() << "SDL road against GL: " << d;
}

}  // namespace
