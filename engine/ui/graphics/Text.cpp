/*
 * Holds a label's text settings and hands out its runs and face material. Labels start on one
 * shared face material, and the first call to the non-const fontMaterial() swaps in a private
 * copy. The outline and face setters go through that call, so changing one label leaves the others
 * alone. Setters for content mark the vertices dirty, and those for the material mark the material
 * dirty.
 */
#include "engine/ui/graphics/Text.h"

#include <algorithm>

#include "engine/core/FieldReader.h"
#include "engine/ui/graphics/RichText.h"

namespace engine::ui {
namespace {
// One shared face material until a label asks for its own.
const std::shared_ptr<UiMaterial>& SharedFace() {
    static const auto face = UiMaterial::MakeTextFace();
    return face;
}
}  // namespace

Text::Text() : fontMaterial_(SharedFace()) { setColor(Vec4(0.36f, 0.22f, 0.12f, 1.f)); }

void Text::setText(const std::string& t) {
    // Setting the same text again costs no mesh rebuild.
    if (t == text_) return;
    text_ = t;
    SetVerticesDirty();
}

void Text::setSupportRichText(bool on) {
    richText_ = on;
    SetVerticesDirty();
}

void Text::setFontSize(int size) {
    fontSize_ = std::max(0, size);
    SetVerticesDirty();
}

void Text::setAlignment(TextAnchor a) {
    alignment_ = a;
    SetVerticesDirty();
}

std::vector<TextRun> Text::runs() const {
    if (!richText_) {
        // Empty text gives no runs, which matches what RichText::Parse returns for it.
        if (text_.empty()) return {};
        return {TextRun{text_, color(), false}};
    }
    return RichText::Parse(text_, color());
}

std::string Text::plainText() const { return richText_ ? RichText::Strip(text_) : text_; }

// Copies the current material once, with its name and properties, and returns the same copy
// afterwards. A pointer taken earlier from fontSharedMaterial() still refers to the old material
// and won't see later edits.
const std::shared_ptr<UiMaterial>& Text::fontMaterial() {
    if (!ownFontMaterial_) {
        fontMaterial_ = std::make_shared<UiMaterial>(fontMaterial_ ? *fontMaterial_ : *SharedFace());
        ownFontMaterial_ = true;
    }
    return fontMaterial_;
}

void Text::setFontSharedMaterial(std::shared_ptr<UiMaterial> m) {
    // Null falls back to the shared face, so fontMaterial_ is never null, which the getters below
    // rely on. Clearing the flag makes the next property change copy the new material instead of
    // altering it for its other users.
    fontMaterial_ = m ? std::move(m) : SharedFace();
    ownFontMaterial_ = false;
    SetMaterialDirty();
}

// The property getters read fontMaterial_ directly, because calling fontMaterial() would make a
// private copy just to look at a value.
Vec4 Text::outlineColor() const { return fontMaterial_->GetColor("_OutlineColor", Vec4(0.f, 0.f, 0.f, 1.f)); }
void Text::setOutlineColor(const Vec4& c) {
    fontMaterial()->SetColor("_OutlineColor", c);
    SetMaterialDirty();
}
float Text::outlineWidth() const { return fontMaterial_->GetFloat("_OutlineWidth", 0.f); }
void Text::setOutlineWidth(float w) {
    fontMaterial()->SetFloat("_OutlineWidth", w);
    SetMaterialDirty();
}
float Text::outlineSoftness() const { return fontMaterial_->GetFloat("_OutlineSoftness", 0.f); }
void Text::setOutlineSoftness(float s) {
    fontMaterial()->SetFloat("_OutlineSoftness", s);
    SetMaterialDirty();
}
float Text::faceDilate() const { return fontMaterial_->GetFloat("_FaceDilate", 0.f); }
void Text::setFaceDilate(float d) {
    fontMaterial()->SetFloat("_FaceDilate", d);
    SetMaterialDirty();
}
Vec4 Text::faceColor() const { return fontMaterial_->GetColor("_FaceColor", Vec4(1.f)); }
void Text::setFaceColor(const Vec4& c) {
    fontMaterial()->SetColor("_FaceColor", c);
    SetMaterialDirty();
}

void Text::ReadFields(const FieldReader& f) {
    Graphic::ReadFields(f);
    text_ = f.Get<std::string>("text", text_);
    richText_ = f.Get<bool>("richText", richText_);
    // Goes through the setter to clamp negative sizes to 0 and to mark the vertices dirty after
    // the text was assigned directly.
    setFontSize(f.Get<int>("fontSize", fontSize_));
    if (f.Has("alignment")) alignment_ = TextAnchorFromJson(f.json().at("alignment"), alignment_);
    font_ = f.Get<std::string>("font", font_);
    // The material fields are set only when present. An unconditional set, even to the current
    // value, would give every loaded label its own material copy.
    if (f.Has("outlineColor")) setOutlineColor(f.GetColor("outlineColor", outlineColor()));
    if (f.Has("outlineWidth")) setOutlineWidth(f.Get<float>("outlineWidth", outlineWidth()));
    if (f.Has("outlineSoftness")) setOutlineSoftness(f.Get<float>("outlineSoftness", outlineSoftness()));
    if (f.Has("faceDilate")) setFaceDilate(f.Get<float>("faceDilate", faceDilate()));
    if (f.Has("faceColor")) setFaceColor(f.GetColor("faceColor", faceColor()));
}

void Text::DumpFields(Json& out) const {
    Graphic::DumpFields(out);
    out["text"] = text_;
    out["fontSize"] = fontSize_;
    out["alignment"] = ToString(alignment_);
    // A width of 0 draws no outline, so its colour is left out as well.
    if (outlineWidth() > 0.f) {
        out["outlineColor"] = ColorToHex(outlineColor());
        out["outlineWidth"] = outlineWidth();
    }
}

}  // namespace engine::ui
