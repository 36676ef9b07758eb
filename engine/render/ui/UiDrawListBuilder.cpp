/*
 * Converts the nodes from UiTree::Collect, in that order, into geometry and text items in raster
 * pixels. AddNode picks a path by the graphic's type: skeletons go slot by slot through
 * AddSkeleton, text becomes a TextBlock to be laid out later, and the rest becomes a mesh or, for
 * a simple image without a usable picture, a block. The node's clip is set on the item first and
 * carried along each path. pictureSize_ decides whether a picture can be drawn at all.
 */
#include "engine/render/ui/UiDrawListBuilder.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/SkeletonGraphic.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/graphics/UiMesh.h"
#include "engine/ui/layout/TextAnchor.h"
#include "engine/ui/tree/UiTree.h"

namespace engine {

namespace {

constexpr int kCornerSegments = 5;
constexpr float kMaxRadius = 16.f;
// Blocks this small or smaller along a side stay square-cornered and borderless (bars, dividers).
constexpr float kMinRoundedSide = 6.f;
constexpr float kMinBorderedSide = 24.f;

// Rounded rectangle outline in local space, counter-clockwise from the lower-left corner's arc.
std::vector<Vec2> RoundedOutline(const ui::Rect& r, float radius) {
    std::vector<Vec2> pts;
    if (radius <= 0.f) return {r.min(), {r.xMax(), r.yMin()}, r.max(), {r.xMin(), r.yMax()}};
    const Vec2 centres[4] = {{r.xMin() + radius, r.yMin() + radius},
                             {r.xMax() - radius, r.yMin() + radius},
                             {r.xMax() - radius, r.yMax() - radius},
                             {r.xMin() + radius, r.yMax() - radius}};
    const float pi = glm::pi<float>();
    for (int c = 0; c < 4; ++c) {
        // Angles begin at pi, pointing left, and advance a quarter turn per corner, matching the
        // order of centres.
        float start = pi + c * pi * 0.5f;
        // Both ends of each arc are included, giving 6 points a corner and 24 in all; the straight
        // sides run between one arc's end and the next one's start.
        for (int s = 0; s <= kCornerSegments; ++s) {
            float a = start + (pi * 0.5f) * static_cast<float>(s) / kCornerSegments;
            pts.push_back(centres[c] + radius * Vec2(std::cos(a), std::sin(a)));
        }
    }
    return pts;
}

// The rect's top edge becomes the raster y: on a screen 1000 high, y 100 with height 50 turns into
// 850.
RasterRect ToRasterRect(const ui::Rect& r, float screenHeight) { return {r.x, screenHeight - r.yMax(), r.width, r.height}; }

// The length of a matrix column is the scale along that axis, whatever the rotation.
float AxisScale(const Mat4& m, int axis) { return glm::length(Vec3(m[axis])); }

}  // namespace

Vec4 UiDrawListBuilder::BorderColor(const Vec4& fill) {
    const Vec3 warm(0.55f, 0.36f, 0.2f);
    // White gives 0.75 * 0.6 + 0.55 * 0.4 = 0.67 red, 0.594 green and 0.53 blue; alpha is kept.
    return {glm::mix(Vec3(fill) * 0.75f, warm, 0.4f), fill.a};
}

Vec2 UiDrawListBuilder::ToRaster(const Mat4& world, const Vec3& local) const {
    Vec4 w = world * Vec4(local, 1.f);
    return {w.x, screenHeight_ - w.y};
}

UiDrawList UiDrawListBuilder::Build() const {
    UiDrawList out;
    for (const auto& node : ui::UiTree::Collect()) AddNode(node, out);
    return out;
}

void UiDrawListBuilder::AddBlock(const ui::UiNode& node, const Vec4& color, UiDrawItem item,
                                 UiDrawList& out) const {
    AddBlock(node.localRect, node.world, color, std::move(item), out);
}

void UiDrawListBuilder::AddBlock(const ui::Rect& r, const Mat4& world, const Vec4& color, UiDrawItem item,
                                 UiDrawList& out) const {
    float side = std::min(std::abs(r.width), std::abs(r.height));
    if (side <= 0.f) return;
    // A side of 40 gives radius 10 and border 1.6, while a side of 100 reaches the caps of 16 and
    // 3.
    float radius = side < kMinRoundedSide ? 0.f : std::min(kMaxRadius, side * 0.25f);
    // The fill is laid over a full shape in the border colour, which would show through a
    // translucent fill, so those go without a border.
    bool bordered = side >= kMinBorderedSide && color.a >= 0.99f;
    float border = bordered ? std::clamp(side * 0.04f, 1.f, 3.f) : 0.f;

    // Appends a triangle fan around the average of the outline's points, which relies on the
    // outline being convex. The modulo joins the last point to the first, and base lets two fans
    // share one item.
    auto addFan = [&](const std::vector<Vec2>& outline, const Vec4& c) {
        int base = static_cast<int>(item.vertices.size());
        Vec2 centre(0.f);
        for (const auto& p : outline) centre += p;
        centre /= static_cast<float>(outline.size());
        item.vertices.push_back({ToRaster(world, Vec3(centre, 0.f)), c, {0.f, 0.f}});
        for (const auto& p : outline) item.vertices.push_back({ToRaster(world, Vec3(p, 0.f)), c, {0.f, 0.f}});
        int n = static_cast<int>(outline.size());
        for (int i = 0; i < n; ++i) item.indices.insert(item.indices.end(), {base, base + 1 + i, base + 1 + (i + 1) % n});
    };
    if (bordered) {
        addFan(RoundedOutline(r, radius), BorderColor(color));
        ui::Rect inner(r.x + border, r.y + border, r.width - 2.f * border, r.height - 2.f * border);
        // Added after the full-size fan so that it covers all but the border. Taking the border
        // off the radius keeps the ring even around the corners.
        addFan(RoundedOutline(inner, std::max(0.f, radius - border)), color);
    } else {
        addFan(RoundedOutline(r, radius), color);
    }
    out.push_back(std::move(item));
}

void UiDrawListBuilder::AddNode(const ui::UiNode& node, UiDrawList& out) const {
    ui::Graphic* g = node.graphic;
    if (!g || node.hidden) return;
    UiDrawItem item;
    if (node.clipped) {
        item.clipped = true;
        item.clip = ToRasterRect(node.clipRect, screenHeight_);
        if (item.clip.w <= 0.f || item.clip.h <= 0.f) return;
    }
    const Vec4 fade(1.f, 1.f, 1.f, node.alpha);

    if (auto* skeleton = dynamic_cast<ui::SkeletonGraphic*>(g)) {
        AddSkeleton(*skeleton, node.world, g->color() * fade, item, out);
        return;
    }
    if (auto* text = dynamic_cast<ui::Text*>(g)) {
        if (text->text().empty()) return;
        item.kind = UiDrawItem::Kind::Text;
        TextBlock& t = item.text;
        t.runs = text->runs();
        t.box = ToRasterRect(node.screenRect, screenHeight_);
        // Text is sized by the node's vertical scale: font size 30 under a scale of 2 gives 60
        // pixels.
        t.pixelSize = static_cast<float>(text->fontSize()) * AxisScale(node.world, 1);
        Vec2 a = ui::AlignmentFactors(text->alignment());
        t.align = a;
        t.tint = text->faceColor() * fade;
        float ow = text->outlineWidth();
        if (ow > 0.f) {
            // A requested outline is at least one pixel wide; width 0.2 at 40 pixels gives 0.2 *
            // 40 * 0.25 = 2.
            t.outlinePixels = std::max(1, static_cast<int>(std::lround(ow * t.pixelSize * 0.25f)));
            t.outlineColor = text->outlineColor();
        }
        if (t.tint.a <= 0.f || t.pixelSize < 1.f) return;
        out.push_back(std::move(item));
        return;
    }

    auto* image = dynamic_cast<ui::Image*>(g);
    const Vec4 color = g->color() * fade;
    if (color.a <= 0.f) return;
    std::optional<Vec2> picSize;
    if (image && image->hasSprite() && pictureSize_) picSize = pictureSize_(image->sprite());
    // Other image types keep the shape from PopulateMesh and are drawn without a picture.
    if (image && !picSize && image->type() == ui::Image::Type::Simple) {
        AddBlock(node, color, std::move(item), out);
        return;
    }

    ui::UiMesh mesh;
    g->PopulateMesh(mesh);
    if (mesh.indices.empty()) return;
    if (picSize && image->preserveAspect() && image->type() == ui::Image::Type::Simple && picSize->y > 0.f) {
        // Fit the picture inside the rect, centred, keeping its shape.
        const ui::Rect& r = node.localRect;
        float aspect = picSize->x / picSize->y;
        float w = r.width, h = r.height;
        // A 200x100 picture in a 100x100 rect has aspect 2, and 1 is not above it, so the height
        // drops to 50. The floor on h avoids dividing by zero.
        if (w / std::max(h, 1e-6f) > aspect) w = h * aspect;
        else h = w / aspect;
        ui::Rect fit(r.center().x - w * 0.5f, r.center().y - h * 0.5f, w, h);
        mesh.Clear();
        // Takes the colour without fade, which is applied to every vertex below.
        mesh.AddQuad(fit, fit, g->color());
    }
    for (const auto& v : mesh.vertices)
        item.vertices.push_back({ToRaster(node.world, v.position), v.color * fade, {v.uv.x, 1.f - v.uv.y}});
    for (uint32_t i : mesh.indices) item.indices.push_back(static_cast<int>(i));
    if (picSize) {
        item.picture = image->sprite();
        item.gray = image->gray();
    }
    out.push_back(std::move(item));
}

void UiDrawListBuilder::AddSkeleton(const ui::SkeletonGraphic& g, const Mat4& nodeWorld, const Vec4& tint,
                                    const UiDrawItem& base, UiDrawList& out) const {
    if (tint.a <= 0.f) return;
    // Slot boxes pass through the pose first and the node's transform second.
    const Mat4 world = nodeWorld * g.Pose();
    for (const auto& d : g.ShownSlots()) {
        // The tint already holds the node's alpha, so the vertices need no further fade.
        const Vec4 color = d.slot->color * tint;
        if (color.a <= 0.f) continue;
        std::optional<Vec2> picSize;
        if (!d.picture.empty() && pictureSize_) picSize = pictureSize_(d.picture);
        if (!picSize) {
            AddBlock(d.box, world, color, base, out);
            continue;
        }
        ui::UiMesh mesh;
        mesh.AddQuad(d.box, d.box, color);
        // The base carries the clip; copying it for each slot gives every one its own item and
        // picture.
        UiDrawItem item = base;
        for (const auto& v : mesh.vertices)
            item.vertices.push_back({ToRaster(world, v.position), v.color, {v.uv.x, 1.f - v.uv.y}});
        for (uint32_t i : mesh.indices) item.indices.push_back(static_cast<int>(i));
        item.picture = d.picture;
        out.push_back(std::move(item));
    }
}

}  // namespace engine
