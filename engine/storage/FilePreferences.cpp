/*
 * Reads the whole file into a map once, at construction; after that, lookups and edits touch only
 * the map, and changes reach the disk only through Save. A load that fails ends in SetAside, which
 * either moves the file away or blocks later saves. Save holds saveMutex_ from start to end but
 * mutex_ only while the map becomes text, so readers and writers don't wait for the disk.
 * saveMutex_ is taken before mutex_; keep that order, or two threads could deadlock.
 */
#include "engine/storage/FilePreferences.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/JsonText.h"

namespace engine {
namespace {

std::string ErrnoText() { return std::strerror(errno); }

// Writes all of data to a new file and forces it to disk.
bool WriteDurably(const std::filesystem::path& file, const std::string& data, std::string& why) {
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        why = "cannot create " + file.string() + ": " + ErrnoText();
        return false;
    }
    const char* p = data.data();
    size_t left = data.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        // A signal arrived before a byte was written; p and left are unchanged, so the same write
        // is tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            why = "cannot write " + file.string() + ": " + ErrnoText();
            ::close(fd);
            return false;
        }
        // write may take less than it was given: with 10 bytes left and n = 4, the next round
        // starts 4 bytes further on with 6 left.
        p += n;
        left -= static_cast<size_t>(n);
    }
    // This must come before the caller's rename. Otherwise the new name could reach the disk ahead
    // of the data, and a crash would leave an empty or short file under the real name.
    if (::fsync(fd) != 0) {
        why = "cannot flush " + file.string() + ": " + ErrnoText();
        ::close(fd);
        return false;
    }
    // Some file systems report a failed write only here, so the result counts as part of the
    // write.
    if (::close(fd) != 0) {
        why = "cannot close " + file.string() + ": " + ErrnoText();
        return false;
    }
    return true;
}

// Makes the rename itself durable; a failure here loses nothing already renamed.
void SyncDirectory(const std::filesystem::path& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

// dir_ is declared before path_ and so is already set when path_ is built from it; directory has
// been moved from by then.
FilePreferences::FilePreferences(std::filesystem::path directory, std::string fileName)
    : dir_(std::move(directory)), path_(dir_ / fileName) {
    Load();
}

std::filesystem::path FilePreferences::TempPath() const {
    // The same directory keeps the later rename within one file system, where it can replace the
    // target in one step. += adds to the name without a separator: prefs.json becomes
    // prefs.json.tmp.
    auto p = path_;
    p += ".tmp";
    return p;
}

void FilePreferences::Load() {
    std::error_code ec;
    // A temporary file left by a save that never reached its rename; the main file is the one to trust.
    if (std::filesystem::exists(TempPath(), ec)) {
        std::filesystem::remove(TempPath(), ec);
        Log::Warning("removed unfinished preferences file " + TempPath().string());
    }
    // exists answers false both for a missing file and for a failed check; only the latter sets
    // ec. A missing file is the normal first run and leaves the store empty.
    if (!std::filesystem::exists(path_, ec)) {
        if (ec) SetAside("cannot check it: " + ec.message());
        return;
    }
    std::ifstream in(path_, std::ios::binary);
    std::stringstream buf;
    // An empty file sets the fail bit on buf, not on in, so it gets past the next check and is
    // left to the parser as empty text.
    if (in) buf << in.rdbuf();
    if (!in || in.bad()) {
        SetAside("cannot read it");
        return;
    }
    std::string why;
    auto doc = JsonText::Parse(buf.str(), &why);
    if (!doc) {
        SetAside("not JSON: " + why);
        return;
    }
    if (!doc->is_object()) {
        SetAside("not a JSON object");
        return;
    }
    // Collected apart from values_, so a bad entry halfway through leaves the store empty and not
    // half filled.
    std::map<std::string, std::string> values;
    for (const auto& [key, value] : doc->items()) {
        if (!value.is_string()) {
            SetAside("the value of \"" + key + "\" is not a text");
            return;
        }
        values[key] = value.get<std::string>();
    }
    values_ = std::move(values);
}

void FilePreferences::SetAside(const std::string& reason) {
    std::error_code ec;
    // Takes the first free number, so earlier damaged files are kept: with corrupt-1 present, this
    // one becomes corrupt-2. A rename that fails ends the search, as another number is unlikely to
    // help.
    for (int n = 1; n < 10000; ++n) {
        auto candidate = path_;
        candidate += ".corrupt-" + std::to_string(n);
        if (std::filesystem::exists(candidate, ec) || ec) continue;
        std::filesystem::rename(path_, candidate, ec);
        if (!ec) {
            setAside_ = candidate;
            Log::Error("preferences file " + path_.string() + " is damaged (" + reason + "); kept as " +
                       candidate.string() + ", starting empty");
            return;
        }
        break;
    }
    // Nothing clears this flag, so each later Save on this object returns false. ec is clear if
    // all 9999 names were taken, hence the optional cause in the message.
    saveBlocked_ = true;
    Log::Error("preferences file " + path_.string() + " is damaged (" + reason +
               ") and could not be moved aside" + (ec ? " (" + ec.message() + ")" : std::string()) +
               "; starting empty and leaving it untouched");
}

bool FilePreferences::HasKey(const std::string& key) const {
    std::lock_guard lock(mutex_);
    return values_.count(key) > 0;
}

std::string FilePreferences::GetString(const std::string& key) const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    return it == values_.end() ? std::string() : it->second;
}

void FilePreferences::SetString(const std::string& key, const std::string& value) {
    // Refused here because a single bad text in the map would make JsonText::Write fail, and with
    // it every save of the other keys.
    if (!JsonText::IsValidUtf8(key) || !JsonText::IsValidUtf8(value)) {
        Log::Error("preferences: refused a value for key \"" + (JsonText::IsValidUtf8(key) ? key : "?") +
                   "\" that is not UTF-8 text");
        return;
    }
    std::lock_guard lock(mutex_);
    values_[key] = value;
}

void FilePreferences::DeleteKey(const std::string& key) {
    std::lock_guard lock(mutex_);
    values_.erase(key);
}

size_t FilePreferences::size() const {
    std::lock_guard lock(mutex_);
    return values_.size();
}

bool FilePreferences::Save() {
    std::lock_guard saving(saveMutex_);
    std::string text;
    {
        std::lock_guard lock(mutex_);
        if (saveBlocked_) {
            Log::Error("preferences not saved: " + path_.string() + " is damaged and was kept");
            return false;
        }
        Json doc = Json::object();
        for (const auto& [key, value] : values_) doc[key] = value;
        std::string why;
        if (!JsonText::Write(doc, text, JsonText::Reals::Double, &why)) {
            Log::Error("preferences not saved: " + why);
            return false;
        }
    }
    text += '\n';
    std::error_code ec;
    std::filesystem::create_directories(dir_, ec);
    // create_directories also returns false when the directory already exists, so ec is what tells
    // a failure.
    if (ec) {
        Log::Error("preferences not saved: cannot create " + dir_.string() + ": " + ec.message());
        return false;
    }
    const auto temp = TempPath();
    std::string why;
    if (!WriteDurably(temp, text, why)) {
        std::filesystem::remove(temp, ec);
        Log::Error("preferences not saved: " + why);
        return false;
    }
    std::filesystem::rename(temp, path_, ec);
    if (ec) {
        // Copied first, because the remove below overwrites ec.
        std::string reason = ec.message();
        std::filesystem::remove(temp, ec);
        Log::Error("preferences not saved: cannot replace " + path_.string() + ": " + reason);
        return false;
    }
    // The new file is already in place, so a failed directory sync doesn't change the answer.
    SyncDirectory(dir_);
    return true;
}

}  // namespace engine
