#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

// The root of an interface tree. A root canvas covers the screen and scales its content so that its height is
// the reference height (1334): scale factor = screen height / 1334, and the width follows the screen's shape.
// A canvas nested in another is part of it, unless it overrides the sorting order for its own subtree.
// Draw order: canvases by sorting order, then hierarchy order inside (later siblings on top).
class Canvas : public Component {
public:
    static constexpr float kReferenceHeight = 1334.f;

    RenderMode renderMode() const { return renderMode_; }
    void setRenderMode(RenderMode m) { renderMode_ = m; }
    // The interface camera of a camera-mode canvas (an object holding a camera).
    GameObject* worldCamera() const { return worldCamera_.get(); }
    void setWorldCamera(GameObject* camera) { worldCamera_ = camera; }
    float planeDistance() const { return planeDistance_; }
    void setPlaneDistance(float d) { planeDistance_ = d; }
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }
    // A nested canvas with this set draws its subtree at its own sorting order.
    bool overrideSorting() const { return overrideSorting_; }
    void setOverrideSorting(bool on) { overrideSorting_ = on; }
    // 0 keeps one unit per pixel.
    float referenceHeight() const { return referenceHeight_; }
    void setReferenceHeight(float h) { referenceHeight_ = h; }

    // Screen pixels per canvas unit (the root canvas's).
    float scaleFactor() const;
    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // Sorting order that applies to this canvas's own elements.
    int effectiveSortingOrder() const;

    // Active root canvases, back to front.
    static std::vector<Canvas*> RootCanvases();

    void ReadFields(const FieldReader& f) override;
    void DumpFields(Json& out) const override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Ref<GameObject> worldCamera_;
    float planeDistance_ = 100.f;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    float referenceHeight_ = kReferenceHeight;
};

}  // namespace engine::ui
