/*
 * Turns the shapes, shadows, lines and labels of the world into sorted screen triangles and
 * projected labels. Build collects the lights before any shape is shaded, adds shapes with their
 * shadows, then lines and labels, and Finish sorts the result and hands it over. Polygons travel
 * through the shared buffer poly_: AddCameraPolygon clips them to the near plane and projects
 * them, and AddRasterPolygon trims them and appends triangles to out_. Lines that face the camera
 * join at the raster step. Since poly_ and its partner cut_ are reused, one polygon must be passed
 * on before the next is started.
 */
#include "engine/render/scene/SceneProjector.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/World.h"
#include "engine/render/components/Light.h"
#include "engine/render/components/LineRenderer.h"
#include "engine/render/components/Shape.h"
#include "engine/render/components/TextMesh.h"
#include "engine/render/scene/ConvexHull.h"
#include "engine/render/scene/MeshLibrary.h"

namespace engine {

namespace {

// Light used when the scene has none, so solids still read as solids.
const Vec3 kDefaultLightDirection = glm::normalize(Vec3(0.3f, -1.f, 0.5f));
// Shadows sit between the ground layers (negative sorting orders) and everything standing on them.
constexpr int kShadowLayer = -1;
// Lifts shadows off the ground plane so they never sort under it.
constexpr float kShadowLift = 0.002f;

// Doubling leaves the odd layers free: orders -1 and 0 become -2 and 0, with room for kShadowLayer
// between them.
int LayerOf(int sortingOrder) { return sortingOrder * 2; }

// Enabled components on objects of the layers the view draws.
template <class T>
std::vector<T*> Drawn(std::vector<T*> all, const RenderView& view) {
    // The survivors keep their order, which later settles ties in depth through the sequence
    // numbers.
    all.erase(std::remove_if(all.begin(), all.end(),
                             [&](T* c) { return !c->enabled() || !view.Sees(c->gameObject()->layer()); }),
              all.end());
    return all;
}

}  // namespace

// Diffuse light summed over the lights, squeezed into the range above the ambient floor and capped
// at full colour. If kAmbient were 0.4, a white light of intensity 1 with a cosine of 0.5 would
// give 0.4 + 0.6 * 0.5 = 0.7. Alpha passes through unchanged.
Vec4 SceneProjector::Shade(const Vec4& color, const Vec3& normal) const {
    Vec3 lit(0.f);
    if (lights_.empty()) {
        lit = Vec3(std::max(0.f, glm::dot(normal, -kDefaultLightDirection)));
    } else {
        for (const Light* l : lights_)
            lit += Vec3(l->color()) * l->intensity() * std::max(0.f, glm::dot(normal, -l->direction()));
    }
    Vec3 factor = glm::min(Vec3(kAmbient) + (1.f - kAmbient) * lit, Vec3(1.f));
    return {Vec3(color) * factor, color.a};
}

// Shapes and their shadows both ask here, so a shadow is cast from the same facets that are drawn.
int SceneProjector::LevelOf(const Mat4& model) const {
    return levelOfDetail_ ? MeshLibrary::LevelFor(scale_.Diameter(model)) : 0;
}

void SceneProjector::AddShape(const Shape& shape) {
    const Vec4 color = shape.color();
    if (color.a <= 0.f) return;
    Mat4 model = shape.transform().localToWorldMatrix() * shape.localMatrix();
    const UnitMesh& mesh = MeshLibrary::Get(shape.kind(), LevelOf(model));
    // A mirroring matrix reverses the winding, so the cross products below would point inwards
    // without the sign flip.
    bool mirrored = glm::determinant(Mat4(model)) < 0.f;
    world_.clear();
    // Corners are shared between triangles, so they are transformed once up front.
    for (const auto& v : mesh.vertices) world_.push_back(Vec3(model * Vec4(v, 1.f)));
    const int layer = LayerOf(shape.sortingOrder());

    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        Vec3 a = world_[mesh.indices[i]], b = world_[mesh.indices[i + 1]], c = world_[mesh.indices[i + 2]];
        Vec3 n = glm::cross(b - a, c - a);
        if (mirrored) n = -n;
        float len = glm::length(n);
        // A triangle without area has no normal to divide out, as when a shape is scaled flat.
        if (len < 1e-12f) continue;
        n /= len;
        // Facing test in camera space: the view is rigid, so the normal turns with the points.
        Vec3 ca = view_.ToCamera(a), cb = view_.ToCamera(b), cc = view_.ToCamera(c);
        Vec3 nc = glm::cross(cb - ca, cc - ca);
        if (mirrored) nc = -nc;
        // In perspective the ray from the camera to the triangle is ca itself, so a negative dot
        // product means it faces the viewer: ca (0,0,5) with nc (0,0,-1) gives -5 and is kept.
        // Orthographic rays all run along +z, which leaves just nc.z.
        float facing = view_.orthographic ? nc.z : glm::dot(nc, ca);
        if (facing >= 0.f) {
            if (!mesh.doubleSided) continue;
            // Seen from behind, a double-sided mesh is lit by the side in view.
            n = -n;
        }
        Vec4 shaded = Shade(color, n);
        poly_.Clear();
        poly_.cam.insert(poly_.cam.end(), {ca, cb, cc});
        poly_.colors.insert(poly_.colors.end(), {shaded, shaded, shaded});
        AddCameraPolygon(layer);
    }
    if (shape.outlineWidth() > 0.f && !mesh.doubleSided) AddOutline(shape, model, mesh, layer);
}

void SceneProjector::AddOutline(const Shape& shape, const Mat4& model, const UnitMesh& mesh, int layer) {
    // The primitive grown by the width on the screen at its centre's depth, seen from inside: only the faces
    // turned away show, around the piece, and sort behind it.
    const float ppu = scale_.PixelsPerUnit(view_.ToCamera(Vec3(model[3])).z);
    // Written as a negation so that NaN is turned away along with zero.
    if (!(ppu > 0.f)) return;
    // Doubled because an axis grows at both ends. Width 2 at 50 pixels per unit gives 0.08; an
    // axis 2 long is then scaled by 1.04, adding 0.04 units, or 2 pixels, at either end.
    const float grow = 2.f * shape.outlineWidth() / ppu;
    Vec3 factor(1.f);
    for (int i = 0; i < 3; ++i) {
        const float len = glm::length(Vec3(model[i]));
        // Scaling cannot widen an axis that has no length, so a flattened shape goes without an
        // outline.
        if (len < 1e-6f) return;
        factor[i] = 1.f + grow / len;
    }
    const Mat4 shell = model * glm::scale(Mat4(1.f), factor);
    const bool mirrored = glm::determinant(glm::mat3(shell)) < 0.f;
    const Vec4 color = shape.outlineColor();
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        Vec3 ca = view_.ToCamera(Vec3(shell * Vec4(mesh.vertices[mesh.indices[i]], 1.f)));
        Vec3 cb = view_.ToCamera(Vec3(shell * Vec4(mesh.vertices[mesh.indices[i + 1]], 1.f)));
        Vec3 cc = view_.ToCamera(Vec3(shell * Vec4(mesh.vertices[mesh.indices[i + 2]], 1.f)));
        Vec3 nc = glm::cross(cb - ca, cc - ca);
        if (mirrored) nc = -nc;
        // The reverse of the test in AddShape: here the faces towards the viewer are skipped,
        // otherwise the shell would cover the piece.
        if ((view_.orthographic ? nc.z : glm::dot(nc, ca)) < 0.f) continue;
        poly_.Clear();
        poly_.cam.insert(poly_.cam.end(), {ca, cb, cc});
        poly_.colors.insert(poly_.colors.end(), {color, color, color});
        AddCameraPolygon(layer);
    }
}

void SceneProjector::AddShadow(const Shape& shape, const Light& light) {
    Vec3 d = light.direction();
    // The light has to point clearly downwards: near the horizontal, the division by d.y below
    // would stretch the shadow without bound.
    if (d.y > -0.05f || light.shadowStrength() <= 0.f || shape.color().a <= 0.f) return;
    const float planeY = light.shadowPlaneY();
    Mat4 model = shape.transform().localToWorldMatrix() * shape.localMatrix();
    const UnitMesh& mesh = MeshLibrary::Get(shape.kind(), LevelOf(model));
    std::vector<Vec2> ground;
    ground.reserve(mesh.vertices.size());
    bool above = false;
    for (const auto& v : mesh.vertices) {
        Vec3 p = Vec3(model * Vec4(v, 1.f));
        if (p.y >= planeY) {
            above = true;
            // Slides the point along the light until it meets the plane. From height 2 to plane 0
            // with d (0.6, -0.8, 0) the factor is 2.5, a move of (1.5, -2, 0).
            p += d * ((planeY - p.y) / d.y);
        }
        // Points under the plane keep their own x and z, so a partly sunken shape still gives one
        // outline. The second coordinate holds world z from here on.
        ground.emplace_back(p.x, p.z);
    }
    if (!above) return;
    // The primitives are convex, so the hull of their projected corners is the whole shadow. A
    // single polygon also keeps a translucent shadow from darkening where faces would overlap.
    std::vector<Vec2> hull = ConvexHull(ground);
    if (hull.size() < 3) return;
    Vec4 dark(0.f, 0.f, 0.f, std::min(light.shadowStrength(), 1.f));
    poly_.Clear();
    for (const auto& h : hull) {
        poly_.cam.push_back(view_.ToCamera(Vec3(h.x, planeY + kShadowLift, h.y)));
        poly_.colors.push_back(dark);
    }
    AddCameraPolygon(kShadowLayer);
}

void SceneProjector::AddLine(const LineRenderer& line) {
    std::vector<Vec3> pts = line.WorldPositions();
    if (pts.size() < 2) return;
    // Width and colour follow the distance travelled, not the point index: points at 0, 1 and 4
    // along a line get 0, 0.25 and 1.
    std::vector<float> along(pts.size(), 0.f);
    for (size_t i = 1; i < pts.size(); ++i) along[i] = along[i - 1] + glm::length(pts[i] - pts[i - 1]);
    const float total = along.back();
    auto at = [&](size_t i) {
        // When all points coincide there is no distance to share out, so the index is used; the
        // size check above keeps the divisor at 1 or more.
        return total > 0.f ? along[i] / total : static_cast<float>(i) / (pts.size() - 1);
    };
    const Vec3 planeNormal = line.transform().forward();

    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        float t0 = at(i), t1 = at(i + 1);
        float w0 = glm::mix(line.startWidth(), line.endWidth(), t0) * 0.5f;
        float w1 = glm::mix(line.startWidth(), line.endWidth(), t1) * 0.5f;
        Vec4 c0 = glm::mix(line.startColor(), line.endColor(), t0);
        Vec4 c1 = glm::mix(line.startColor(), line.endColor(), t1);
        Vec3 p0 = pts[i], p1 = pts[i + 1];
        poly_.Clear();
        if (line.alignment() == LineAlignment::TransformZ) {
            // The ribbon lies flat in the plane across the object's forward axis. A segment
            // running along that axis has no sideways direction and is skipped.
            Vec3 side = glm::cross(p1 - p0, planeNormal);
            float len = glm::length(side);
            if (len < 1e-9f) continue;
            side /= len;
            poly_.cam.insert(poly_.cam.end(),
                             {view_.ToCamera(p0 - side * w0), view_.ToCamera(p0 + side * w0),
                              view_.ToCamera(p1 + side * w1), view_.ToCamera(p1 - side * w1)});
            // Colours follow the corner order, two at the start and two at the end, going round
            // the quad.
            poly_.colors.insert(poly_.colors.end(), {c0, c0, c1, c1});
            AddCameraPolygon(0);
            continue;
        }
        // Facing the camera: widen in screen space after clipping the segment to the near plane.
        Vec3 q0 = view_.ToCamera(p0), q1 = view_.ToCamera(p1);
        // A limit this low switches the near cut off for orthographic views.
        const float nearZ = view_.orthographic ? -1e30f : view_.nearClip;
        if (q0.z < nearZ && q1.z < nearZ) continue;
        if (q0.z < nearZ || q1.z < nearZ) {
            // One end is on each side here, so the divisor is not zero. With the near plane at 0.3
            // and depths 0.1 and 1.1, t is 0.2; colour and width are cut at the same place to keep
            // the taper.
            float t = (nearZ - q0.z) / (q1.z - q0.z);
            Vec3 q = glm::mix(q0, q1, t);
            Vec4 c = glm::mix(c0, c1, t);
            float w = glm::mix(w0, w1, t);
            if (q0.z < nearZ)
                q0 = q, c0 = c, w0 = w;
            else
                q1 = q, c1 = c, w1 = w;
        }
        Vec3 s0 = scale_.CameraToScreen(q0), s1 = scale_.CameraToScreen(q1);
        Vec2 r0(s0.x, view_.height - s0.y), r1(s1.x, view_.height - s1.y);
        Vec2 dir = r1 - r0;
        float len = glm::length(dir);
        // A segment seen end on has no direction on the screen to widen across.
        if (len < 1e-4f) continue;
        Vec2 perp = Vec2(-dir.y, dir.x) / len;
        // Each end is scaled at its own depth, so the ribbon narrows with distance.
        Vec2 h0 = perp * (w0 * scale_.PixelsPerUnit(q0.z)), h1 = perp * (w1 * scale_.PixelsPerUnit(q1.z));
        poly_.raster.insert(poly_.raster.end(), {r0 - h0, r0 + h0, r1 + h1, r1 - h1});
        poly_.colors.insert(poly_.colors.end(), {c0, c0, c1, c1});
        // AddCameraPolygon is bypassed, so the depths it would fill in must be supplied here.
        poly_.depths.insert(poly_.depths.end(), {q0.z, q0.z, q1.z, q1.z});
        AddRasterPolygon(0);
    }
}

void SceneProjector::AddLabel(const TextMesh& label) {
    if (label.text().empty()) return;
    Vec3 cam = view_.ToCamera(label.transform().position() + label.offset());
    if (!view_.orthographic && cam.z < view_.nearClip) return;
    Vec3 s = scale_.CameraToScreen(cam);
    // A character size of 0.5 at 40 pixels per unit makes 20 pixels; text under one pixel is
    // dropped.
    float px = label.characterSize() * scale_.PixelsPerUnit(cam.z);
    if (px < 1.f) return;
    ScreenLabel l;
    l.center = {s.x, view_.height - s.y};
    l.pixelHeight = px;
    l.text = label.text();
    l.color = label.color();
    l.outlineColor = label.outlineColor();
    l.outlineWidth = label.outlineWidth();
    l.depth = cam.z;
    out_.labels.push_back(std::move(l));
}

// Expects corners in order around poly_.cam, with one colour for each.
void SceneProjector::AddCameraPolygon(int layer) {
    // Clip against the near plane (perspective only: an orthographic view sees behind its near plane too).
    if (!view_.orthographic) {
        const float nearZ = view_.nearClip;
        const std::vector<Vec3>& cam = poly_.cam;
        const std::vector<Vec4>& colors = poly_.colors;
        cut_.Clear();
        // Walks the edges, keeping corners in front and adding a point where an edge crosses the
        // plane. A triangle with one corner behind becomes a quad; with two behind it stays a
        // triangle.
        for (size_t i = 0; i < cam.size(); ++i) {
            size_t j = (i + 1) % cam.size();
            bool inI = cam[i].z >= nearZ, inJ = cam[j].z >= nearZ;
            if (inI) cut_.cam.push_back(cam[i]), cut_.colors.push_back(colors[i]);
            if (inI != inJ) {
                float t = (nearZ - cam[i].z) / (cam[j].z - cam[i].z);
                cut_.cam.push_back(glm::mix(cam[i], cam[j], t));
                cut_.colors.push_back(glm::mix(colors[i], colors[j], t));
            }
        }
        if (cut_.cam.size() < 3) return;
        std::swap(poly_.cam, cut_.cam);
        std::swap(poly_.colors, cut_.colors);
    }
    bool nearer = false;
    poly_.raster.clear();
    poly_.depths.clear();
    for (const auto& q : poly_.cam) {
        // One corner within the far distance keeps the polygon whole; nothing is cut at the far
        // plane.
        nearer = nearer || q.z <= view_.farClip;
        Vec3 s = scale_.CameraToScreen(q);
        poly_.raster.emplace_back(s.x, view_.height - s.y);
        poly_.depths.push_back(q.z);
    }
    if (!nearer) return;
    AddRasterPolygon(layer);
}

void SceneProjector::AddRasterPolygon(int layer) {
    std::vector<Vec2>& r = poly_.raster;
    for (const auto& p : r)
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
    // The sort depth is averaged before any trimming, so the cuts below do not change the drawing
    // order, and the triangles of one polygon share it.
    float depth = 0.f;
    for (float z : poly_.depths) depth += z;
    depth /= static_cast<float>(poly_.depths.size());
    if (!std::isfinite(depth)) return;
    // Drop what lies wholly off one side of the viewport.
    auto allOff = [&](auto off) { return std::all_of(r.begin(), r.end(), off); };
    if (allOff([](const Vec2& v) { return v.x < 0.f; }) ||
        allOff([&](const Vec2& v) { return v.x > view_.width; }) ||
        allOff([](const Vec2& v) { return v.y < 0.f; }) ||
        allOff([&](const Vec2& v) { return v.y > view_.height; }))
        return;
    // Cut to a band around the viewport, so the rasteriser only ever sees moderate coordinates.
    const float gx = view_.width * kGuardBand, gy = view_.height * kGuardBand;
    const float lo[2] = {-gx, -gy}, hi[2] = {view_.width + gx, view_.height + gy};
    const bool inBand = std::all_of(r.begin(), r.end(), [&](const Vec2& v) {
        return v.x >= lo[0] && v.y >= lo[1] && v.x <= hi[0] && v.y <= hi[1];
    });
    // Depth runs straight across the screen as its inverse (in perspective).
    auto mixDepth = [&](float a, float b, float t) {
        if (view_.orthographic || a <= 0.f || b <= 0.f) return glm::mix(a, b, t);
        // Halfway between depths 1 and 3 this gives 1.5, not 2.
        return 1.f / glm::mix(1.f / a, 1.f / b, t);
    };
    // Up to four cuts, each working on what the last one left: r refers to poly_.raster, so it
    // sees the swapped contents.
    for (int axis = 0; axis < 2 && !inBand; ++axis)
        for (int side = 0; side < 2; ++side) {
            auto inside = [&](const Vec2& p) {
                return side == 0 ? p[axis] >= lo[axis] : p[axis] <= hi[axis];
            };
            const float limit = side == 0 ? lo[axis] : hi[axis];
            const std::vector<Vec4>& colors = poly_.colors;
            const std::vector<float>& depths = poly_.depths;
            cut_.Clear();
            for (size_t i = 0; i < r.size(); ++i) {
                size_t j = (i + 1) % r.size();
                bool inI = inside(r[i]), inJ = inside(r[j]);
                if (inI)
                    cut_.raster.push_back(r[i]), cut_.colors.push_back(colors[i]),
                        cut_.depths.push_back(depths[i]);
                if (inI != inJ) {
                    float t = (limit - r[i][axis]) / (r[j][axis] - r[i][axis]);
                    Vec2 cut = glm::mix(r[i], r[j], t);
                    // Set exactly, since the mix may round to just beside the limit.
                    cut[axis] = limit;
                    cut_.raster.push_back(cut);
                    cut_.colors.push_back(glm::mix(colors[i], colors[j], t));
                    cut_.depths.push_back(mixDepth(depths[i], depths[j], t));
                }
            }
            if (cut_.raster.size() < 3) return;
            std::swap(poly_.raster, cut_.raster);
            std::swap(poly_.colors, cut_.colors);
            std::swap(poly_.depths, cut_.depths);
        }
    // Cuts of very distant points carry rounding of their size; what is left of it is clamped away.
    if (!inBand)
        for (auto& v : r) v = glm::clamp(v, Vec2(lo[0], lo[1]), Vec2(hi[0], hi[1]));
    const std::vector<Vec4>& c = poly_.colors;
    const std::vector<float>& z = poly_.depths;
    // A fan from the first corner, which relies on the polygon being convex; five corners make
    // three triangles.
    for (size_t i = 1; i + 1 < r.size(); ++i)
        out_.triangles.push_back({{r[0], r[i], r[i + 1]},
                                  {c[0], c[i], c[i + 1]},
                                  depth,
                                  {z[0], z[i], z[i + 1]},
                                  layer,
                                  sequence_++});
}

SceneDrawList SceneProjector::Finish() {
    std::stable_sort(out_.triangles.begin(), out_.triangles.end(),
                     [](const ScreenTriangle& a, const ScreenTriangle& b) {
                         // Layers decide first, so a shadow on layer -1 covers ground on -2
                         // whatever their depths. Within a layer the farther triangle comes first,
                         // then the one added earlier.
                         if (a.layer != b.layer) return a.layer < b.layer;
                         if (a.depth != b.depth) return a.depth > b.depth;
                         return a.sequence < b.sequence;
                     });
    std::stable_sort(out_.labels.begin(), out_.labels.end(),
                     [](const ScreenLabel& a, const ScreenLabel& b) { return a.depth > b.depth; });
    SceneDrawList done = std::move(out_);
    // A moved-from list has no promised contents, so it is reset for the next build.
    out_ = {};
    sequence_ = 0;
    return done;
}

SceneDrawList SceneProjector::Build() {
    World& w = World::Get();
    // Lights shine on everything, whatever their own layer.
    lights_.clear();
    for (Light* l : w.FindObjectsOfType<Light>())
        if (l->enabled()) lights_.push_back(l);
    const Light* shadowLight = nullptr;
    // The first enabled light with shadows casts them all; later ones still add to the shading.
    for (const Light* l : lights_)
        if (l->shadows() != LightShadows::None) {
            shadowLight = l;
            break;
        }
    for (Shape* s : Drawn(w.FindObjectsOfType<Shape>(), view_)) {
        AddShape(*s);
        // Ground pieces, with negative orders, cast none: the shadow layer is above theirs, so it
        // would darken the piece itself.
        if (shadowLight && s->castShadows() && s->sortingOrder() >= 0) AddShadow(*s, *shadowLight);
    }
    return BuildLinesAndLabels();
}

// Lines and labels are not lit, so this does not depend on lights_; shapes already in out_ are
// sorted together with the lines.
SceneDrawList SceneProjector::BuildLinesAndLabels() {
    World& w = World::Get();
    for (LineRenderer* l : Drawn(w.FindObjectsOfType<LineRenderer>(), view_)) AddLine(*l);
    for (TextMesh* t : Drawn(w.FindObjectsOfType<TextMesh>(), view_)) AddLabel(*t);
    return Finish();
}

}  // namespace engine
