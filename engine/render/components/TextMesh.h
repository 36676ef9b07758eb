#pragma once
#include <string>

#include "engine/core/Component.h"

namespace engine {

// A text label in the world (a bomb goose's count, a cloud's number): drawn facing the screen, centred on
// the object's position plus offset, characterSize world units tall, over the shapes.
class TextMesh : public Component {
public:
    const std::string& text() const { return text_; }
    void setText(const std::string& t) { text_ = t; }
    Vec4 color() const { return color_; }
    void setColor(const Vec4& c) { color_ = c; }
    float characterSize() const { return characterSize_; }
    void setCharacterSize(float s) { characterSize_ = s; }
    Vec3 offset() const { return offset_; }
    void setOffset(const Vec3& o) { offset_ = o; }
    Vec4 outlineColor() const { return outlineColor_; }
    void setOutlineColor(const Vec4& c) { outlineColor_ = c; }
    // Pixels of outline at the label's drawn size; 0 draws none.
    int outlineWidth() const { return outlineWidth_; }
    void setOutlineWidth(int w) { outlineWidth_ = w; }

    void ReadFields(const FieldReader& f) override;
    void DumpFields(Json& out) const override;

private:
    std::string text_;
    Vec4 color_{1.f};
    float characterSize_ = 1.f;
    Vec3 offset_{0.f};
    Vec4 outlineColor_{0.f, 0.f, 0.f, 1.f};
    int outlineWidth_ = 0;
};

}  // namespace engine
