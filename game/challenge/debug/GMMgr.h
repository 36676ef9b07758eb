#pragma once
#include <functional>

namespace game {

// The switches of the hidden debug panel. Built only into debug builds (VANDRA_DEBUG_TOOLS): the panel
// grants every award and 99,999 coins. gmOpened stays false, so even there the panel hides itself.
class GMMgr {
public:
    static GMMgr& Instance();

    bool gmOpened = false;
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
