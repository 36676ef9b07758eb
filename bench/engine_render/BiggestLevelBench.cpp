// One drawn frame of the biggest shipped board (level 40, its geese landed after the entry flight) at
// 750 x 1334, off screen, with the light's shadows off (0) and on (1):
// BM_BiggestLevelGl: through the GL back end (Mesa's software driver here), until GL has finished.
// BM_BiggestLevelSdl: through the SDL road (projection on the CPU, SDL's software renderer).
// BM_BiggestLevelSdlPeer: a plain SDL2 program drawing the triangle list the SDL road makes for that frame,
// already turned into SDL vertices, into a software renderer of the same size.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "BiggestLevel.h"
#include "engine/core/Screen.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/render/scene/MainView.h"
#include "engine/render/scene/SceneProjector.h"
#include "engine/render/sdl/SdlRenderer.h"

using namespace engine;

namespace {

// Loads the level once per benchmark; the renderer is made first, as the game does.
template <class R>
std::unique_ptr<R> Prepare(benchmark::State& state, std::unique_ptr<R> renderer, const std::string& error) {
    if (!renderer) {
        state.SkipWithError(error.c_str());
        return nullptr;
    }
    if (!biggest_level::Load()) {
        state.SkipWithError("the level's entry flight never landed");
        return nullptr;
    }
    biggest_level::SetShadows(state.range(0) != 0);
    return renderer;
}

void BM_BiggestLevelGl(benchmark::State& state) {
    Log::SetConsole(false);
    std::string error;
    auto r = Prepare(state, GlRenderer::Create(GlRenderer::Mode::Offscreen, RenderSettings{}, error), error);
    if (!r) return;
    r->RenderOffscreen();
    r->Finish();
    for (auto _ : state) {
        r->RenderOffscreen();
        r->Finish();
    }
    state.counters["triangles"] = static_cast<double>(r->sceneStats().triangles);
    state.counters["drawCalls"] = static_cast<double>(r->sceneStats().drawCalls);
    r.reset();
    Engine::Reset();
}

void BM_BiggestLevelSdl(benchmark::State& state) {
    Log::SetConsole(false);
    std::string error;
    auto r =
        Prepare(state, SdlRenderer::Create(SdlRenderer::Mode::Offscreen, RenderSettings{}, error), error);
    if (!r) return;
    r->RenderOffscreen();
    for (auto _ : state) r->RenderOffscreen();
    if (auto view = MainView::Get(750.f, 1334.f))
        state.counters["triangles"] = static_cast<double>(SceneProjector(*view).Build().triangles.size());
    r.reset();
    Engine::Reset();
}

void BM_BiggestLevelSdlPeer(benchmark::State& state) {
    Log::SetConsole(false);
    std::string error;
    auto r =
        Prepare(state, SdlRenderer::Create(SdlRenderer::Mode::Offscreen, RenderSettings{}, error), error);
    if (!r) return;
    auto view = MainView::Get(750.f, 1334.f);
    if (!view) {
        state.SkipWithError("no camera");
        return;
    }
    const SceneDrawList list = SceneProjector(*view).Build();
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(list.triangles.size() * 3);
    auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
    for (const auto& t : list.triangles)
        for (size_t i = 0; i < 3; ++i) {
            const Vec4& c = t.colors[i];
            vertices.push_back(
                {{t.points[i].x, t.points[i].y}, {byte(c.r), byte(c.g), byte(c.b), byte(c.a)}, {0.f, 0.f}});
        }
    r.reset();
    Engine::Reset();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 750, 1334, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* peer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!peer) {
        state.SkipWithError("no software renderer");
        if (surface) SDL_FreeSurface(surface);
        return;
    }
    SDL_SetRenderDrawBlendMode(peer, SDL_BLENDMODE_BLEND);
    for (auto _ : state) {
        SDL_SetRenderDrawColor(peer, 199, 227, 242, 255);
        SDL_RenderClear(peer);
        SDL_RenderGeometry(peer, nullptr, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
        SDL_RenderFlush(peer);
    }
    state.counters["triangles"] = static_cast<double>(list.triangles.size());
    SDL_DestroyRenderer(peer);
    SDL_FreeSurface(surface);
}

#define VANDRA_LEVEL_BENCH(fn) \
    BENCHMARK(fn)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true)
VANDRA_LEVEL_BENCH(BM_BiggestLevelGl);
VANDRA_LEVEL_BENCH(BM_BiggestLevelSdl);
VANDRA_LEVEL_BENCH(BM_BiggestLevelSdlPeer);

}  // namespace
