/*
 * Turns the playing animation's name and time into a rotation, scale and tint. ReadFields loads
 * the poses by name, Awake keeps the resting scale and colour, and LateUpdate applies the matching
 * pose or restores those resting values.
 */
#include "game/home/sign/FigurePose.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/ui/graphics/Image.h"

namespace game {

void FigurePose::ReadFields(const engine::FieldReader& f) {
    if (!f.Has("poses") || !f.json().at("poses").is_object()) return;
    for (const auto& [name, p] : f.json().at("poses").items()) {
        Pose pose;
        pose.swing = p.value("swing", 0.f);
        pose.grow = p.value("grow", 0.f);
        if (p.contains("tint")) pose.tint = engine::JsonToColor(p.at("tint"), engine::Vec4(1.f));
        poses_[name] = pose;
    }
}

// Only the x scale is kept, and it is later written to both x and y.
void FigurePose::Awake() {
    skeleton_ = GetComponent<engine::SkeletonAnimation>();
    image_ = GetComponent<engine::ui::Image>();
    if (image_) baseColor_ = image_->color();
    baseScale_ = transform().localScale().x;
}

void FigurePose::Apply(const Pose& pose, double time, float length, bool loop, engine::Transform& t,
                       float baseScale) {
    const double len = length > 0.f ? length : 1.0;
    // A loop wraps its time; a one-shot stops at phase 1. With length 2, time 3 gives 0.5 looping
    // and 1 otherwise.
    const double phase = loop ? std::fmod(time, len) / len : std::clamp(time / len, 0.0, 1.0);
    const double wave = std::sin(2.0 * std::numbers::pi * phase);
    t.setLocalEulerAngles({0.f, 0.f, static_cast<float>(pose.swing * wave)});
    // The absolute sine makes a loop swell twice per length. A one-shot with grow 0.3 is at 1.15
    // times the base halfway and stays at 1.3.
    const double grown = loop ? pose.grow * std::abs(wave) : pose.grow * phase;
    const float s = baseScale * static_cast<float>(1.0 + grown);
    t.setLocalScale({s, s, 1.f});
}

void FigurePose::LateUpdate() {
    auto entry = skeleton_ ? skeleton_->GetCurrent(0) : nullptr;
    auto pose = entry ? poses_.find(entry->animation()) : poses_.end();
    if (pose == poses_.end()) {
        transform().setLocalEulerAngles({0.f, 0.f, 0.f});
        transform().setLocalScale({baseScale_, baseScale_, 1.f});
        if (image_) image_->setColor(baseColor_);
        return;
    }
    Apply(pose->second, entry->trackTime(), entry->animationEnd(), entry->loop(), transform(), baseScale_);
    if (image_) image_->setColor(pose->second.tint.value_or(baseColor_));
}

VANDRA_REGISTER_COMPONENT(FigurePose, "FigurePose")

}  // namespace game
