/*
 * Keeps one collider and motion shape for each of ten kind numbers, filled from JSON templates or
 * set by hand. FromTemplates reads a file per kind through ReadTemplate, and Shipped does so once
 * for the whole program. Lookups and changes go through the same slot function, so they agree on
 * where a kind lives.
 */
#include "tools/levelgen/model/ShapeBook.h"

#include <fstream>

#include "engine/core/Json.h"
#include "game/foundation/common/util/Constant.h"

namespace levelgen {

using game::MovableType;

ShapeBook::ShapeBook() = default;

namespace {

// Numbers outside 0 to 9 share slot 0. Of therefore stays inside the array, and Set with such a
// kind overwrites the shape of kind 0.
size_t Slot(MovableType kind) {
    const int v = static_cast<int>(kind);
    return v >= 0 && v < 10 ? static_cast<size_t>(v) : 0;
}

// Reads the collider and the goose component of one template; false when the file is not usable.
bool ReadTemplate(const std::string& path, MoverShape& shape) {
    std::ifstream in(path);
    if (!in) return false;
    // Parsing without exceptions turns a syntax error into a discarded value, which the object
    // test below rejects.
    const engine::Json root = engine::Json::parse(in, nullptr, false);
    if (!root.is_object() || !root.contains("components") || !root["components"].is_array()) return false;
    bool collider = false;
    for (const auto& c : root["components"]) {
        const std::string type = c.value("type", "");
        if (type == "BoxCollider") {
            const auto& center = c.value("center", engine::Json::array({0, 0, 0}));
            const auto& size = c.value("size", engine::Json::array({1, 1, 1}));
            if (center.size() != 3 || size.size() != 3) return false;
            // Elements 0 and 2 are x and z; the height is dropped. A size of [0.8, 1.2, 1.6]
            // becomes (0.8, 1.6).
            shape.center = {center[0].get<float>(), center[2].get<float>()};
            shape.size = {size[0].get<float>(), size[2].get<float>()};
            collider = true;
        } else if (type.rfind("Movable", 0) == 0) {
            // Numbers the component leaves out keep the defaults of MoverShape.
            shape.moveSpeed = c.value("moveSpeed", shape.moveSpeed);
            shape.raycastDistance = c.value("raycastDistance", shape.raycastDistance);
        }
    }
    // Motion numbers may already be in shape when this is false, and FromTemplates stores the
    // shape either way.
    return collider;
}

}  // namespace

ShapeBook ShapeBook::FromTemplates(const std::string& modelDir, std::string* warnings) {
    ShapeBook book;
    for (int v = 0; v < 10; ++v) {
        auto it = game::Constant::MovableNames.find(v);
        // Kinds without a template of their own (covers, clouds) keep the plain goose's shape.
        const std::string name = it != game::Constant::MovableNames.end() && !it->second.empty()
                                     ? it->second.front()
                                     : game::Constant::MovableNames.at(0).front();
        MoverShape shape;
        if (!ReadTemplate(modelDir + "/" + name + ".json", shape) && warnings)
            *warnings += "no usable template " + name + " in " + modelDir + "\n";
        book.shapes_[static_cast<size_t>(v)] = shape;
    }
    return book;
}

const ShapeBook& ShapeBook::Shipped() {
    // Built on the first call and kept until the program ends, so template files changed later are
    // not read again.
    static const ShapeBook book = FromTemplates(std::string(VANDRA_CONTENT_DIR) + "/Assets/3dModel");
    return book;
}

const MoverShape& ShapeBook::Of(MovableType kind) const { return shapes_[Slot(kind)]; }

void ShapeBook::Set(MovableType kind, const MoverShape& shape) { shapes_[Slot(kind)] = shape; }

}  // namespace levelgen
