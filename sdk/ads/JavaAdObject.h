#pragma once
#include <memory>

#include "engine/host/JavaObject.h"
#include "sdk/ads/AdObject.h"

namespace tavik {

// A unit's ad as a handle to the Java ad object.
class JavaAdObject : public AdObject {
  public:
    explicit JavaAdObject(std::shared_ptr<engine::JavaObject> ad) : ad_(std::move(ad)) {}
    engine::Json Call(const std::string& method, const std::vector<engine::Json>& args = {}) override;

  private:
    std::shared_ptr<engine::JavaObject> ad_;
};

}  // namespace tavik
