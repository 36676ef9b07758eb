/*
 * Draws labels and UI items in two dimensions from one vertex and one index array. Draw walks the
 * labels and then the UI list; text passes through AddText and AddGlyphs to AddQuad, while other
 * items append their own triangles. Use groups consecutive geometry with the same texture and
 * scissor into batches, so the order of the input is also the order of painting. Nothing reaches
 * GL's draw calls until both arrays are complete and uploaded.
 */
#include "engine/render/gl/GlUiDrawer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/ui/LabelBlock.h"
#include "engine/render/ui/RasterSanity.h"
#include "engine/ui/widgets/Utf8.h"

namespace engine {

namespace {

// Two floats of position, two of texture coordinates and four of colour, matching the attribute
// offsets in Init.
constexpr size_t kVertexFloats = 8;

// Maps logical coordinates with the origin at the top left to device coordinates, flipping y. With
// u_size 800 by 600, the point (200, 150) becomes (-0.5, 0.5).
const char* kVertex = R"(
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform vec2 u_size;
out vec2 v_uv;
out vec4 v_color;
void main() {
    gl_Position = vec4(a_position.x / u_size.x * 2.0 - 1.0, 1.0 - a_position.y / u_size.y * 2.0, 0.0, 1.0);
    v_uv = a_uv;
    v_color = a_color;
}
)";

const char* kFragment = R"(
uniform sampler2D u_texture;
in vec2 v_uv;
in vec4 v_color;
out vec4 o_color;
void main() { o_color = v_color * texture(u_texture, v_uv); }
)";

}  // namespace

GlUiDrawer::~GlUiDrawer() {
    atlases_.clear();
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (ibo_) glDeleteBuffers(1, &ibo_);
}

bool GlUiDrawer::Init(bool es, std::string& error) {
    if (!program_.Build(es, kVertex, kFragment, error)) return false;
    uSize_ = program_.Uniform("u_size");
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // The element buffer binding is stored in the vertex array, so it has to be bound while vao_
    // is.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    const GLsizei stride = kVertexFloats * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(2 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(4 * sizeof(float)));
    glBindVertexArray(0);
    return true;
}

size_t GlUiDrawer::atlasPages() const {
    size_t n = 0;
    for (const auto& [key, atlas] : atlases_) n += atlas->pageCount();
    return n;
}

// One atlas for each pair of size and outline, made on first use. A missing font gives null and is
// not remembered, so the next call asks again.
GlGlyphAtlas* GlUiDrawer::Atlas(int size, int outline) {
    auto key = std::make_pair(size, outline);
    if (auto it = atlases_.find(key); it != atlases_.end()) return it->second.get();
    TTF_Font* font = fonts_.Get(size, outline);
    if (!font) return nullptr;
    return atlases_.emplace(key, std::make_unique<GlGlyphAtlas>(font)).first->second.get();
}

void GlUiDrawer::SetClip(bool clipped, const RasterRect& clip) {
    const Letterbox::PixelRect p = box_.ClipToWindow(clipped, clip.x, clip.y, clip.w, clip.h);
    // GL counts rows from the bottom.
    const int s[4] = {p.x, outputHeight_ - p.y - p.h, p.w, p.h};
    std::memcpy(scissor_, s, sizeof s);
}

// Makes the last batch fit this texture and the current scissor. The caller must then append its
// indices and add their number to batches_.back().count, or they will not be drawn.
void GlUiDrawer::Use(GLuint texture) {
    const auto first = static_cast<GLsizei>(indices_.size());
    if (!batches_.empty()) {
        Batch& last = batches_.back();
        if (last.texture == texture && std::equal(scissor_, scissor_ + 4, last.scissor)) return;
        // A batch that received no indices is taken over rather than left behind empty.
        if (last.count == 0) {
            last.texture = texture;
            std::memcpy(last.scissor, scissor_, sizeof scissor_);
            return;
        }
    }
    Batch b{texture, {scissor_[0], scissor_[1], scissor_[2], scissor_[3]}, first, 0};
    batches_.push_back(b);
}

void GlUiDrawer::AddQuad(GLuint texture, const Vec2& p0, const Vec2& p1, const Vec2& uv0, const Vec2& uv1,
                         const Vec4& color) {
    Use(texture);
    // Indices count from the start of the shared array, so each quad's are shifted by the vertices
    // already there.
    const auto base = static_cast<uint32_t>(vertices_.size() / kVertexFloats);
    vertices_.insert(vertices_.end(), {p0.x, p0.y, uv0.x, uv0.y, color.r, color.g, color.b, color.a,  //
                                       p1.x, p0.y, uv1.x, uv0.y, color.r, color.g, color.b, color.a,  //
                                       p1.x, p1.y, uv1.x, uv1.y, color.r, color.g, color.b, color.a,  //
                                       p0.x, p1.y, uv0.x, uv1.y, color.r, color.g, color.b, color.a});
    indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    batches_.back().count += 6;
}

void GlUiDrawer::AddGlyphs(GlGlyphAtlas& atlas, const std::u32string& text, Vec2 origin, const Vec4& color) {
    float pen = 0.f;
    char32_t previous = 0;
    for (char32_t c : text) {
        // Kerning depends on the pair of characters, so it is added before the glyph is placed; 0
        // marks that there is no previous one.
        if (previous) pen += static_cast<float>(TTF_GetFontKerningSizeGlyphs32(atlas.font(), previous, c));
        const GlGlyphAtlas::Glyph& g = atlas.Get(c);
        // A glyph without a page, having nothing to draw, still moves the pen.
        if (g.page) {
            const Vec2 p0(origin.x + pen + static_cast<float>(g.left), origin.y);
            AddQuad(g.page, p0, p0 + Vec2(static_cast<float>(g.width), static_cast<float>(g.height)), g.uv0,
                    g.uv1, color);
        }
        pen += static_cast<float>(g.advance);
        previous = c;
    }
}

void GlUiDrawer::AddText(const TextBlock& block) {
    const int size = FontCache::ClampSize(block.pixelSize);
    GlGlyphAtlas* plain = Atlas(size, 0);
    if (!plain) return;
    const int outline = block.outlinePixels;
    GlGlyphAtlas* outlined = outline > 0 ? Atlas(size, outline) : nullptr;
    const TextLayout& layout = layouts_.Get(block, size, plain->font());
    const float lineSkip = static_cast<float>(TTF_FontLineSkip(plain->font()));
    const float height = lineSkip * static_cast<float>(layout.lines.size());
    // Alignment is the share of free space placed before the text: a block 40 high in a box of 100
    // with align.y 0.5 starts 30 down.
    float y = block.box.y + (block.box.h - height) * block.align.y;
    for (const auto& line : layout.lines) {
        const float x = block.box.x + (block.box.w - line.width) * block.align.x;
        for (const auto& seg : line.segments) {
            const Vec4 c = seg.color * block.tint;
            if (c.a <= 0.f || seg.text.empty()) continue;
            const std::u32string text = ui::Utf8::CodePoints(seg.text);
            // Rounded to whole logical units, so that fractional alignment does not place glyphs
            // between them.
            const Vec2 origin(std::round(x + seg.x), std::round(y));
            if (outlined) {
                // The outline fades with the block's tint but not with the segment's own alpha.
                const Vec4 oc = block.outlineColor * Vec4(1.f, 1.f, 1.f, block.tint.a);
                // Drawn first so the plain text covers it, and moved up and left by the outline's
                // width to make room for the border around each glyph.
                AddGlyphs(*outlined, text, origin - Vec2(static_cast<float>(outline)), oc);
            }
            AddGlyphs(*plain, text, origin, c);
        }
        y += lineSkip;
    }
}

void GlUiDrawer::Draw(const std::vector<ScreenLabel>& labels, const UiDrawList& ui, const Letterbox& box,
                      int outputHeight) {
    box_ = box;
    outputHeight_ = outputHeight;
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    drawCalls_ = 0;
    // Labels are never clipped by a UI item, so they start with the unclipped scissor.
    SetClip(false, {});
    for (const auto& label : labels)
        if (RasterSanity::Sane(label.center)) AddText(LabelBlock(label));

    for (const auto& item : ui) {
        if (item.clipped && !RasterSanity::Sane(item.clip)) continue;
        SetClip(item.clipped, item.clip);
        if (item.kind == UiDrawItem::Kind::Text) {
            if (RasterSanity::Sane(item.text.box)) AddText(item.text);
            continue;
        }
        if (item.vertices.empty() || item.indices.empty() || !RasterSanity::Sane(item)) continue;
        GLuint tex = item.picture.empty() ? 0 : textures_.Texture(item.picture, item.gray);
        // Items without a usable picture sample the white texel and so show their plain vertex
        // colours.
        Use(tex ? tex : textures_.White());
        const auto base = static_cast<uint32_t>(vertices_.size() / kVertexFloats);
        for (const auto& v : item.vertices)
            vertices_.insert(vertices_.end(), {v.position.x, v.position.y, v.uv.x, v.uv.y, v.color.r,
                                               v.color.g, v.color.b, v.color.a});
        // The item's indices count from its own first vertex and are moved to its place in the
        // shared array.
        for (int i : item.indices) indices_.push_back(base + static_cast<uint32_t>(i));
        batches_.back().count += static_cast<GLsizei>(item.indices.size());
    }
    // Comes before the early return, so the layout cache sees the end of every frame, even an
    // empty one.
    layouts_.EndFrame();
    if (indices_.empty()) return;

    glUseProgram(program_.id());
    glUniform2f(uSize_, box.logical.x, box.logical.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glEnable(GL_SCISSOR_TEST);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(float)), vertices_.data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * sizeof(uint32_t)),
                 indices_.data(), GL_STREAM_DRAW);
    for (const Batch& b : batches_) {
        // A scissor with no area shows nothing, and glScissor rejects negative sizes with an
        // error.
        if (b.count == 0 || b.scissor[2] <= 0 || b.scissor[3] <= 0) continue;
        glScissor(b.scissor[0], b.scissor[1], b.scissor[2], b.scissor[3]);
        glBindTexture(GL_TEXTURE_2D, b.texture);
        // GL wants the start in bytes: a batch whose first index is 12 begins at byte 48.
        glDrawElements(GL_TRIANGLES, b.count, GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(static_cast<uintptr_t>(b.first) * sizeof(uint32_t)));
        ++drawCalls_;
    }
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

}  // namespace engine
