/*
 * Owns the current back end and draws it from a hook in the Draw phase. The hook looks the back
 * end up each time it runs, so swapping or clearing it needs no new hook.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Engine.h"

namespace engine {

namespace {
std::unique_ptr<Renderer>& Current() {
    static std::unique_ptr<Renderer> r;
    return r;
}
bool& Hooked() {
    static bool hooked = false;
    return hooked;
}
}  // namespace

void Renderer::SetCurrent(std::unique_ptr<Renderer> renderer) {
    Current() = std::move(renderer);
    // A second hook would draw each frame twice.
    if (Hooked()) return;
    Hooked() = true;
    Engine::AddHook(FramePhase::Draw, [] {
        if (Renderer* r = Current().get()) r->DrawFrame();
    });
}

Renderer* Renderer::current() { return Current().get(); }

}  // namespace engine
