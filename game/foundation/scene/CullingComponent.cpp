/*
 * Switches a component's children on or off by testing a world-space box around each one's shape
 * against the camera frustum. Enabling schedules a delayed call, which runs CheckCulling, and that
 * asks WorldBoundsOf for the box of a child that has a shape.
 */
#include "game/foundation/scene/CullingComponent.h"

#include "engine/camera/Frustum.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/render/components/Shape.h"
#include "engine/tasks/DelayedCall.h"

namespace game {

namespace {

// World box around a shape's primitive (the unit primitive spans -0.5..0.5 before its own placement).
engine::Bounds WorldBoundsOf(const engine::Shape& shape) {
    const engine::Mat4 m = shape.transform().localToWorldMatrix() * shape.localMatrix();
    engine::Bounds box;
    bool first = true;
    // Bits 0, 1 and 2 of i choose the sign of x, y and z: i = 5 gives the corner (0.5, -0.5, 0.5).
    for (int i = 0; i < 8; ++i) {
        const engine::Vec3 corner((i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f);
        const engine::Vec3 p(m * engine::Vec4(corner, 1.f));
        // The box starts as a point at the first transformed corner, so it holds nothing but the
        // shape's own corners.
        if (first) {
            box = engine::Bounds(p, engine::Vec3(0.f));
            first = false;
        } else {
            box.Encapsulate(p);
        }
    }
    return box;
}

}  // namespace

void CullingComponent::ReadFields(const engine::FieldReader& f) {
    if (auto* obj = f.Object("targetCamera")) targetCamera = obj->GetComponent<engine::Camera>();
}

void CullingComponent::OnEnable() {
    // The callback holds a Ref and tests it, because the component may be gone when the delay
    // ends.
    engine::DelayedCall(
        kDelaySeconds, [self = engine::Ref<CullingComponent>(this)] {
            if (self) self->CheckCulling();
        },
        true, this);
}

void CullingComponent::CheckCulling() {
    engine::Camera* cam = targetCamera.get();
    if (!cam) cam = engine::Camera::main();
    if (!cam) return;
    const auto children = transform().children();  // a copy: activation hooks may touch the hierarchy
    for (auto* child : children) {
        cameraFrustum = cam->CalculateFrustumPlanes();
        auto* shape = child->gameObject()->GetComponent<engine::Shape>();
        if (!shape) continue;
        child->gameObject()->SetActive(engine::Frustum::TestPlanesAABB(cameraFrustum, WorldBoundsOf(*shape)));
    }
}

}  // namespace game

using game::CullingComponent;
VANDRA_REGISTER_COMPONENT(CullingComponent, "CullingComponent")
