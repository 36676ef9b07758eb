#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/ui/events/RaycastFilter.h"
#include "engine/ui/graphics/UiMaterial.h"
#include "engine/ui/graphics/UiMesh.h"
#include "engine/ui/layout/Rect.h"

namespace engine::ui {

class Canvas;
class RectTransform;

// Something drawn on a canvas: a colour, a material, whether the pointer can hit it, and the mesh it is
// drawn with. Drawing reads these; nothing here draws.
class Graphic : public Component, public IRaycastFilter {
public:
    Vec4 color() const { return color_; }
    void setColor(const Vec4& c);
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool on) { raycastTarget_ = on; }
    // Shared unless the graphic made its own copy; null draws with the default.
    const std::shared_ptr<UiMaterial>& material() const { return material_; }
    void setMaterial(std::shared_ptr<UiMaterial> m);

    RectTransform* rectTransform() const;
    Canvas* canvas() const;
    Rect screenRect() const;

    // Lets every point of the rect through; a graphic with a hole overrides this.
    bool IsRaycastLocationValid(const Vec2& screenPoint) const override;
    // The triangles to draw, in local space: by default the rect in the graphic's colour.
    virtual void PopulateMesh(UiMesh& mesh) const;
    // Tells drawing that the mesh or material changed; the counter only grows.
    void SetVerticesDirty() { ++version_; }
    void SetMaterialDirty() { ++version_; }
    uint64_t version() const { return version_; }

    void ReadFields(const FieldReader& f) override;
    void DumpFields(Json& out) const override;

protected:
    void Awake() override;

private:
    Vec4 color_{1.f};
    bool raycastTarget_ = true;
    std::shared_ptr<UiMaterial> material_;
    uint64_t version_ = 0;
};

// Material fields of a template: {"name": "...", "floats": {"_GrayScale": 1}, "colors": {"_FaceColor": "#fff"}}.
std::shared_ptr<UiMaterial> MaterialFromJson(const Json& j);
std::string ColorToHex(const Vec4& c);

}  // namespace engine::ui
