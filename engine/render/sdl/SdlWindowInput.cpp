/*
 * Feeds SDL events into Input, turning window positions into screen positions through box_ on the
 * way. PumpAll drains the SDL queue through Handle, which reports whether it used the event.
 * Finger positions also depend on windowSize_, so both it and box_ have to be current before
 * events are handled.
 */
#include "engine/render/sdl/SdlWindowInput.h"

#include <set>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace engine {

// Gives a new finger the lowest slot no held finger uses. With slots 0 and 1 down, lifting 0 makes
// the next finger 0 again while the other stays 1. An unknown finger yields -1 when allocate is
// false.
int SdlWindowInput::FingerSlot(SDL_FingerID id, bool allocate) {
    auto it = fingers_.find(id);
    if (it != fingers_.end()) return it->second;
    if (!allocate) return -1;
    std::set<int> used;
    for (auto& [k, v] : fingers_) used.insert(v);
    int slot = 0;
    while (used.count(slot)) ++slot;
    fingers_[id] = slot;
    return slot;
}

bool SdlWindowInput::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            Engine::Quit();
            return true;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
                Engine::Quit();
                return true;
            }
            return false;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
            PointerEvent p;
            p.action = e.type == SDL_MOUSEBUTTONDOWN ? PointerAction::Down : PointerAction::Up;
            p.position = box_.WindowToScreen(Vec2(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            Input::QueuePointer(p);
            return true;
        }
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
            PointerEvent p;
            p.action = PointerAction::Move;
            p.position = box_.WindowToScreen(Vec2(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            Input::QueuePointer(p);
            return true;
        }
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return false;
            Vec2 d(e.wheel.preciseX, e.wheel.preciseY);
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) d = -d;
            Input::QueueScroll(d);
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Only a press may claim a slot; motion or release of a finger whose press was not
            // handled here is ignored.
            int slot = FingerSlot(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (slot < 0) return false;
            Vec2 window(e.tfinger.x * windowSize_.x, e.tfinger.y * windowSize_.y);
            PointerAction action = e.type == SDL_FINGERDOWN   ? PointerAction::Down
                                   : e.type == SDL_FINGERUP ? PointerAction::Up
                                                            : PointerAction::Move;
            Input::QueueTouch(slot, action, box_.WindowToScreen(window));
            // Lifting frees the slot for a later finger; otherwise the map would keep growing and
            // slot numbers would climb.
            if (e.type == SDL_FINGERUP) fingers_.erase(e.tfinger.fingerId);
            return true;
        }
        default:
            return false;
    }
}

void SdlWindowInput::PumpAll() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) Handle(e);
}

}  // namespace engine
