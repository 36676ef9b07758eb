/*
 * Converts world points by handing Tools two functions: world to screen through the main camera,
 * then screen to the wanted space. MainCamera looks the camera up afresh for each conversion.
 */
#include "game/levelui/common/UiSpace.h"

#include <optional>

#include "engine/camera/Camera.h"
#include "engine/ui/layout/RectTransform.h"
#include "game/foundation/common/util/Tools.h"

namespace game {
namespace {

Tools::WorldToScreenFn MainCamera() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return nullptr;
    // The Ref watches over the raw pointer: if the camera is destroyed while the function is still
    // held, the answer is (0, 0, 0) instead of a call through a dangling pointer.
    engine::Ref<engine::Component> ref(camera);
    return [camera, ref](const glm::vec3& w) { return ref ? camera->WorldToScreenPoint(w) : glm::vec3(0.f); };
}

}  // namespace

engine::Vec2 UiSpace::WorldToCanvas(const engine::Vec3& world) {
    return Tools::ConvertWorldToCanvasPosition(world, MainCamera(),
                                               [](const glm::vec2& s) { return std::optional<glm::vec3>({s, 0.f}); });
}

engine::Vec2 UiSpace::WorldToLocal(const engine::ui::RectTransform* parent, const engine::Vec3& world) {
    if (!parent) return {0.f, 0.f};
    return Tools::ConvertWorldToUILocalPosition(
        [parent](const glm::vec2& s) -> std::optional<glm::vec2> {
            glm::vec2 local;
            // Returning nullopt tells Tools that the conversion failed, so a meaningless local
            // point is not passed on.
            if (!parent->ScreenPointToLocalPointInRectangle(s, nullptr, local)) return std::nullopt;
            return local;
        },
        world, MainCamera());
}

}  // namespace game
