#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/ui/graphics/Graphic.h"

namespace engine::ui {

// A picture by address (or a plain colour block without one), whole or filled part-way.
class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // Pixel size of the picture at an address, when known (the asset layer answers).
    using PictureSizeProvider = std::function<std::optional<Vec2>(const std::string& address)>;

    static void SetPictureSizeProvider(PictureSizeProvider provider);

    const std::string& sprite() const { return sprite_; }
    void setSprite(const std::string& address);
    bool hasSprite() const { return !sprite_.empty(); }
    bool preserveAspect() const { return preserveAspect_; }
    void setPreserveAspect(bool on) { preserveAspect_ = on; }

    Type type() const { return type_; }
    void setType(Type t);
    FillMethod fillMethod() const { return fillMethod_; }
    void setFillMethod(FillMethod m);
    // 0..1; anything else (NaN included) is brought into range.
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float v);
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial90: the corner 0 lower-left, 1 upper-left,
    // 2 upper-right, 3 lower-right. Radial180: the edge 0 bottom, 1 left, 2 top, 3 right. Radial360: the start
    // 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin() const { return fillOrigin_; }
    void setFillOrigin(int o);
    bool fillClockwise() const { return fillClockwise_; }
    void setFillClockwise(bool on);

    // Grey drawing through the material's "_GrayScale" property; the image gets its own material copy.
    bool gray() const;
    void setGray(bool on);

    // Sizes the rect to the picture's pixel size; false when the size is unknown.
    bool SetNativeSize();

    void PopulateMesh(UiMesh& mesh) const override;
    void ReadFields(const FieldReader& f) override;
    void DumpFields(Json& out) const override;

private:
    std::string sprite_;
    bool preserveAspect_ = false;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1.f;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    bool ownMaterial_ = false;
};

const char* ToString(Image::FillMethod m);

}  // namespace engine::ui
