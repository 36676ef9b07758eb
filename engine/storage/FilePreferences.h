#pragma once
#include <filesystem>
#include <map>
#include <mutex>
#include <string>

#include "engine/storage/Preferences.h"

namespace engine {

// Preferences kept as one JSON object of texts in a file under the data directory (DIR/prefs.json).
// Save writes a temporary file beside it, flushes it to disk and renames it over the old file, so a crash
// leaves either the old file or the new one, never a torn one. A file that cannot be read at open is
// reported, moved aside (prefs.json.corrupt-<n>) and never overwritten; the store then starts empty.
class FilePreferences : public Preferences {
public:
    static constexpr const char* kFileName = "prefs.json";

    explicit FilePreferences(std::filesystem::path directory, std::string fileName = kFileName);

    bool HasKey(const std::string& key) const override;
    std::string GetString(const std::string& key) const override;
    // Keys and values must be UTF-8 text (the file is JSON); anything else is refused with an error line
    // and the old value stays.
    void SetString(const std::string& key, const std::string& value) override;
    void DeleteKey(const std::string& key) override;
    bool Save() override;

    const std::filesystem::path& path() const { return path_; }
    // Where a damaged file found at open was moved; empty when there was none.
    const std::filesystem::path& setAsidePath() const { return setAside_; }
    size_t size() const;

private:
    void Load();
    void SetAside(const std::string& reason);
    std::filesystem::path TempPath() const;

    std::filesystem::path dir_;
    std::filesystem::path path_;
    std::filesystem::path setAside_;
    // Set when a damaged file could not be moved aside: saving would overwrite it.
    bool saveBlocked_ = false;
    mutable std::mutex mutex_;
    std::mutex saveMutex_;  // one save at a time: they share the temporary file
    std::map<std::string, std::string> values_;
};

}  // namespace engine
