#include "engine/render/scene/MainView.h"

#include "engine/camera/Camera.h"

namespace engine {

namespace {
MainView::Source& Custom() {
    static MainView::Source s;
    return s;
}
}  // namespace

void MainView::SetSource(Source source) { Custom() = std::move(source); }

RenderView MainView::FromCamera(const Camera& cam, float width, float height) {
    RenderView v;
    v.worldToCamera = cam.worldToCameraMatrix();
    v.position = cam.transform().position();
    v.orthographic = cam.orthographic;
    v.fieldOfView = cam.fieldOfView;
    v.orthographicSize = cam.orthographicSize;
    v.nearClip = cam.nearClipPlane;
    v.farClip = cam.farClipPlane;
    v.width = width;
    v.height = height;
    v.cullingMask = cam.cullingMask;
    return v;
}

std::optional<RenderView> MainView::Get(float width, float height) {
    if (Custom()) return Custom()(width, height);
    if (Camera* cam = Camera::main()) return FromCamera(*cam, width, height);
    return std::nullopt;
}

}  // namespace engine
