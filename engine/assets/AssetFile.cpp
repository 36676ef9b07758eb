/*
 * Whole files are read into strings and text is parsed into Json, each returning false with a
 * message in error and leaving out untouched on failure.
 */
#include "engine/assets/AssetFile.h"

#include <fstream>
#include <sstream>

#include "engine/core/JsonReader.h"

namespace engine {

bool AssetFile::ReadAll(const std::filesystem::path& file, std::string& out, std::string& error) {
    // Binary mode keeps the bytes as stored, with no line-end translation on Windows.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot open " + file.filename().string();
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) {
        error = "cannot read " + file.filename().string();
        return false;
    }
    out = buffer.str();
    return true;
}

bool AssetFile::ParseJson(const std::string& text, Json& out, std::string& error) {
    std::string what;
    auto parsed = JsonReader::Parse(text, &what);
    if (parsed) {
        out = std::move(*parsed);
        return true;
    }
    // Keep the library's "line L, column C: reason", drop its exception tag.
    auto at = what.find("parse error at ");
    // 15 is the length of "parse error at ", so the message starts at the position; text without
    // that tag is kept whole.
    error = "malformed JSON: " + (at == std::string::npos ? what : what.substr(at + 15));
    return false;
}

}  // namespace engine
