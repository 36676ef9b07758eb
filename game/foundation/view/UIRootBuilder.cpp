/*
 * Builds the interface canvas tree in code and hands its nodes to the UIManager on the root.
 * Parents are made before their children, and siblings in the order they are to be drawn. The
 * manager is added last, when the nodes it refers to already exist.
 */
#include "game/foundation/view/UIRootBuilder.h"

#include <string>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/Canvas.h"
#include "engine/ui/layout/RectTransform.h"
#include "game/foundation/view/UIManager.h"

namespace game {

namespace {

// Anchors on the parent's corners with a zero size delta make the rectangle follow its parent:
// under a 750 x 1334 parent it is 750 x 1334.
engine::GameObject* FullScreen(const std::string& name, engine::GameObject* parent) {
    auto* obj = engine::GameObject::Create(name, parent);
    obj->setLayer(UIRootBuilder::kUiLayer);
    auto* rt = engine::ui::RectTransform::Of(obj);
    rt->setAnchorMin(engine::Vec2(0.f));
    rt->setAnchorMax(engine::Vec2(1.f));
    rt->setPivot(engine::Vec2(0.5f));
    rt->setSizeDelta(engine::Vec2(0.f));
    rt->setAnchoredPosition(engine::Vec2(0.f));
    return obj;
}

}  // namespace

UIManager* UIRootBuilder::Build() {
    auto* root = engine::GameObject::Create("Canvas");
    root->setLayer(kUiLayer);
    auto* canvas = root->AddComponent<engine::ui::Canvas>();

    auto* cameraObj = engine::GameObject::Create("Camera", root);
    cameraObj->setLayer(kUiLayer);
    auto* camera = cameraObj->AddComponent<engine::Camera>();
    camera->orthographic = true;
    // The mask holds one bit per layer: layer 5 gives 1 << 5 = 32, so only objects on kUiLayer
    // match.
    camera->cullingMask = 1 << kUiLayer;
    camera->depth = 10.f;
    camera->setEnabled(false);
    canvas->setRenderMode(engine::ui::RenderMode::ScreenSpaceCamera);
    canvas->setWorldCamera(cameraObj);

    auto* ui = FullScreen("ui", root);
    auto* view = FullScreen("view", ui);
    auto* dialog = FullScreen("dialog", ui);
    auto* tips = FullScreen("tips", ui);
    auto* top = FullScreen("top", ui);

    auto* mask = FullScreen("maskBg", root);
    mask->AddComponent<engine::ui::Image>()->setColor(engine::Vec4(0.f, 0.f, 0.f, 0.01f));
    mask->SetActive(false);

    auto* manager = root->AddComponent<UIManager>();
    manager->canvas = root;
    manager->view = view;
    manager->dialog = dialog;
    manager->tips = tips;
    manager->top = top;
    manager->maskBg = mask;
    // When another manager registered first, the caller gets that one instead of the one just
    // added.
    UIManager* registered = UIManager::Instance();
    return registered ? registered : manager;
}

}  // namespace game
