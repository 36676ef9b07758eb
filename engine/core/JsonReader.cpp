/*
 * Parses untrusted text into Json in two passes. Parse first has DepthError scan the raw bytes for
 * nesting, and hands the text to the parser only when that scan returns an empty reason. Either
 * failure comes back as nullopt, with the reason stored if the caller passed an error string.
 */
#include "engine/core/JsonReader.h"

#include <exception>

namespace engine {
namespace {

std::string Cut(std::string text) {
    constexpr size_t kMax = 200;
    if (text.size() > kMax) text = text.substr(0, kMax) + "...";
    return text;
}

}  // namespace

// Counts open brackets outside strings without matching their kinds. With maxDepth 2, "[[[" fails
// at the third bracket, reported as byte 2.
std::string JsonReader::DepthError(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
            case '"':
                inString = true;
                break;
            case '[':
            case '{':
                if (++depth > maxDepth)
                    return "nesting deeper than " + std::to_string(maxDepth) + " levels at byte " +
                           std::to_string(i);
                break;
            case ']':
            case '}':
                // Stray closers stop at zero; a negative depth would let later openers go
                // uncounted.
                if (depth > 0) --depth;
                break;
            default:
                break;
        }
    }
    return {};
}

std::optional<Json> JsonReader::Parse(std::string_view text, std::string* error, int maxDepth) {
    if (std::string deep = DepthError(text, maxDepth); !deep.empty()) {
        if (error) *error = std::move(deep);
        return std::nullopt;
    }
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const std::exception& e) {
        // The parser quotes the bad token whole; a huge one would flood the log.
        if (error) *error = Cut(e.what());
        return std::nullopt;
    }
}

}  // namespace engine
