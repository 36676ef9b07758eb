#pragma once
#include <string>

#include "engine/render/RenderSettings.h"

namespace engine {

// What a window needs of SDL's video: a display, and a window size that fits it.
struct SdlVideo {
    // Starts the video subsystem (stop it with SDL_QuitSubSystem(SDL_INIT_VIDEO) when true); false, with the
    // reason, when there is no display. SDL falls back to a driver without a screen when there is no display;
    // a window there is only wanted when asked for by name.
    static bool Start(std::string& error);
    // The largest window of the logical shape that fits the display's usable area.
    static void FitToDisplay(const RenderSettings& s, int& w, int& h);
};

}  // namespace engine
