/*
 * Lays out the interface through UiTree::Collect, then walks the object hierarchy from each root
 * canvas and writes one JSON entry per object it reaches. It follows the hierarchy rather than the
 * node list, so inactive objects show up too; a map from object to node supplies the laid-out
 * values. The map points into the node vector, which must stay alive and unchanged until the last
 * object is written.
 */
#include "engine/ui/tree/UiDump.h"

#include <cmath>
#include <unordered_map>

#include "engine/core/Screen.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/SkeletonGraphic.h"
#include "engine/ui/graphics/Text.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/layout/Canvas.h"
#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/tree/UiTree.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/Selectable.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"

namespace engine::ui {
namespace {

// Rounds to two decimals: 0.126 becomes 12.6, then 13, then 0.13.
float Round2(float v) { return std::round(v * 100.f) / 100.f; }

Json RectJson(const Rect& r) { return Json::array({Round2(r.x), Round2(r.y), Round2(r.width), Round2(r.height)}); }

class Dumper {
public:
    explicit Dumper(const std::vector<UiNode>& nodes) {
        for (auto& n : nodes) byObject_[n.object] = &n;
    }

    void Object(GameObject* o, Json& out) {
        Json j;
        j["path"] = o->path();
        j["name"] = o->name();
        j["active"] = o->activeSelf();
        // An inactive object ends its branch: its children are not visited, just as the layout
        // walk skips them and makes no nodes for them.
        if (!o->activeSelf()) {
            out.push_back(std::move(j));
            return;
        }
        const UiNode* node = Find(o);
        if (node) {
            j["rect"] = RectJson(node->screenRect);
            j["drawIndex"] = node->drawIndex;
            if (node->clipped) j["clip"] = RectJson(node->clipRect);
            // Left out when fully opaque. The test comes before the rounding, so 0.998 is still
            // written, as 1.
            if (node->alpha < 1.f) j["alpha"] = Round2(node->alpha);
        }
        Json comps = Json::array();
        for (auto& c : o->components())
            if (!c->destroyed()) comps.push_back(c->typeName());
        j["components"] = std::move(comps);
        if (auto* text = o->GetComponent<Text>()) {
            j["text"] = text->text();
            j["fontSize"] = text->fontSize();
        }
        if (auto* image = o->GetComponent<Image>()) {
            j["sprite"] = image->sprite();
            if (image->type() == Image::Type::Filled) j["fillAmount"] = Round2(image->fillAmount());
            if (image->gray()) j["gray"] = true;
        }
        if (auto* skeleton = o->GetComponent<SkeletonGraphic>()) {
            Json slots = Json::array();
            for (const auto& d : skeleton->ShownSlots())
                slots.push_back({{"slot", d.slot->name}, {"attachment", d.slot->attachment}, {"picture", d.picture}});
            j["slots"] = std::move(slots);
            if (auto* sk = skeleton->skeleton())
                if (auto entry = sk->GetCurrent(0)) j["animation"] = entry->animation();
        }
        // A widget can be switched off by itself or by a canvas group on or above it; the node
        // holds the groups' part. Without a node the widget's own state decides.
        if (auto* sel = o->GetComponent<Selectable>())
            j["interactable"] = sel->IsInteractable() && (!node || node->interactable);
        if (auto* toggle = o->GetComponent<Toggle>()) j["isOn"] = toggle->isOn();
        if (auto* slider = o->GetComponent<Slider>()) j["value"] = slider->value();
        if (auto* field = o->GetComponent<InputField>()) j["inputText"] = field->text();
        // The parent goes out before its children, so elements follow the hierarchy; drawIndex
        // gives the drawing order, which can differ when a nested canvas overrides sorting.
        out.push_back(std::move(j));
        for (auto* child : o->transform().children()) Object(child->gameObject(), out);
    }

private:
    const UiNode* Find(GameObject* o) const {
        auto it = byObject_.find(o);
        return it == byObject_.end() ? nullptr : it->second;
    }
    std::unordered_map<GameObject*, const UiNode*> byObject_;
};

}  // namespace

Json UiDump() {
    auto nodes = UiTree::Collect();
    Json out;
    out["screen"] = {{"width", Screen::width()}, {"height", Screen::height()}};
    Json canvases = Json::array();
    Json elements = Json::array();
    Dumper dumper(nodes);
    for (Canvas* c : Canvas::RootCanvases()) {
        Json cj;
        cj["path"] = c->gameObject()->path();
        c->DumpFields(cj);
        canvases.push_back(std::move(cj));
        dumper.Object(c->gameObject(), elements);
    }
    out["canvases"] = std::move(canvases);
    out["elements"] = std::move(elements);
    return out;
}

std::optional<Vec2> FindUiElement(const std::string& path) {
    GameObject* o = GameObject::Find(path);
    if (!o) return std::nullopt;
    // A plain object gives none here, although UiDump lists the rect that the layout walk worked
    // out for it.
    auto* rt = o->GetComponent<RectTransform>();
    if (!rt) return std::nullopt;
    return rt->GetScreenRect().center();
}

}  // namespace engine::ui
