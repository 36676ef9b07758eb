#pragma once

namespace engine::ui {

// The interface's frame work: the pointer hook in the input phase and the layout pass at the end of the frame,
// plus the reset of its state. Installed on first use (the first canvas or pointer event).
class UiModule {
public:
    static void EnsureInstalled();
};

}  // namespace engine::ui
