/*
 * Finds a header by scanning in received order, so among duplicates the earliest wins; the value
 * is returned as a copy.
 */
#include "engine/net/HttpResponse.h"

#include <strings.h>

namespace engine {

std::optional<std::string> HttpResponse::Header(const std::string& name) const {
    for (const auto& [key, value] : headers)
        if (key.size() == name.size() && ::strcasecmp(key.c_str(), name.c_str()) == 0) return value;
    return std::nullopt;
}

}  // namespace engine
