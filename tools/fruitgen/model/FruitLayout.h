#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Json.h"

namespace fruitgen {

// The fruit board's facings, as the layout's yaw: up 0 (+y), right 90 (+x), down 180 (-y), left 270 (-x).
enum class Face : int32_t { up = 0, right = 90, down = 180, left = 270 };

struct Step {
    int dx = 0;
    int dy = 0;
};
Step StepOf(Face f);

// The layout's kinds: fruit 1, goose 2, countdown goose 3, bomb goose 4; covers: none 0, eggshell 1,
// leaf switch 2.
struct Piece {
    int index = 0;
    int objType = 2;
    Face face = Face::up;
    int color = 1;
    int time = 0;
    int addType = 0;
    int addValue = 0;

    bool IsFruit() const { return objType == 1; }
    int x() const { return index % 30; }
    int y() const { return index / 30; }
};

// One fruit board as the tables hold it, and the row that places it (scale and turn).
struct FruitLayout {
    static constexpr int kSide = 30;
    std::vector<Piece> pieces;
    float lvProp = 1.f;
    bool rotated = false;

    static bool FromJson(const engine::Json& objs, FruitLayout& out, std::string* error);
    engine::Json ToJson() const;
    // One entry in the tables' line style.
    static std::string EntryLine(const Piece& p);
    int GooseCount() const;
};

}  // namespace fruitgen
