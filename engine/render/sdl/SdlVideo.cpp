/*
 * Brings up SDL's video subsystem, treating a screenless driver as a failure unless the
 * environment names it, and shrinks a requested window size to suit the first display.
 */
#include "engine/render/sdl/SdlVideo.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

bool SdlVideo::Start(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display: ") + SDL_GetError();
        return false;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0) &&
        !(asked && SDL_strcasecmp(asked, driver) == 0)) {
        error = "no display";
        // The subsystem did start on this path, so it is stopped again before failure is reported.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    return true;
}

void SdlVideo::FitToDisplay(const RenderSettings& s, int& w, int& h) {
    w = s.width;
    h = s.height;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
    // The 1 keeps the window from growing. A 750x1334 request on a 1920x1040 usable area scales by
    // 0.92 * 1040 / 1334 = 0.717, giving 538x957.
    float scale = std::min({1.f, 0.95f * static_cast<float>(usable.w) / static_cast<float>(s.width),
                            0.92f * static_cast<float>(usable.h) / static_cast<float>(s.height)});
    w = std::max(1, static_cast<int>(std::lround(static_cast<float>(s.width) * scale)));
    h = std::max(1, static_cast<int>(std::lround(static_cast<float>(s.height) * scale)));
}

}  // namespace engine
