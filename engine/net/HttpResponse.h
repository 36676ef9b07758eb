#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// What came back. A transport failure (no connection, time-out, refused address) leaves status 0 and sets
// error; an HTTP error status is still a response, with error empty. Judging statuses is the caller's.
struct HttpResponse {
    int64_t status = 0;
    std::string body;                                          // bytes as received
    std::vector<std::pair<std::string, std::string>> headers;  // names as the server spelled them
    std::string error;

    // The first header of that name, compared without case.
    std::optional<std::string> Header(const std::string& name) const;
};

}  // namespace engine
