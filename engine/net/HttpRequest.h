#pragma once
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace engine {

enum class HttpMethod { Get, Post };

// One HTTP request. Headers are sent in the order given.
struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;  // POST only; bytes as given (UTF-8 text for the game's calls)
    // Whole-transfer limit; 0 or less waits without limit.
    double timeoutSeconds = 10.0;
    // Off: a redirect answer is the response itself (its status and Location header), never followed.
    bool followRedirects = true;
    // A body longer than this fails the request ("reply body too large"); 0 takes any size.
    size_t maxBodyBytes = 0;
};

const char* ToString(HttpMethod method);

}  // namespace engine
