/*
 * Turns a frame count into one to three dots, writing the label only when the number changes.
 */
#include "game/startup/LoadingDots.h"

#include <string>

#include "engine/ui/graphics/Text.h"

namespace game {

void LoadingDots::Step(int& frameCount, int& charIdx, engine::ui::Text* label) {
    ++frameCount;
    // Counts 20 to 39 give step 1, two dots; at 60 the step would be 3, so both restart at 0.
    int step = frameCount / kFramesPerStep;
    if (step > 2) {
        frameCount = 0;
        step = 0;
    }
    if (step == charIdx) return;
    charIdx = step;
    if (label) label->setText("加载中" + std::string(static_cast<size_t>(step + 1), '.'));
}

}  // namespace game
