#pragma once
#include <array>
#include <string>

#include "game/level/movable/MovableType.h"
#include "tools/levelgen/model/MoverShape.h"

namespace levelgen {

// The shape of every goose kind, read from the kinds' templates so the model follows the shipped data.
class ShapeBook {
  public:
    // Plain colliders of 0.9 x 0.9 for every kind.
    ShapeBook();
    // Reads "<modelDir>/<template>.json" of each kind (the template names of the game's kind table). A
    // missing or unreadable template keeps the plain shape and adds a line to *warnings.
    static ShapeBook FromTemplates(const std::string& modelDir, std::string* warnings = nullptr);
    // The shipped templates below the content folder.
    static const ShapeBook& Shipped();

    const MoverShape& Of(game::MovableType kind) const;
    void Set(game::MovableType kind, const MoverShape& shape);

  private:
    std::array<MoverShape, 10> shapes_{};
};

}  // namespace levelgen
