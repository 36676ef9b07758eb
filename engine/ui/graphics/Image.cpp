/*
 * Builds the mesh of a picture that may be partly filled, and keeps the fill settings behind it.
 * PopulateMesh emits a whole quad, a cut quad for the straight methods, or a fan from AddSector
 * for the radial ones, where the amount scales the swept angle. The setters for amount and origin
 * hold them in the ranges the mesh code relies on and raise the version so that the image is
 * redrawn. ReadFields passes both through these setters, so template values get the same limits.
 */
#include "engine/ui/graphics/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/FieldReader.h"
#include "engine/ui/layout/RectTransform.h"

namespace engine::ui {
namespace {

Image::PictureSizeProvider& Provider() {
    static Image::PictureSizeProvider provider;
    return provider;
}

constexpr float kPi = 3.14159265358979f;

// Where a ray from c (inside or on the rect) leaves the rect.
Vec2 ExitPoint(const Rect& r, const Vec2& c, const Vec2& dir) {
    float t = INFINITY;
    // Components near zero are skipped. In float, the cosine of 90 degrees is about -4e-8, and
    // from a left corner that would divide a distance of 0, giving t = 0 and collapsing the ray to
    // the corner.
    if (dir.x > 1e-7f) t = std::min(t, (r.xMax() - c.x) / dir.x);
    if (dir.x < -1e-7f) t = std::min(t, (r.xMin() - c.x) / dir.x);
    if (dir.y > 1e-7f) t = std::min(t, (r.yMax() - c.y) / dir.y);
    if (dir.y < -1e-7f) t = std::min(t, (r.yMin() - c.y) / dir.y);
    if (!std::isfinite(t)) t = 0.f;
    return c + dir * t;
}

Vec2 Dir(float degrees) { return {std::cos(degrees * kPi / 180.f), std::sin(degrees * kPi / 180.f)}; }

// The part of r seen from c between start and start + sweep degrees (negative sweep runs clockwise),
// as a fan of triangles around c.
void AddSector(UiMesh& mesh, const Rect& r, const Vec2& c, float start, float sweep, const Vec4& color) {
    if (std::abs(sweep) < 1e-4f) return;
    std::vector<std::pair<float, Vec2>> pts;  // angle travelled from the start, point on the boundary
    pts.emplace_back(0.f, ExitPoint(r, c, Dir(start)));
    const Vec2 corners[4] = {r.min(), {r.xMin(), r.yMax()}, r.max(), {r.xMax(), r.yMin()}};
    // Corners inside the sweep are added so that the fan follows the rect's outline instead of
    // cutting across it. On a square filled half way, clockwise from the top, start is 90 and
    // sweep -180: the right corners lie 45 and 135 degrees along and are kept, the left ones at
    // 225 and 315 are not, which makes three triangles.
    for (const Vec2& k : corners) {
        Vec2 d = k - c;
        // A corner that is the centre itself, as in Radial90, has no direction.
        if (glm::length(d) < 1e-5f) continue;
        float a = std::atan2(d.y, d.x) * 180.f / kPi;
        float travelled = sweep > 0 ? a - start : start - a;
        travelled = std::fmod(travelled, 360.f);
        if (travelled < 0) travelled += 360.f;
        if (travelled > 1e-3f && travelled < std::abs(sweep)) pts.emplace_back(travelled, k);
    }
    // The start point stays first, and the end is appended after the sort because the kept corners
    // all lie short of the full sweep.
    std::sort(pts.begin() + 1, pts.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    pts.emplace_back(std::abs(sweep), ExitPoint(r, c, Dir(start + sweep)));
    // Texture coordinates come from the place in the whole rect, so a partial fill crops the
    // picture rather than squeezing it.
    auto uv = [&](const Vec2& p) {
        return Vec2(r.width != 0.f ? (p.x - r.x) / r.width : 0.f, r.height != 0.f ? (p.y - r.y) / r.height : 0.f);
    };
    uint32_t centre = mesh.AddVertex(Vec3(c, 0.f), color, uv(c));
    uint32_t prev = mesh.AddVertex(Vec3(pts[0].second, 0.f), color, uv(pts[0].second));
    for (size_t i = 1; i < pts.size(); ++i) {
        uint32_t cur = mesh.AddVertex(Vec3(pts[i].second, 0.f), color, uv(pts[i].second));
        mesh.AddTriangle(centre, prev, cur);
        prev = cur;
    }
}

}  // namespace

const char* ToString(Image::FillMethod m) {
    switch (m) {
        case Image::FillMethod::Horizontal: return "Horizontal";
        case Image::FillMethod::Vertical: return "Vertical";
        case Image::FillMethod::Radial90: return "Radial90";
        case Image::FillMethod::Radial180: return "Radial180";
        case Image::FillMethod::Radial360: return "Radial360";
    }
    return "Radial360";
}

void Image::SetPictureSizeProvider(PictureSizeProvider provider) { Provider() = std::move(provider); }

void Image::setSprite(const std::string& address) {
    sprite_ = address;
    SetVerticesDirty();
}

void Image::setType(Type t) {
    type_ = t;
    SetVerticesDirty();
}

void Image::setFillMethod(FillMethod m) {
    fillMethod_ = m;
    SetVerticesDirty();
}

void Image::setFillAmount(float v) {
    // The NaN test comes first because clamp would pass a NaN through.
    fillAmount_ = std::isnan(v) ? 0.f : std::clamp(v, 0.f, 1.f);
    SetVerticesDirty();
}

void Image::setFillOrigin(int o) {
    // PopulateMesh indexes four-entry tables with this value.
    fillOrigin_ = std::clamp(o, 0, 3);
    SetVerticesDirty();
}

void Image::setFillClockwise(bool on) {
    fillClockwise_ = on;
    SetVerticesDirty();
}

bool Image::gray() const {
    auto& m = material();
    return m && m->GetFloat("_GrayScale", 0.f) > 0.5f;
}

void Image::setGray(bool on) {
    // The first change works on a copy, as the material may be shared and its other users would
    // turn grey too.
    if (!ownMaterial_ || !material()) {
        auto copy = material() ? std::make_shared<UiMaterial>(*material()) : UiMaterial::MakeGray();
        setMaterial(std::move(copy));
        ownMaterial_ = true;
    }
    material()->SetFloat("_GrayScale", on ? 1.f : 0.f);
    SetMaterialDirty();
}

bool Image::SetNativeSize() {
    if (sprite_.empty() || !Provider()) return false;
    auto size = Provider()(sprite_);
    if (!size) return false;
    RectTransform* rt = rectTransform();
    // Brings the anchors together first, so that the size delta alone sets the size.
    rt->setAnchorMax(rt->anchorMin());
    rt->setSizeDelta(*size);
    return true;
}

void Image::PopulateMesh(UiMesh& mesh) const {
    mesh.Clear();
    Rect r = rectTransform()->rect();
    if (type_ != Type::Filled || fillAmount_ >= 1.f) {
        mesh.AddQuad(r, r, color());
        return;
    }
    if (fillAmount_ <= 0.f) return;
    const float f = fillAmount_;
    switch (fillMethod_) {
        case FillMethod::Horizontal: {
            // For a width of 200 and an amount of 0.25, w is 50; origin 1 keeps the right-hand
            // strip, other origins the left.
            float w = r.width * f;
            mesh.AddQuad(fillOrigin_ == 1 ? Rect(r.xMax() - w, r.y, w, r.height) : Rect(r.x, r.y, w, r.height), r, color());
            return;
        }
        case FillMethod::Vertical: {
            float h = r.height * f;
            mesh.AddQuad(fillOrigin_ == 1 ? Rect(r.x, r.yMax() - h, r.width, h) : Rect(r.x, r.y, r.width, h), r, color());
            return;
        }
        case FillMethod::Radial90: {
            const Vec2 corner[4] = {r.min(), {r.xMin(), r.yMax()}, r.max(), {r.xMax(), r.yMin()}};
            const float cw[4] = {90.f, 0.f, -90.f, 180.f};  // clockwise start per corner
            // Counter-clockwise covers the same quarter from its other end: at the lower left,
            // clockwise runs from 90 down to 0, the other way from 0 up to 90.
            float start = fillClockwise_ ? cw[fillOrigin_] : cw[fillOrigin_] - 90.f;
            AddSector(mesh, r, corner[fillOrigin_], start, (fillClockwise_ ? -90.f : 90.f) * f, color());
            return;
        }
        case FillMethod::Radial180: {
            const Vec2 edge[4] = {{r.center().x, r.yMin()}, {r.xMin(), r.center().y}, {r.center().x, r.yMax()},
                                  {r.xMax(), r.center().y}};
            const float cw[4] = {180.f, 90.f, 0.f, -90.f};
            float start = fillClockwise_ ? cw[fillOrigin_] : cw[fillOrigin_] - 180.f;
            AddSector(mesh, r, edge[fillOrigin_], start, (fillClockwise_ ? -180.f : 180.f) * f, color());
            return;
        }
        case FillMethod::Radial360: {
            const float starts[4] = {-90.f, 0.f, 90.f, 180.f};
            AddSector(mesh, r, r.center(), starts[fillOrigin_], (fillClockwise_ ? -360.f : 360.f) * f, color());
            return;
        }
    }
}

void Image::ReadFields(const FieldReader& f) {
    Graphic::ReadFields(f);
    sprite_ = f.Get<std::string>("sprite", sprite_);
    preserveAspect_ = f.Get<bool>("preserveAspect", preserveAspect_);
    // "type" names the component in a template; "imageType" is the image's own type there.
    std::string type = f.Get<std::string>("imageType", f.Get<std::string>("type", ""));
    if (type == "Filled") type_ = Type::Filled;
    if (type == "Simple") type_ = Type::Simple;
    std::string method = f.Get<std::string>("fillMethod", "");
    // An unknown or missing name matches nothing and leaves the method as it was.
    for (auto m : {FillMethod::Horizontal, FillMethod::Vertical, FillMethod::Radial90, FillMethod::Radial180,
                   FillMethod::Radial360})
        if (method == ToString(m)) fillMethod_ = m;
    setFillAmount(f.Get<float>("fillAmount", fillAmount_));
    setFillOrigin(f.Get<int>("fillOrigin", fillOrigin_));
    fillClockwise_ = f.Get<bool>("fillClockwise", fillClockwise_);
    // Runs after the base has read the material, so grey is set on that one; false leaves the
    // material alone.
    if (f.Get<bool>("gray", false)) setGray(true);
}

void Image::DumpFields(Json& out) const {
    Graphic::DumpFields(out);
    out["sprite"] = sprite_;
    if (type_ == Type::Filled) {
        out["fillMethod"] = ToString(fillMethod_);
        out["fillAmount"] = fillAmount_;
    }
    if (gray()) out["gray"] = true;
}

}  // namespace engine::ui
