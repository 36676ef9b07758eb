#pragma once
#include <string>
#include <vector>

#include "tools/gen_pictures/draw/Colour.h"

namespace pictures {

// Colours chosen from what a name says ("小黄鸭" is yellow), else from the id, and the badge colours of
// each look, varied by id so that neighbours differ.
class Tints {
  public:
    static Colour Skin(const std::string& name, int id);
    // One colour per dot of a trail; a rainbow gets several.
    static std::vector<Colour> Trail(const std::string& name, int id, int dots);
    static Colour Varied(const Colour& base, int id);

    static Colour SkinBadge(int id);
    static Colour TrailBadge(int id);
    static Colour ClothesBadge(int part, int id);
    static Colour AwardBadge(int type, int id);
    static Colour MechanismBadge(int kind);
    static Colour TierBadge(int tier);
    static Colour Medal(int place);
    static Colour HeadBackground(int id);

    static Colour Border();
    static Colour Ink();
    static Colour Cream();
};

}  // namespace pictures
