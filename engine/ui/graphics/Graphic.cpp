/*
 * Implements the shared base of drawn elements: colour, material and pointer flag, read from and
 * dumped to JSON. The colour and material setters raise a version counter, which tells drawing
 * that what it holds is out of date. Questions of geometry are passed on to the object's
 * RectTransform, which also supplies the rect for the default one-quad mesh.
 */
#include "engine/ui/graphics/Graphic.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/FieldReader.h"
#include "engine/ui/layout/Canvas.h"
#include "engine/ui/layout/RectTransform.h"

namespace engine::ui {

std::string ColorToHex(const Vec4& c) {
    // Clamps before rounding, so 0.5 becomes 127.5, then 128, written 80, and 1.7 becomes FF.
    auto byte = [](float v) { return static_cast<unsigned>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
    char buf[12];
    // Alpha is left out once it rounds to 255, so 0.999 also gives the short form.
    if (byte(c.a) == 255)
        std::snprintf(buf, sizeof buf, "#%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b));
    else
        std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
    return buf;
}

// Takes a name or an object; other JSON, null included, gives a null material, which draws with
// the default. Float entries that are not numbers are skipped.
std::shared_ptr<UiMaterial> MaterialFromJson(const Json& j) {
    if (j.is_string()) {
        if (j.get<std::string>() == "UI/Gray") return UiMaterial::MakeGray();
        return std::make_shared<UiMaterial>(j.get<std::string>());
    }
    if (!j.is_object()) return nullptr;
    auto m = std::make_shared<UiMaterial>(j.value("name", std::string("UI/Default")));
    if (auto it = j.find("floats"); it != j.end() && it->is_object())
        for (auto& [k, v] : it->items())
            if (v.is_number()) m->SetFloat(k, v.get<float>());
    if (auto it = j.find("colors"); it != j.end() && it->is_object())
        for (auto& [k, v] : it->items()) m->SetColor(k, JsonToColor(v, Vec4(1.f)));
    return m;
}

void Graphic::Awake() { RectTransform::Of(gameObject()); }

void Graphic::setColor(const Vec4& c) {
    color_ = c;
    SetVerticesDirty();
}

void Graphic::setMaterial(std::shared_ptr<UiMaterial> m) {
    material_ = std::move(m);
    SetMaterialDirty();
}

RectTransform* Graphic::rectTransform() const { return RectTransform::Of(gameObject()); }

Canvas* Graphic::canvas() const { return rectTransform()->canvas(); }

Rect Graphic::screenRect() const { return rectTransform()->GetScreenRect(); }

bool Graphic::IsRaycastLocationValid(const Vec2&) const { return true; }

void Graphic::PopulateMesh(UiMesh& mesh) const {
    mesh.Clear();
    Rect r = rectTransform()->rect();
    mesh.AddQuad(r, r, color_);
}

void Graphic::ReadFields(const FieldReader& f) {
    color_ = f.GetColor("color", color_);
    raycastTarget_ = f.Get<bool>("raycastTarget", raycastTarget_);
    // Missing fields keep their current value, but an explicit null clears the material.
    if (f.Has("material")) material_ = MaterialFromJson(f.json().at("material"));
}

void Graphic::DumpFields(Json& out) const {
    out["color"] = ColorToHex(color_);
    out["raycastTarget"] = raycastTarget_;
    if (material_) out["material"] = material_->name();
}

}  // namespace engine::ui
