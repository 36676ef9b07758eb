#include "game/levelui/common/HintHand.h"

#include "engine/core/Screen.h"

namespace game {

void HintHand::PointAt(engine::GameObject* holder, const engine::Vec2& point) {
    if (!holder) return;
    holder->transform().setPosition({point.x, point.y, 0.f});
    engine::Transform* hand = holder->transform().Find("hand");
    if (!hand) return;
    const float midX = static_cast<float>(engine::Screen::width()) * 0.5f;
    const float midY = static_cast<float>(engine::Screen::height()) * 0.5f;
    // Mirrored pieces keep their text upright: labels are laid out in their on-screen bounds.
    hand->setLocalScale({point.x > midX ? -1.f : 1.f, point.y < midY ? -1.f : 1.f, 1.f});
}

}  // namespace game
