#pragma once
#include "engine/core/GameObject.h"

namespace engine::ui {

// Hands a recycling list its cell objects and takes them back (keeping spares for reuse).
class RecycleCellSource {
public:
    virtual ~RecycleCellSource() = default;
    // A cell object for the cell at index (a spare one, shown, or a new copy).
    virtual GameObject* GetObject(int index) = 0;
    // A cell that scrolled out of view or was cleared.
    virtual void ReturnObject(GameObject* cell) = 0;
};

}  // namespace engine::ui
