#pragma once
#include <SDL2/SDL.h>

#include <map>

#include "engine/input/Input.h"
#include "engine/render/sdl/Letterbox.h"

namespace engine {

// Turns window events into the input feed: the left mouse button and motion as the primary pointer, the
// wheel as scroll, fingers as touches (the first finger down is finger 0), all in logical screen pixels
// with the origin lower left; closing the window asks the engine to quit. Mouse events that SDL makes up
// from touches are skipped, the fingers themselves being fed.
class SdlWindowInput {
  public:
    // Window events are queued before the input phase applies them.
    static constexpr int kPumpPriority = Input::kHookPriority - 1000;

    void setLetterbox(const Letterbox& box) { box_ = box; }
    // Window size in the units of mouse events; finger positions arrive as fractions of it.
    void setWindowSize(const Vec2& size) { windowSize_ = size; }

    // True when the event was one of ours.
    bool Handle(const SDL_Event& e);
    // Handles every pending event of the SDL queue.
    void PumpAll();

  private:
    int FingerSlot(SDL_FingerID id, bool allocate);

    Letterbox box_;
    Vec2 windowSize_{750.f, 1334.f};
    std::map<SDL_FingerID, int> fingers_;
};

}  // namespace engine
