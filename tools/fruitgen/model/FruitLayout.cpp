/*
 * Turns a board's piece list from JSON into checked pieces and back. FromJson gives up at the
 * first entry out of range, while ToJson goes through EntryLine's text, so the JSON and the
 * written file share one format. StepOf turns a facing into the move to the next cell.
 */
#include "tools/fruitgen/model/FruitLayout.h"

#include <cmath>
#include <sstream>

namespace fruitgen {

Step StepOf(Face f) {
    switch (f) {
        case Face::up:
            return {0, 1};
        case Face::down:
            return {0, -1};
        case Face::left:
            return {-1, 0};
        case Face::right:
            return {1, 0};
    }
    return {0, 0};
}

namespace {

// Matches a yaw less than one degree from a facing, so 90.4 reads as right and 45 is refused; out
// is written on a match alone.
bool FaceOf(float yaw, Face& out) {
    for (Face f : {Face::up, Face::right, Face::down, Face::left})
        if (std::fabs(yaw - static_cast<float>(f)) < 1.f) {
            out = f;
            return true;
        }
    return false;
}

}  // namespace

bool FruitLayout::FromJson(const engine::Json& objs, FruitLayout& out, std::string* error) {
    out.pieces.clear();
    if (!objs.is_array()) {
        if (error) *error = "objs is not a list";
        return false;
    }
    for (const engine::Json& o : objs) {
        Piece p;
        p.index = o.value("index", -1);
        p.objType = o.value("objType", 0);
        p.color = o.value("color", 0);
        p.time = o.value("time", 0);
        p.addType = o.value("addType", 0);
        p.addValue = o.value("addValue", 0);
        const float yaw = o.value("eulerAngles", 0.f);
        // Index 0 to 899 fits the 30 by 30 board. A refused entry leaves the earlier ones in out,
        // so use the pieces only after a true return.
        if (p.index < 0 || p.index >= kSide * kSide || p.objType < 1 || p.objType > 4 || p.color < 1 ||
            p.color > 7 || !FaceOf(yaw, p.face)) {
            if (error) *error = "bad entry " + o.dump();
            return false;
        }
        out.pieces.push_back(p);
    }
    return true;
}

std::string FruitLayout::EntryLine(const Piece& p) {
    std::ostringstream s;
    // The ".0" keeps the yaw a floating-point number when it is parsed back.
    s << "{\"index\": " << p.index << ", \"objType\": " << p.objType
      << ", \"eulerAngles\": " << static_cast<int>(p.face) << ".0, \"color\": " << p.color
      << ", \"time\": " << p.time << ", \"addType\": " << p.addType << ", \"addValue\": " << p.addValue
      << "}";
    return s.str();
}

engine::Json FruitLayout::ToJson() const {
    engine::Json objs = engine::Json::array();
    for (const Piece& p : pieces) objs.push_back(engine::Json::parse(EntryLine(p)));
    return objs;
}

int FruitLayout::GooseCount() const {
    int n = 0;
    for (const Piece& p : pieces) n += p.IsFruit() ? 0 : 1;
    return n;
}

}  // namespace fruitgen
