/*
 * Turns the skeleton on the same object into data for drawing on a canvas. ShownSlots gives each
 * visible slot's box and picture address, and Pose gives one transform for all of them, computed
 * from track 0's current time. Both look the skeleton up on every call and keep no state between
 * calls; without a skeleton the results are an empty list and the identity.
 */
#include "engine/ui/graphics/SkeletonGraphic.h"

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine::ui {

SkeletonAnimation* SkeletonGraphic::skeleton() const {
    return gameObject()->GetComponent<SkeletonAnimation>();
}

std::vector<SkeletonGraphic::SlotDraw> SkeletonGraphic::ShownSlots() const {
    std::vector<SlotDraw> out;
    const SkeletonAnimation* sk = skeleton();
    if (!sk) return out;
    for (const auto& s : sk->slots()) {
        if (!s.visible() || s.size.x <= 0.f || s.size.y <= 0.f) continue;
        SlotDraw d;
        d.slot = &s;
        // A slot's position is its centre, while the box starts at its minimum corner: x 10 with
        // width 4 starts at 8.
        d.box = Rect(s.position.x - s.size.x * 0.5f, s.position.y - s.size.y * 0.5f, s.size.x, s.size.y);
        if (!s.block && !attachmentPicture_.empty())
            d.picture = FormatText(attachmentPicture_, {s.attachment, sk->skin()});
        out.push_back(std::move(d));
    }
    return out;
}

Mat4 SkeletonGraphic::Pose() const {
    const SkeletonAnimation* sk = skeleton();
    TrackEntryPtr entry = sk ? sk->GetCurrent(0) : nullptr;
    // An end of zero or less must leave here, as the phase below divides by it.
    if (!entry || entry->animationEnd() <= 0.f) return Mat4(1.f);
    // A dance played once ends where it began, and stays there.
    if (!entry->loop() && entry->trackTime() >= entry->animationEnd()) return Mat4(1.f);
    const SkeletonMotion m = sk->Motion(entry->animation());
    if (m.swing == 0.f && m.bounce == 0.f) return Mat4(1.f);
    // Time past the end wraps into 0..1: at 2.5 in an animation of length 2 the phase is 0.25,
    // where the wave peaks at 1.
    const double phase =
        std::fmod(entry->trackTime(), static_cast<double>(entry->animationEnd())) / entry->animationEnd();
    const float wave = static_cast<float>(std::sin(phase * 2.0 * glm::pi<double>()));
    // The absolute value lifts the figure twice per cycle, while the signed wave swings it once to
    // each side. Points are rotated about the local origin first, then lifted.
    Mat4 pose = glm::translate(Mat4(1.f), Vec3(0.f, m.bounce * std::abs(wave), 0.f));
    return glm::rotate(pose, glm::radians(m.swing * wave), Vec3(0.f, 0.f, 1.f));
}

void SkeletonGraphic::PopulateMesh(UiMesh& mesh) const { mesh.Clear(); }

void SkeletonGraphic::ReadFields(const FieldReader& f) {
    Graphic::ReadFields(f);
    attachmentPicture_ = f.Get<std::string>("attachmentPicture", attachmentPicture_);
}

void SkeletonGraphic::DumpFields(Json& out) const {
    Graphic::DumpFields(out);
    out["attachmentPicture"] = attachmentPicture_;
}

}  // namespace engine::ui
