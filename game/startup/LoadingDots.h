#pragma once

namespace engine::ui {
class Text;
}

namespace game {

// The dotted "加载中" label: one, two, then three dots, each for 20 frames, then over again. One call per
// frame; frameCount and charIdx are the caller's fields (0 and -1 at the start).
class LoadingDots {
public:
    static constexpr int kFramesPerStep = 20;
    static void Step(int& frameCount, int& charIdx, engine::ui::Text* label);
};

}  // namespace game
