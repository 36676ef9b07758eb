#pragma once

namespace engine {
class GameObject;
}

namespace game {

class UIManager;

// Makes the start scene's persistent interface root, the tree UIManager::InitNode expects:
//   Canvas                 canvas (reference height 1334, camera mode) + UIManager, kept across loads
//     Camera               the interface camera (disabled: it never competes for the main view)
//     ui
//       view, dialog, tips, top   the four layer containers, full-screen, drawn in this order
//     maskBg               full-screen input mask above everything, off until OutControl(true)
// Start-up places it in the start scene; it answers the manager (the registered one, if one already was).
class UIRootBuilder {
  public:
    static constexpr int kUiLayer = 5;

    static UIManager* Build();
};

}  // namespace game
