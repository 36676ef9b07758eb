#pragma once
#include <string>

namespace pictures {

// How a picture is drawn.
enum class Art {
    Skin,
    Trail,
    Clothes,
    Empty,
    Suit,
    Gift,
    Award,
    Plate,
    Mechanism,
    Tier,
    Medal,
    Head,
    Share,
    ComboDigit,
    KindFigure
};

// One picture to write: its file below the pictures folder ("animal/2001.png"), its look, the id it was
// made for, the text it shows and a number that picks the colour within its look (clothes part, award
// type, tier or medal place).
struct PictureJob {
    std::string file;
    Art art = Art::Award;
    int id = 0;
    std::string label;
    int variant = 0;
};

}  // namespace pictures
