#pragma once
#include <string>

#include "sdk/analytics/IReport.h"

namespace tavik {

// The platform bridge's analytics half: the sink operations (of which analytics never hands the bridge
// the online, load-start and exit events) and the bridge-only custom event.
class AnalyticsBridge : public IReport {
  public:
    virtual void TrackEvent(const std::string&, const PropertyMap&) {}
};

}  // namespace tavik
