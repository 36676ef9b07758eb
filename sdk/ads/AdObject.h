#pragma once
#include <string>
#include <vector>

#include "engine/core/Json.h"

namespace tavik {

// The platform's ad object as a unit sees it: calls by method name with plain arguments.
class AdObject {
  public:
    virtual ~AdObject() = default;
    virtual engine::Json Call(const std::string& method, const std::vector<engine::Json>& args = {}) = 0;
};

}  // namespace tavik
