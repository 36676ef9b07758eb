/*
 * Lets one test body run on either back end: a Road value picks SDL or GL, and the tests then work
 * through the Renderer base class. The fixture prepares the world, screen size and asset folder
 * before it makes the renderer, and drops the renderer first when taking them down. Its helpers
 * place objects in canvas units counted upwards from the lower left, while pixel reads count rows
 * downwards from the top, and Row goes between the two.
 */
#pragma once
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <stdlib.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/assets/AssetManager.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/Canvas.h"
#include "engine/ui/layout/RectTransform.h"

// The drawing roads that can work off screen.
enum class Road { Sdl, Gl };

// Becomes the suffix of each test's name, so it must be unique for each road and hold only letters
// and digits.
inline std::string RoadName(const testing::TestParamInfo<Road>& info) {
    return info.param == Road::Gl ? "Gl" : "Sdl";
}

// An off-screen back end of one road.
inline std::unique_ptr<engine::Renderer> MakeOffscreen(Road road, const engine::RenderSettings& settings,
                                                       std::string& error) {
    if (road == Road::Gl)
        return engine::GlRenderer::Create(engine::GlRenderer::Mode::Offscreen, settings, error);
    return engine::SdlRenderer::Create(engine::SdlRenderer::Mode::Offscreen, settings, error);
}

// The current state drawn off screen by either road: RGBA rows, top first.
inline std::vector<uint8_t> OffscreenPixels(engine::Renderer& r) {
    // RenderPixels is reached through the concrete back ends, hence the casts. A renderer of any
    // other type, such as a headless one, gives an empty vector.
    if (auto* gl = dynamic_cast<engine::GlRenderer*>(&r)) return gl->RenderPixels();
    if (auto* sdl = dynamic_cast<engine::SdlRenderer*>(&r)) return sdl->RenderPixels();
    return {};
}

// A fresh world on a 750 x 1334 screen, an off-screen renderer of the road under test and the asset root in a
// private temporary folder, with helpers to build a small scene and read pixels (raster coordinates: origin
// upper left).
class RenderTest : public WorldTest, public testing::WithParamInterface<Road> {
  protected:
    struct Rgba {
        int r = 0, g = 0, b = 0, a = 0;
    };

    // A failed ASSERT here makes gtest skip the test body but still run TearDown.
    void SetUp() override {
        WorldTest::SetUp();
        engine::Screen::SetSize(750, 1334);
        std::string pattern = (std::filesystem::temp_directory_path() / "vandra-render-XXXXXX").string();
        // mkdtemp replaces the X's in the string itself, so pattern holds the real folder name
        // only after this call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        engine::AssetManager::SetRoot(root_);
        std::string error;
        ASSERT_TRUE(MakeRenderer(error)) << error;
    }
    // Reads settings_ at the time of the call, so a test changes settings_ first and then calls
    // this again. On failure renderer_ is left null.
    bool MakeRenderer(std::string& error) {
        // The old back end goes before the new one is made, so the two never exist together.
        renderer_.reset();
        renderer_ = MakeOffscreen(GetParam(), settings_, error);
        return renderer_ != nullptr;
    }
    std::vector<uint8_t> Pixels() { return OffscreenPixels(*renderer_); }
    void TearDown() override {
        renderer_.reset();
        engine::AssetManager::SetRoot(engine::AssetManager::DefaultRoot());
        std::error_code ec;
        // The error_code form does not throw, so a file that can't be deleted does not keep the
        // world's own teardown from running.
        std::filesystem::remove_all(root_, ec);
        WorldTest::TearDown();
    }

    // A solid-colour PNG under the asset root.
    void WritePicture(const std::string& address, int w, int h, SDL_Color c) {
        // The address has to be relative: joining an absolute path would drop root_ and write
        // outside the temporary folder.
        auto path = root_ / address;
        std::filesystem::create_directories(path.parent_path());
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
        // A failed ASSERT returns from this helper only; the calling test is marked failed but
        // carries on.
        ASSERT_EQ(IMG_SavePNG(s, path.string().c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(s);
    }

    engine::Camera* MakeCamera(engine::Vec3 pos, engine::Vec3 euler) {
        auto* go = engine::GameObject::Create("Main Camera");
        go->setTag("MainCamera");
        go->transform().setLocalPosition(pos);
        go->transform().setLocalEulerAngles(euler);
        return go->AddComponent<engine::Camera>();
    }

    engine::GameObject* MakeCanvas() {
        auto* go = engine::GameObject::Create("Canvas");
        go->AddComponent<engine::ui::Canvas>();
        return go;
    }
    // A rect whose centre sits at centre (canvas units from the lower-left corner).
    static engine::ui::RectTransform* MakeRect(const std::string& name, engine::GameObject* parent,
                                               engine::Vec2 centre, engine::Vec2 size) {
        auto* o = engine::GameObject::Create(name, parent);
        auto* rt = o->AddComponent<engine::ui::RectTransform>();
        // With both anchors on the parent's lower-left corner, the size delta is the full size and
        // the position counts from that corner, whatever the parent's size.
        rt->setAnchorMin(engine::Vec2(0.f));
        rt->setAnchorMax(engine::Vec2(0.f));
        rt->setSizeDelta(size);
        rt->setAnchoredPosition(centre);
        return rt;
    }

    // Screen point (origin lower left) to raster row.
    static int Row(float screenY) { return static_cast<int>(1334.f - screenY); }

    // No bounds check: x and y must be inside the picture. At (1, 2) the index is (2 * 750 + 1) *
    // 4 = 6004.
    static Rgba At(const std::vector<uint8_t>& px, int x, int y, int width = 750) {
        size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
        return {px[i], px[i + 1], px[i + 2], px[i + 3]};
    }
    // The PNG's pixels as RGBA rows.
    static std::vector<uint8_t> LoadPng(const std::filesystem::path& file, int& w, int& h) {
        SDL_Surface* raw = IMG_Load(file.string().c_str());
        // w and h are left untouched on failure, so callers set them beforehand.
        if (!raw) return {};
        SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(raw);
        w = s->w;
        h = s->h;
        std::vector<uint8_t> out(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
        // Copied row by row because a surface's pitch may be longer than w * 4 bytes.
        for (int y = 0; y < h; ++y)
            std::memcpy(
                out.data() + static_cast<size_t>(y) * static_cast<size_t>(w) * 4,
                static_cast<uint8_t*>(s->pixels) + static_cast<size_t>(y) * static_cast<size_t>(s->pitch),
                static_cast<size_t>(w) * 4);
        SDL_FreeSurface(s);
        return out;
    }
    bool IsBackground(const Rgba& p) const {
        // Scales the 0 to 1 colour to a rounded byte, 0.5 becoming 128, and allows 2 either way.
        // Alpha is not compared.
        auto near = [](int a, float b) { return std::abs(a - static_cast<int>(b * 255.f + 0.5f)) <= 2; };
        return near(p.r, settings_.clearColor.r) && near(p.g, settings_.clearColor.g) &&
               near(p.b, settings_.clearColor.b);
    }

    engine::RenderSettings settings_;
    std::unique_ptr<engine::Renderer> renderer_;
    std::filesystem::path root_;
};
