#pragma once
#include "engine/core/GameObject.h"

namespace engine::ui {

// Fills a cell of a recycling list with the content of the row at an index.
class RecycleDataSource {
public:
    virtual ~RecycleDataSource() = default;
    virtual void ProvideData(GameObject* cell, int index) = 0;
};

}  // namespace engine::ui
