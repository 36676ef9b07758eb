#pragma once
#include <string>

namespace tavik {

// The bridge's environment: where the SDK may keep files (empty on Android).
struct ENV {
    std::string USER_DATA_PATH;
};

}  // namespace tavik
