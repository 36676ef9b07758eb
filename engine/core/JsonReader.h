#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Json.h"

namespace engine {

// Reads JSON that comes from outside the program (files a player or a tool can edit, replies of
// servers). Nesting is limited, so that a hostile file cannot exhaust the stack of the code that later
// walks, copies or writes the value; no table or record of the game comes near the limit.
class JsonReader {
  public:
    static constexpr int kMaxDepth = 64;

    // One complete JSON value, or nullopt and the reason (the parser's own text, or the nesting).
    static std::optional<Json> Parse(std::string_view text, std::string* error = nullptr,
                                     int maxDepth = kMaxDepth);
    // Empty when no array or object of the text opens deeper than maxDepth, else the reason. Text
    // inside strings does not count; text that is not JSON is left to the parser.
    static std::string DepthError(std::string_view text, int maxDepth = kMaxDepth);
};

}  // namespace engine
