/*
 * Keeps a registry of canvases and works out which are roots, how they scale and in what order
 * they draw. OnEnable adds a canvas to the registry, and RootCanvases later filters and sorts it.
 * Nesting is found by walking up the parents on each call, so reparenting or disabling a canvas
 * takes effect without any bookkeeping. Disabled canvases are skipped in those walks.
 */
#include "engine/ui/layout/Canvas.h"

#include <algorithm>

#include "engine/core/FieldReader.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/ui/UiModule.h"
#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/tree/ComponentKinds.h"

namespace engine::ui {
namespace {

std::vector<Ref<Canvas>>& Registry() {
    static std::vector<Ref<Canvas>> canvases;
    return canvases;
}

// Root index, then sibling indices down to the object: compares in hierarchy order.
std::vector<int> HierarchyKey(GameObject* o) {
    std::vector<int> key;
    for (; o->parentObject(); o = o->parentObject()) key.push_back(o->transform().GetSiblingIndex());
    const auto& roots = World::Get().roots();
    // An object not found among the roots gets the index one past the last, which sorts it behind
    // them.
    key.push_back(static_cast<int>(std::find(roots.begin(), roots.end(), o) - roots.begin()));
    std::reverse(key.begin(), key.end());
    return key;
}

}  // namespace

void Canvas::Awake() { RectTransform::Of(gameObject()); }

void Canvas::OnEnable() {
    UiModule::EnsureInstalled();
    auto& reg = Registry();
    // Drops empty refs, then adds this canvas only if it is missing, since enabling can happen
    // repeatedly. Disabling does not remove it.
    reg.erase(std::remove_if(reg.begin(), reg.end(), [](const Ref<Canvas>& c) { return !c; }), reg.end());
    if (std::none_of(reg.begin(), reg.end(), [&](const Ref<Canvas>& c) { return c.get() == this; }))
        reg.emplace_back(this);
}

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    // With this canvas disabled and no enabled one above it there is no root, so its own reference
    // height is used.
    if (!root) root = this;
    float h = static_cast<float>(Screen::height());
    if (root->referenceHeight_ <= 0.f || h <= 0.f) return 1.f;
    // A screen 667 high with reference height 1334 gives 0.5 pixels per unit.
    return h / root->referenceHeight_;
}

bool Canvas::isRootCanvas() const {
    // Starts at the parent and ignores this canvas's own enabled state; RootCanvases checks that
    // separately.
    for (GameObject* o = gameObject()->parentObject(); o; o = o->parentObject())
        if (auto* c = FirstOfKind<Canvas>(*o, kCanvas); c && c->enabled()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() const {
    Canvas* root = nullptr;
    for (GameObject* o = gameObject(); o; o = o->parentObject())
        if (auto* c = o->GetComponent<Canvas>(); c && c->enabled()) root = c;
    return root;
}

int Canvas::effectiveSortingOrder() const {
    for (GameObject* o = gameObject(); o; o = o->parentObject()) {
        auto* c = o->GetComponent<Canvas>();
        if (!c || !c->enabled()) continue;
        // The nearest enabled canvas that overrides sorting or is a root decides. A nested canvas
        // with order 5 and no override, inside a root with order 2, gets 2.
        if (c->overrideSorting_ || c->isRootCanvas()) return c->sortingOrder_;
    }
    return sortingOrder_;
}

std::vector<Canvas*> Canvas::RootCanvases() {
    auto& reg = Registry();
    // Must come before the loop below, which dereferences each ref without a check.
    reg.erase(std::remove_if(reg.begin(), reg.end(), [](const Ref<Canvas>& c) { return !c; }), reg.end());
    std::vector<std::pair<std::vector<int>, Canvas*>> roots;
    for (auto& ref : reg) {
        Canvas* c = ref.get();
        if (c->isActiveAndEnabled() && c->isRootCanvas()) roots.emplace_back(HierarchyKey(c->gameObject()), c);
    }
    // Keys are built once, before sorting, because each one walks the hierarchy. They decide only
    // between equal sorting orders.
    std::sort(roots.begin(), roots.end(), [](const auto& a, const auto& b) {
        if (a.second->sortingOrder_ != b.second->sortingOrder_) return a.second->sortingOrder_ < b.second->sortingOrder_;
        return a.first < b.first;
    });
    std::vector<Canvas*> out;
    for (auto& [key, c] : roots) out.push_back(c);
    return out;
}

void Canvas::ReadFields(const FieldReader& f) {
    // A missing or unknown mode matches neither test and leaves the current mode in place.
    std::string mode = f.Get<std::string>("renderMode", "");
    if (mode == "ScreenSpaceCamera" || mode == "camera") renderMode_ = RenderMode::ScreenSpaceCamera;
    if (mode == "ScreenSpaceOverlay" || mode == "overlay") renderMode_ = RenderMode::ScreenSpaceOverlay;
    if (GameObject* cam = f.Object("worldCamera")) worldCamera_ = cam;
    planeDistance_ = f.Get<float>("planeDistance", planeDistance_);
    sortingOrder_ = f.Get<int>("sortingOrder", sortingOrder_);
    overrideSorting_ = f.Get<bool>("overrideSorting", overrideSorting_);
    referenceHeight_ = f.Get<float>("referenceHeight", referenceHeight_);
}

void Canvas::DumpFields(Json& out) const {
    out["renderMode"] = renderMode_ == RenderMode::ScreenSpaceCamera ? "ScreenSpaceCamera" : "ScreenSpaceOverlay";
    out["sortingOrder"] = sortingOrder_;
    // A computed value for inspection; ReadFields does not read it back.
    out["scaleFactor"] = scaleFactor();
    if (auto* cam = worldCamera()) out["worldCamera"] = cam->path();
}

}  // namespace engine::ui
