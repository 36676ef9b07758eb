#include "engine/ui/UiModule.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/tree/UiTree.h"

namespace engine::ui {
namespace {

struct PollState {
    bool seen = false;
    Vec2 last{0.f};
};

PollState& Poll() {
    static PollState p;
    return p;
}

// Feeds the event system from the input module once the pointer has done anything, so code that drives
// the event system directly is not disturbed by an idle pointer.
void PollInput() {
    if (!EventSystem::inputPolling()) return;
    PollState& p = Poll();
    Vec2 pos(Input::mousePosition());
    bool down = Input::GetMouseButtonDown(0);
    bool up = Input::GetMouseButtonUp(0);
    bool held = Input::GetMouseButton(0);
    if (!down && !up && !held && (!p.seen ? pos == Vec2(0.f) : pos == p.last)) return;
    p.seen = true;
    p.last = pos;
    EventSystem::ProcessPointer(pos, down, up);
}

}  // namespace

void UiModule::EnsureInstalled() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    Engine::AddResetHandler([] {
        EventSystem::Reset();
        Poll() = PollState{};
    });
    // After the input module has taken this frame's events.
    Engine::AddHook(FramePhase::Input, [] { PollInput(); }, 100);
    // After the frame's late updates and before destroys and drawing, so transforms read next frame are placed.
    Engine::AddHook(FramePhase::Destroy, [] { UiTree::Refresh(); }, -100);
}

}  // namespace engine::ui
