/*
 * File access confined to one root folder. Each operation first asks Inside and turns into a
 * harmless no-op or an empty answer when the path lies elsewhere; failures to create or write are
 * logged as warnings, not thrown.
 */
#include "sdk/bridge/Fs.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "sdk/core/Logger.h"

namespace tavik {

namespace fs = std::filesystem;

// Compares whole path components after resolving "..", so with root /data/app the path /data/app/x
// passes, while /data/app2 and /data/app/../x do not. The root itself counts as inside.
bool Fs::Inside(const std::string& path) const {
    if (root_.empty() || path.empty()) return false;
    std::error_code ec;
    const auto root = fs::weakly_canonical(root_, ec);
    const auto p = fs::weakly_canonical(path, ec);
    if (ec) return false;
    auto r = root.begin();
    auto i = p.begin();
    for (; r != root.end(); ++r, ++i)
        if (i == p.end() || *i != *r) return false;
    return true;
}

bool Fs::AccessSync(const std::string& path) {
    std::error_code ec;
    return Inside(path) && fs::exists(path, ec);
}

void Fs::MkdirSync(const std::string& dirPath, bool recursive) {
    if (!Inside(dirPath)) return;
    std::error_code ec;
    if (recursive)
        fs::create_directories(dirPath, ec);
    else
        fs::create_directory(dirPath, ec);
    if (ec) Logger::Warn("mkdir " + dirPath + ": " + ec.message());
}

// A missing file reads as empty text, the same as an empty file. The encoding is ignored and the
// bytes come back unchanged.
std::string Fs::ReadFileSync(const std::string& filePath, const std::string&) {
    if (!Inside(filePath)) return {};
    std::ifstream in(filePath, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void Fs::WriteFileSync(const std::string& filePath, const std::string& data, const std::string&) {
    if (!Inside(filePath)) return;
    // The data goes to a side file that then replaces the target by rename, so a failed write
    // leaves the previous content in place.
    const std::string tmp = filePath + ".tmp";
    {
        // The inner block closes the stream before the rename.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << data;
        if (!out) {
            Logger::Warn("write " + filePath + " failed");
            return;
        }
    }
    std::error_code ec;
    fs::rename(tmp, filePath, ec);
    if (ec) Logger::Warn("write " + filePath + ": " + ec.message());
}

}  // namespace tavik
