/*
 * Turns the world's shapes and lights into instanced GL draws for one view. Draw has Collect
 * gather the shapes into items_, sorts them, and lets AddRun append each to one shared float array
 * while grouping neighbours that can go in a single draw call. The order of the AddRun calls is
 * the order of painting, so ground, shadows, outlines, opaque and translucent pieces must be added
 * in that sequence. The array is uploaded once, then Execute replays the runs, changing pass state
 * only when the pass changes. Init must have succeeded before Draw, and both need a current GL
 * context.
 */
#include "engine/render/gl/GlSceneDrawer.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/components/Light.h"
#include "engine/render/components/Shape.h"
#include "engine/render/gl/GlProjection.h"
#include "engine/render/scene/ViewScale.h"

namespace engine {

namespace {

using Mat3 = glm::mat3;

// Must equal the array sizes and the loop bound written as 4 in kLitVertex.
constexpr int kMaxLights = 4;
// Model matrix, normal matrix and colour: 29 floats, or 116 bytes, for each instance. AddRun
// writes them in this order and Execute reads them at float offsets 0, 16 and 25, so all three
// places change together.
constexpr size_t kInstanceFloats = 16 + 9 + 4;
// Light used when the scene has none, as on the other drawing road.
const Vec3 kDefaultLightDirection = glm::normalize(Vec3(0.3f, -1.f, 0.5f));
// Lifts shadows off the ground plane.
constexpr float kShadowLift = 0.002f;

// Per-vertex corners and per-instance placement, shared by the three shape programs.
#define VANDRA_SHAPE_INPUTS                      \
    "layout(location = 0) in vec3 a_position;\n" \
    "layout(location = 3) in vec4 i_model0;\n"   \
    "layout(location = 4) in vec4 i_model1;\n"   \
    "layout(location = 5) in vec4 i_model2;\n"   \
    "layout(location = 6) in vec4 i_model3;\n"   \
    "layout(location = 10) in vec4 i_color;\n"   \
    "uniform mat4 u_viewProj;\n"

// The placement's normal matrix, per instance.
#define VANDRA_NORMAL_MATRIX                    \
    "layout(location = 7) in vec3 i_normal0;\n" \
    "layout(location = 8) in vec3 i_normal1;\n" \
    "layout(location = 9) in vec3 i_normal2;\n"

// Lit pieces and the ground: each face lit on both sides, the side seen chosen per pixel.
const char* kLitVertex = VANDRA_SHAPE_INPUTS VANDRA_NORMAL_MATRIX R"(
layout(location = 1) in vec3 a_normal;
uniform int u_lightCount;
uniform vec3 u_lightDir[4];
uniform vec3 u_lightColor[4];
flat out vec4 v_front;
flat out vec4 v_back;
const float kAmbient = 0.45;
vec3 Lit(vec3 n) {
    vec3 l = vec3(0.0);
    for (int i = 0; i < 4; ++i) {
        if (i >= u_lightCount) break;
        l += u_lightColor[i] * max(0.0, dot(n, -u_lightDir[i]));
    }
    return min(vec3(kAmbient) + (1.0 - kAmbient) * l, vec3(1.0));
}
void main() {
    mat4 model = mat4(i_model0, i_model1, i_model2, i_model3);
    gl_Position = u_viewProj * (model * vec4(a_position, 1.0));
    vec3 n = normalize(mat3(i_normal0, i_normal1, i_normal2) * a_normal);
    v_front = vec4(i_color.rgb * Lit(n), i_color.a);
    v_back = vec4(i_color.rgb * Lit(-n), i_color.a);
}
)";

// The varyings are flat, so a triangle takes one colour from its provoking vertex. gl_FrontFacing
// follows the glFrontFace that Execute sets for each run; a wrong winding there would swap the two
// sides. With one white light whose dot product with the normal is 0.5, Lit gives 0.45 + 0.55 *
// 0.5 = 0.725 of the piece's colour.
const char* kLitFragment = R"(
flat in vec4 v_front;
flat in vec4 v_back;
out vec4 o_color;
void main() { o_color = gl_FrontFacing ? v_front : v_back; }
)";

// Outline shells: the back faces of the piece pushed out along the screen by the outline's width.
const char* kOutlineVertex = VANDRA_SHAPE_INPUTS VANDRA_NORMAL_MATRIX R"(
layout(location = 2) in vec3 a_outward;
uniform float u_outline;
uniform vec2 u_viewport;
flat out vec4 v_color;
void main() {
    mat4 model = mat4(i_model0, i_model1, i_model2, i_model3);
    vec4 world = model * vec4(a_position, 1.0);
    vec4 clip = u_viewProj * world;
    vec3 outward = normalize(mat3(i_normal0, i_normal1, i_normal2) * a_outward);
    vec4 ahead = u_viewProj * vec4(world.xyz + outward * 0.01, 1.0);
    vec2 d = (ahead.xy / ahead.w - clip.xy / clip.w) * u_viewport;
    if (dot(d, d) > 1e-12) clip.xy += normalize(d) / u_viewport * 2.0 * u_outline * clip.w;
    gl_Position = clip;
    v_color = i_color;
}
)";

// Shadows: the piece flattened onto the ground plane along the light, in one colour.
const char* kShadowVertex = VANDRA_SHAPE_INPUTS R"(
uniform mat4 u_flatten;
flat out vec4 v_color;
void main() {
    mat4 model = mat4(i_model0, i_model1, i_model2, i_model3);
    gl_Position = u_viewProj * (u_flatten * (model * vec4(a_position, 1.0)));
    v_color = i_color;
}
)";

// Shared by the outline and shadow programs, whose vertex shaders both hand over a flat v_color.
const char* kFlatFragment = R"(
flat in vec4 v_color;
out vec4 o_color;
void main() { o_color = v_color; }
)";

// Positions arrive already in normalized device coordinates from DrawRibbons, so no matrix is
// applied and w is 1.
const char* kRibbonVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec4 a_color;
out vec4 v_color;
void main() {
    gl_Position = vec4(a_position, 1.0);
    v_color = a_color;
}
)";

// Not kFlatFragment, because v_color is interpolated here: each corner of a ribbon triangle may
// have its own colour.
const char* kRibbonFragment = R"(
in vec4 v_color;
out vec4 o_color;
void main() { o_color = v_color; }
)";

// Order -1 is ground, order 0 already stands. Ground items also sit in Draw's opaque and
// translucent lists, so the loops that add shadows, outlines and standing pieces filter them out
// with this test.
bool IsGround(int layer) { return layer < 0; }

}  // namespace

// Names stay 0 until Init creates them, so a drawer that was never initialised makes no GL call in
// this body.
GlSceneDrawer::~GlSceneDrawer() {
    if (instanceBuffer_) glDeleteBuffers(1, &instanceBuffer_);
    if (ribbonBuffer_) glDeleteBuffers(1, &ribbonBuffer_);
    if (ribbonVao_) glDeleteVertexArrays(1, &ribbonVao_);
}

// Returns at the first program that fails to build, with error passed to that Build, and before
// any buffer or vertex array is made.
bool GlSceneDrawer::Init(bool es, std::string& error) {
    if (!lit_.Build(es, kLitVertex, kLitFragment, error)) return false;
    if (!outlines_.Build(es, kOutlineVertex, kFlatFragment, error)) return false;
    if (!shadows_.Build(es, kShadowVertex, kFlatFragment, error)) return false;
    if (!ribbons_.Build(es, kRibbonVertex, kRibbonFragment, error)) return false;
    uLitViewProj_ = lit_.Uniform("u_viewProj");
    uLightCount_ = lit_.Uniform("u_lightCount");
    uLightDir_ = lit_.Uniform("u_lightDir");
    uLightColor_ = lit_.Uniform("u_lightColor");
    uOutlineViewProj_ = outlines_.Uniform("u_viewProj");
    uOutline_ = outlines_.Uniform("u_outline");
    uViewport_ = outlines_.Uniform("u_viewport");
    uShadowViewProj_ = shadows_.Uniform("u_viewProj");
    uFlatten_ = shadows_.Uniform("u_flatten");
    glGenBuffers(1, &instanceBuffer_);
    glGenVertexArrays(1, &ribbonVao_);
    glGenBuffers(1, &ribbonBuffer_);
    glBindVertexArray(ribbonVao_);
    // glVertexAttribPointer records the buffer bound at the time of the call, so the ribbon buffer
    // is bound before the attributes are described. Later uploads can then resize its contents
    // without describing them again.
    glBindBuffer(GL_ARRAY_BUFFER, ribbonBuffer_);
    glEnableVertexAttribArray(0);
    // Seven floats a vertex: three of position, then four of colour starting at byte 12.
    // DrawRibbons writes the same layout.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 7 * sizeof(float), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, 7 * sizeof(float),
                          reinterpret_cast<const void*>(3 * sizeof(float)));
    glBindVertexArray(0);
    return true;
}

// Rebuilds items_ from scratch. Pieces out of sight are kept with seen set to false, while those
// that can neither show nor cast a shadow are left out.
void GlSceneDrawer::Collect(const RenderView& view) {
    items_.clear();
    const ViewScale scale(view);
    for (Shape* s : World::Get().FindObjectsOfType<Shape>()) {
        // A fully transparent shape is dropped here, so it casts no shadow and gets no outline
        // either.
        if (!s->enabled() || !view.Sees(s->gameObject()->layer()) || s->color().a <= 0.f) continue;
        Item it;
        it.shape = s;
        it.model = s->transform().localToWorldMatrix() * s->localMatrix();
        const float det = glm::determinant(Mat3(it.model));
        // A placement squashed to nothing has no inverse, and AddRun needs one for the normals. A
        // uniform scale of 0.00005 gives a determinant of about 1.25e-13 and is skipped.
        if (!std::isfinite(det) || std::abs(det) < 1e-12f) continue;
        // A negative determinant means the placement reverses the winding of the triangles, which
        // Execute makes up for.
        it.mirrored = det < 0.f;
        const Vec3 centre = view.ToCamera(Vec3(it.model[3]));
        // The longest of the three scaled axes, used as the radius around the centre in the
        // visibility tests.
        const float extent = std::max(
            {glm::length(Vec3(it.model[0])), glm::length(Vec3(it.model[1])), glm::length(Vec3(it.model[2]))});
        // Wholly behind the near plane, beyond the far one or off a side of the screen: not drawn, though
        // its shadow may still fall in sight.
        if (!view.orthographic && centre.z + extent < view.nearClip) it.seen = false;
        if (centre.z - extent > view.farClip) it.seen = false;
        // In perspective the side test needs the whole extent in front of the near plane, since
        // projecting a centre at or behind the camera gives no usable screen position. A piece
        // that straddles the near plane therefore stays seen.
        if (it.seen && (view.orthographic || centre.z - extent > view.nearClip)) {
            const Vec3 s2 = scale.CameraToScreen(centre);
            const float r = extent * scale.PixelsPerUnit(centre.z);
            if (s2.x + r < 0.f || s2.x - r > view.width || s2.y + r < 0.f || s2.y - r > view.height)
                it.seen = false;
        }
        it.kind = s->kind();
        it.level = levelOfDetail_ ? MeshLibrary::LevelFor(scale.Diameter(it.model)) : 0;
        it.layer = s->sortingOrder();
        // Distance along the view direction, growing away from the camera. The ground and
        // translucent sorts put larger values first.
        it.depth = centre.z;
        items_.push_back(it);
    }
}

// Appends one instance and either extends the last run or opens a new one. Only the last run is
// looked at, so batching depends on the caller's order: three equal boxes in a row make one run of
// three, but a mirrored one in the middle makes three runs.
void GlSceneDrawer::AddRun(Pass pass, const Item& item, const Vec4& color, float outline) {
    // A shadow is a flat silhouette, one level coarser than its piece: its rim moves by about a pixel.
    const int level = pass == Pass::Shadow ? std::min(item.level + 1, MeshLibrary::kLevels - 1) : item.level;
    // The run keeps this address until Execute uses it, and runs are merged by comparing it, so
    // the cache must leave the mesh in place for the whole frame.
    const GlMeshCache::Mesh* mesh = &meshes_.Get(item.kind, level);
    // Index of this instance in the shared array: with 58 floats already stored, 58 / 29 gives 2.
    const auto first = static_cast<GLint>(instances_.size() / kInstanceFloats);
    // The inverse transpose keeps normals perpendicular to their faces under uneven scaling. The
    // shadow shader reads no normals, so zeros merely fill the nine floats and keep the stride the
    // same.
    const Mat3 normal = pass == Pass::Shadow ? Mat3(0.f) : glm::transpose(glm::inverse(Mat3(item.model)));
    const float* m = &item.model[0][0];
    instances_.insert(instances_.end(), m, m + 16);
    const float* n = &normal[0][0];
    instances_.insert(instances_.end(), n, n + 9);
    instances_.insert(instances_.end(), {color.r, color.g, color.b, color.a});
    if (!runs_.empty()) {
        Run& last = runs_.back();
        // Outline width is a uniform rather than instance data, so pieces with different widths
        // cannot share a run.
        if (last.pass == pass && last.mesh == mesh && last.mirrored == item.mirrored &&
            last.outline == outline && last.first + last.count == first) {
            ++last.count;
            return;
        }
    }
    runs_.push_back({pass, mesh, first, 1, item.mirrored, outline});
}

void GlSceneDrawer::Draw(const RenderView& view, const std::vector<ScreenTriangle>& ribbons) {
    stats_ = {};
    Collect(view);
    instances_.clear();
    runs_.clear();

    std::vector<const Item*> opaque, translucent;
    // The lists point into items_, which must not change again until the runs have been added.
    for (const Item& it : items_) (it.shape->color().a >= 1.f ? opaque : translucent).push_back(&it);
    // Takes the list by value and returns it without the unseen pieces. It is applied only after
    // the shadows are added, because unseen pieces may still cast them.
    auto seen = [](std::vector<const Item*> list) {
        std::erase_if(list, [](const Item* it) { return !it->seen; });
        return list;
    };
    // Within a layer, depth does not matter for opaque pieces because the depth test settles it.
    // Sorting by kind, level and mirroring instead brings equal meshes together so that AddRun can
    // merge them.
    std::sort(opaque.begin(), opaque.end(), [](const Item* a, const Item* b) {
        if (a->layer != b->layer) return a->layer < b->layer;
        if (a->kind != b->kind) return a->kind < b->kind;
        if (a->level != b->level) return a->level < b->level;
        return a->mirrored < b->mirrored;
    });
    // Blending depends on order, so layer comes first and then far to near, even where that splits
    // runs.
    std::sort(translucent.begin(), translucent.end(), [](const Item* a, const Item* b) {
        if (a->layer != b->layer) return a->layer < b->layer;
        return a->depth > b->depth;
    });
    // The ground is painted layer by layer, far to near inside a layer, whatever the depth buffer holds;
    // each piece leaves its depth for what stands on it.
    std::vector<const Item*> ground;
    for (const Item& it : items_)
        if (IsGround(it.layer) && it.seen) ground.push_back(&it);
    std::sort(ground.begin(), ground.end(), [](const Item* a, const Item* b) {
        if (a->layer != b->layer) return a->layer < b->layer;
        return a->depth > b->depth;
    });
    for (const Item* it : ground)
        AddRun(it->shape->color().a >= 1.f ? Pass::GroundOpaque : Pass::GroundTranslucent, *it,
               it->shape->color(), 0.f);

    // The first light that casts shadows throws them, as on the other road.
    const Light* shadowLight = nullptr;
    std::vector<const Light*> lights;
    for (Light* l : World::Get().FindObjectsOfType<Light>()) {
        if (!l->enabled()) continue;
        lights.push_back(l);
        // Chosen among all enabled lights, so the light that throws the shadows may be one beyond
        // the kMaxLights that light the pieces.
        if (!shadowLight && l->shadows() != LightShadows::None) shadowLight = l;
    }
    if (shadowLight) {
        const Vec3 d = shadowLight->direction();
        // The light must point clearly downwards: the matrix below divides by d.y, and a nearly
        // level light would stretch shadows towards infinity.
        if (d.y <= -0.05f && shadowLight->shadowStrength() > 0.f) {
            const float y = shadowLight->shadowPlaneY();
            flatten_ = Mat4(1.f);
            // Slides each point along the light until it meets the plane: x' = x - d.x / d.y *
            // (height - y), likewise for z. With d in the ratio (0.3, -1, 0.5) and the plane at 0,
            // a point at height 2 moves by 0.6 in x and 1.0 in z and ends at height kShadowLift.
            flatten_[1] = Vec4(-d.x / d.y, 0.f, -d.z / d.y, 0.f);
            flatten_[3] = Vec4(d.x / d.y * y, y + kShadowLift, d.z / d.y * y, 1.f);
            const Vec4 dark(0.f, 0.f, 0.f, std::min(shadowLight->shadowStrength(), 1.f));
            // Translucent pieces cast the same dark shadow as opaque ones, since the colour comes
            // from the light's strength and not from the piece.
            for (const auto* list : {&opaque, &translucent})
                for (const Item* it : *list)
                    if (!IsGround(it->layer) && it->shape->castShadows())
                        AddRun(Pass::Shadow, *it, dark, 0.f);
        }
    }
    opaque = seen(std::move(opaque));
    translucent = seen(std::move(translucent));
    // Outlines go before the pieces. The shells consist of back faces and both passes write depth,
    // so a piece's nearer front faces cover its shell and leave only the rim.
    for (const auto* list : {&opaque, &translucent})
        for (const Item* it : *list)
            if (!IsGround(it->layer) && it->shape->outlineWidth() > 0.f)
                AddRun(Pass::Outline, *it, it->shape->outlineColor(), it->shape->outlineWidth());
    for (const Item* it : opaque)
        if (!IsGround(it->layer)) AddRun(Pass::Opaque, *it, it->shape->color(), 0.f);
    for (const Item* it : translucent)
        if (!IsGround(it->layer)) AddRun(Pass::Translucent, *it, it->shape->color(), 0.f);

    // Zero-filled because the full arrays are uploaded whatever the count; the shader stops at
    // u_lightCount.
    float dirs[kMaxLights * 3] = {}, colors[kMaxLights * 3] = {};
    int count = 0;
    if (lights.empty()) {
        dirs[0] = kDefaultLightDirection.x, dirs[1] = kDefaultLightDirection.y,
        dirs[2] = kDefaultLightDirection.z;
        colors[0] = colors[1] = colors[2] = 1.f;
        count = 1;
    }
    for (const Light* l : lights) {
        // Further lights are ignored, in the order the world lists them.
        if (count == kMaxLights) break;
        const Vec3 d = l->direction(), c = Vec3(l->color()) * l->intensity();
        for (int k = 0; k < 3; ++k) dirs[count * 3 + k] = d[k], colors[count * 3 + k] = c[k];
        ++count;
    }
    const Mat4 viewProj = GlProjection::ViewProjection(view);
    // Uniforms belong to a program and glUniform calls act on the current one, so each program is
    // made current before its values are set.
    glUseProgram(outlines_.id());
    glUniformMatrix4fv(uOutlineViewProj_, 1, GL_FALSE, &viewProj[0][0]);
    // Lets the outline shader turn pixels into device coordinates, which span 2 across the
    // viewport: a 3 pixel outline on a 1200 pixel wide view is 2 * 3 / 1200 = 0.005.
    glUniform2f(uViewport_, view.width, view.height);
    glUseProgram(shadows_.id());
    glUniformMatrix4fv(uShadowViewProj_, 1, GL_FALSE, &viewProj[0][0]);
    glUniformMatrix4fv(uFlatten_, 1, GL_FALSE, &flatten_[0][0]);
    glUseProgram(lit_.id());
    glUniformMatrix4fv(uLitViewProj_, 1, GL_FALSE, &viewProj[0][0]);
    glUniform1i(uLightCount_, count);
    glUniform3fv(uLightDir_, kMaxLights, dirs);
    glUniform3fv(uLightColor_, kMaxLights, colors);
    stats_.shapes = opaque.size() + translucent.size();
    // All instances go up once, before any run is executed; the runs then only point at different
    // offsets in this buffer.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(float)),
                 instances_.data(), GL_STREAM_DRAW);

    const Run* previous = nullptr;
    bool ribbonsDrawn = false;
    for (const Run& run : runs_) {
        // Ribbons come after everything opaque, so the depth test can hide them, and before the
        // translucent pieces, which blend over them.
        if (run.pass == Pass::Translucent && !ribbonsDrawn) {
            DrawRibbons(view, ribbons);
            ribbonsDrawn = true;
            // DrawRibbons changes the program and the depth, blend and stencil state, so the next
            // Execute must set up its pass in full.
            previous = nullptr;
        }
        Execute(run, previous);
        previous = &run;
    }
    if (!ribbonsDrawn) DrawRibbons(view, ribbons);
    glBindVertexArray(0);
    // Undoes the state set by the passes. The depth mask matters most: glClear respects it, so
    // leaving it off would stop a later clear of the depth buffer.
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glFrontFace(GL_CCW);
}

// Pass-wide state is set only when the pass differs from the previous run's; culling, winding,
// outline width and attributes are set for every run.
void GlSceneDrawer::Execute(const Run& run, const Run* previous) {
    if (!previous || previous->pass != run.pass) {
        const bool ground = run.pass == Pass::GroundOpaque || run.pass == Pass::GroundTranslucent;
        const bool shadow = run.pass == Pass::Shadow;
        const bool blend = run.pass == Pass::GroundTranslucent || run.pass == Pass::Translucent || shadow;
        const bool writesDepth = run.pass == Pass::Opaque || run.pass == Pass::Outline;
        if (shadow)
            glDisable(GL_DEPTH_TEST);
        else
            glEnable(GL_DEPTH_TEST);
        // Ground passes on every pixel but keeps the depth test enabled, because GL writes no
        // depth while the test is off.
        glDepthFunc(ground ? GL_ALWAYS : GL_LEQUAL);
        glDepthMask(writesDepth || ground ? GL_TRUE : GL_FALSE);
        if (blend)
            glEnable(GL_BLEND);
        else
            glDisable(GL_BLEND);
        if (shadow) {
            // Each pixel darkened once, however many shadows overlap there.
            glEnable(GL_STENCIL_TEST);
            // The first shadow fragment on a pixel finds 0, passes and raises it to 1; later ones
            // fail the test. This relies on the stencil being 0 when the shadows start.
            glStencilFunc(GL_EQUAL, 0, 0xff);
            glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
        } else {
            glDisable(GL_STENCIL_TEST);
        }
        glUseProgram(shadow ? shadows_.id() : run.pass == Pass::Outline ? outlines_.id() : lit_.id());
    }
    // Outside the block above because two runs of the outline pass can differ in width. The
    // outline program is current at this point.
    if (run.pass == Pass::Outline) glUniform1f(uOutline_, run.outline);
    // A flattened face turned to the light lands on the ground facing up, as the face itself faces the
    // viewer: the faces turned away cover the same ground again and are dropped.
    if (!run.mesh->doubleSided) {
        glEnable(GL_CULL_FACE);
        // Dropping the front faces leaves the shell's far side, which is what shows as a rim
        // around the piece.
        glCullFace(run.pass == Pass::Outline ? GL_FRONT : GL_BACK);
    } else {
        glDisable(GL_CULL_FACE);
    }
    // Outward faces wind clockwise on the screen; a mirroring placement turns them.
    glFrontFace(run.mirrored ? GL_CCW : GL_CW);

    glBindVertexArray(run.mesh->vao);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // The draw call always begins at instance 0, so the start of the run goes into the attribute
    // offsets instead: a run starting at instance 5 reads from byte 5 * 116 = 580.
    const size_t base = static_cast<size_t>(run.first) * kInstanceFloats * sizeof(float);
    const GLsizei stride = kInstanceFloats * sizeof(float);
    // The shaders declare the instance inputs at locations 3 to 10, so counting has to begin at 3.
    // The eight calls below take four matrix columns, three normal columns and the colour, in that
    // order.
    GLuint loc = GlMeshCache::kFirstInstanceAttribute;
    auto attribute = [&](GLint size, size_t offsetFloats) {
        glEnableVertexAttribArray(loc);
        glVertexAttribPointer(loc, size, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(base + offsetFloats * sizeof(float)));
        // Advances once per instance instead of once per vertex.
        glVertexAttribDivisor(loc, 1);
        ++loc;
    };
    for (size_t c = 0; c < 4; ++c) attribute(4, c * 4);
    for (size_t c = 0; c < 3; ++c) attribute(3, 16 + c * 3);
    attribute(4, 25);
    // The 16-bit indices come from the element buffer recorded in the mesh's vertex array,
    // starting at offset 0.
    glDrawElementsInstanced(GL_TRIANGLES, run.mesh->indexCount, GL_UNSIGNED_SHORT, nullptr, run.count);
    stats_.drawCalls++;
    stats_.triangles += static_cast<size_t>(run.mesh->indexCount / 3) * static_cast<size_t>(run.count);
}

// Converts the triangles to device coordinates on the CPU and draws them in one call. With no
// ribbons it returns early and leaves the GL state untouched.
void GlSceneDrawer::DrawRibbons(const RenderView& view, const std::vector<ScreenTriangle>& ribbons) {
    if (ribbons.empty()) return;
    ribbonVertices_.clear();
    for (const ScreenTriangle& t : ribbons) {
        for (size_t i = 0; i < 3; ++i) {
            const float z = GlProjection::DepthToNdc(view, t.depths[i]);
            const Vec2 p = GlProjection::RasterToNdc(view, t.points[i]);
            const Vec4& c = t.colors[i];
            ribbonVertices_.insert(ribbonVertices_.end(), {p.x, p.y, z, c.r, c.g, c.b, c.a});
        }
    }
    glUseProgram(ribbons_.id());
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Ribbons are tested against depth but do not write it, so they cannot hide each other or the
    // translucent pieces drawn afterwards.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_STENCIL_TEST);
    glBindVertexArray(ribbonVao_);
    glBindBuffer(GL_ARRAY_BUFFER, ribbonBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(ribbonVertices_.size() * sizeof(float)),
                 ribbonVertices_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(ribbons.size() * 3));
    stats_.drawCalls++;
    stats_.triangles += ribbons.size();
}

}  // namespace engine
