#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/render/ui/UiDrawList.h"

namespace engine {

namespace ui {
struct UiNode;
struct Rect;
class SkeletonGraphic;
}  // namespace ui

// Turns the active interface (every canvas, back to front, as the interface tree lays it out) into draw
// items: pictures, coloured blocks, labels, each clipped by the masks above it. A picture-less image draws
// as a rounded block with a warm border (the look of panels and buttons); so does an image whose picture
// cannot be had.
class UiDrawListBuilder {
public:
    // Pixel size of the picture at an address; nothing when it cannot be loaded.
    using PictureSize = std::function<std::optional<Vec2>(const std::string& address)>;

    UiDrawListBuilder(float screenHeight, PictureSize pictureSize)
        : screenHeight_(screenHeight), pictureSize_(std::move(pictureSize)) {}

    UiDrawList Build() const;
    void AddNode(const ui::UiNode& node, UiDrawList& out) const;

    // Border colour for a block of this colour: darker and warmer.
    static Vec4 BorderColor(const Vec4& fill);

private:
    Vec2 ToRaster(const Mat4& world, const Vec3& local) const;
    void AddBlock(const ui::UiNode& node, const Vec4& color, UiDrawItem item, UiDrawList& out) const;
    void AddBlock(const ui::Rect& r, const Mat4& world, const Vec4& color, UiDrawItem item, UiDrawList& out) const;
    // Each shown slot of a skeleton as a picture, or a block where its picture cannot be had.
    void AddSkeleton(const ui::SkeletonGraphic& g, const Mat4& nodeWorld, const Vec4& tint, const UiDrawItem& base,
                     UiDrawList& out) const;

    float screenHeight_;
    PictureSize pictureSize_;
};

}  // namespace engine
