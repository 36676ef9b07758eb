#pragma once
#include <cstdint>
#include <map>
#include <string>

namespace tavik {

// The reply of one HTTP request.
struct HttpRes {
    int64_t statusCode = 0;
    std::string data;
    std::map<std::string, std::string> header;
};

}  // namespace tavik
