/*
 * Creates the switches on first use and forwards backdrop changes.
 */
#include "game/challenge/debug/GMMgr.h"

namespace game {

GMMgr& GMMgr::Instance() {
    static GMMgr instance;
    return instance;
}

void GMMgr::ShowGreenBg(bool val) {
    if (greenBgHandler) greenBgHandler(val);
}

}  // namespace game
