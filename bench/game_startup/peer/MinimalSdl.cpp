// The smallest SDL2 program, the peer the game's start-up is measured against: it loads SDL2 alone and
// starts it as a headless run of the game does, with no window and no sound, then exits.
#include <SDL.h>

int main() {
    if (SDL_Init(0) != 0) return 1;
    SDL_Quit();
    return 0;
}
