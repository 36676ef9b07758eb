#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/core/Transform.h"

namespace engine::ui {

// Named float and colour properties a graphic is drawn with ("_GrayScale", "_OutlineWidth", "_FaceColor").
class UiMaterial {
public:
    explicit UiMaterial(std::string name = "UI/Default") : name_(std::move(name)) {}

    // The grey image material: "_GrayScale" 0 (colour) or 1 (grey).
    static std::shared_ptr<UiMaterial> MakeGray();
    // A text face material with outline and face properties at their neutral values.
    static std::shared_ptr<UiMaterial> MakeTextFace();

    const std::string& name() const { return name_; }
    void setName(const std::string& n) { name_ = n; }

    bool HasProperty(const std::string& prop) const { return floats_.count(prop) || colors_.count(prop); }
    float GetFloat(const std::string& prop, float fallback = 0.f) const;
    void SetFloat(const std::string& prop, float v) { floats_[prop] = v; }
    Vec4 GetColor(const std::string& prop, Vec4 fallback = Vec4(1.f)) const;
    void SetColor(const std::string& prop, const Vec4& c) { colors_[prop] = c; }
    const std::map<std::string, float>& floats() const { return floats_; }
    const std::map<std::string, Vec4>& colors() const { return colors_; }

private:
    std::string name_;
    std::map<std::string, float> floats_;
    std::map<std::string, Vec4> colors_;
};

}  // namespace engine::ui
