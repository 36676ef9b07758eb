#pragma once
#include <functional>
#include <optional>

#include "engine/render/scene/RenderView.h"

namespace engine {

class Camera;

// The view drawing uses: the main camera's, for a viewport of the given size. Nothing when there is no
// camera (then no 3D is drawn). A source can be put in its place (tools, tests).
class MainView {
public:
    using Source = std::function<std::optional<RenderView>(float width, float height)>;
    static std::optional<RenderView> Get(float width, float height);
    static RenderView FromCamera(const Camera& camera, float width, float height);
    // Null restores the main camera.
    static void SetSource(Source source);
};

}  // namespace engine
