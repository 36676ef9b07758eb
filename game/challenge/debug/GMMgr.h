#pragma once
#include <functional>

namespace game {

// The switches of the debug panel. Built only into builds with the debug tools (VANDRA_DEBUG_TOOLS): the
// panel grants every award and 99,999 coins. There the settings dialog shows it; no other build has it.
class GMMgr {
public:
    static GMMgr& Instance();

    bool gmOpened = true;
    bool isOpenSkipLvl = true;  // read by nothing
    bool isOpenGreenBg = true;  // read by nothing

    void SetOpenSkipLvl(bool val) { isOpenSkipLvl = val; }
    // Asks the level controller, when one is registered, to show or hide its plain green backdrop.
    void ShowGreenBg(bool val);

    // The registered level controller's backdrop switch; empty while none is registered.
    static inline std::function<void(bool)> greenBgHandler;

private:
    GMMgr() = default;
};

}  // namespace game
