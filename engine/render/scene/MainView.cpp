/*
 * Takes the view from a replaceable source if one is set, otherwise from the main camera, whose
 * unusable projection settings are replaced on the way.
 */
#include "engine/render/scene/MainView.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/Camera.h"

namespace engine {

namespace {
// A local static is built on first use, whatever the order of static initialisation.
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
    // Settings that cannot project (a flat or inverted view) are brought into range rather than drawn.
    v.fieldOfView = std::isfinite(cam.fieldOfView) ? std::clamp(cam.fieldOfView, 1e-3f, 179.f) : 60.f;
    v.orthographicSize = cam.orthographicSize;
    // A zero near plane becomes 0.001, a NaN 0.3.
    v.nearClip = std::isfinite(cam.nearClipPlane) ? std::max(cam.nearClipPlane, 1e-3f) : 0.3f;
    v.farClip = std::isfinite(cam.farClipPlane) ? cam.farClipPlane : 1000.f;
    v.width = width;
    v.height = height;
    v.cullingMask = cam.cullingMask;
    return v;
}

std::optional<RenderView> MainView::Get(float width, float height) {
    // An empty answer from the source stands; the main camera is not tried then.
    if (Custom()) return Custom()(width, height);
    if (Camera* cam = Camera::main()) return FromCamera(*cam, width, height);
    return std::nullopt;
}

}  // namespace engine
