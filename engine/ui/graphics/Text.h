#pragma once
#include <string>
#include <vector>

#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/TextRun.h"
#include "engine/ui/layout/TextAnchor.h"

namespace engine::ui {

// A label: text (with colour tags when rich text is on), size, colour and alignment in its rect, and a face
// material whose outline and face properties drawing honours ("_OutlineColor", "_OutlineWidth",
// "_OutlineSoftness", "_FaceDilate", "_FaceColor").
class Text : public Graphic {
public:
    Text();

    const std::string& text() const { return text_; }
    void setText(const std::string& t);
    bool supportRichText() const { return richText_; }
    void setSupportRichText(bool on);
    int fontSize() const { return fontSize_; }
    void setFontSize(int size);
    TextAnchor alignment() const { return alignment_; }
    void setAlignment(TextAnchor a);
    // Font address; empty draws with the system's CJK font.
    const std::string& font() const { return font_; }
    void setFont(const std::string& address) { font_ = address; }

    // The text split into coloured runs (one run in the label's colour when rich text is off).
    std::vector<TextRun> runs() const;
    // The text as drawn, tags removed.
    std::string plainText() const;

    // The label's own copy of the face material (made on first use, like an instance).
    const std::shared_ptr<UiMaterial>& fontMaterial();
    // The material as shared (the copy once one was made).
    const std::shared_ptr<UiMaterial>& fontSharedMaterial() const { return fontMaterial_; }
    void setFontSharedMaterial(std::shared_ptr<UiMaterial> m);

    Vec4 outlineColor() const;
    void setOutlineColor(const Vec4& c);
    float outlineWidth() const;
    void setOutlineWidth(float w);
    float outlineSoftness() const;
    void setOutlineSoftness(float s);
    float faceDilate() const;
    void setFaceDilate(float d);
    Vec4 faceColor() const;
    void setFaceColor(const Vec4& c);

    void ReadFields(const FieldReader& f) override;
    void DumpFields(Json& out) const override;

private:
    std::string text_;
    bool richText_ = true;
    int fontSize_ = 30;
    TextAnchor alignment_ = TextAnchor::MiddleCenter;
    std::string font_;
    std::shared_ptr<UiMaterial> fontMaterial_;
    bool ownFontMaterial_ = false;
};

}  // namespace engine::ui
