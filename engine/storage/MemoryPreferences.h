/*
 * Serves the store straight from a map, without a lock, so threads that share it must do their own
 * locking; unlike the file store it takes bytes that are not UTF-8.
 */
#pragma once
#include <map>

#include "engine/storage/Preferences.h"

namespace engine {

// Preferences kept in memory only (tests, and before the host installs a file).
class MemoryPreferences : public Preferences {
public:
    bool HasKey(const std::string& key) const override { return values_.count(key) > 0; }
    std::string GetString(const std::string& key) const override {
        auto it = values_.find(key);
        return it == values_.end() ? "" : it->second;
    }
    void SetString(const std::string& key, const std::string& value) override { values_[key] = value; }
    void DeleteKey(const std::string& key) override { values_.erase(key); }
    bool Save() override {
        // Nothing is written, but the call is counted, so saveCount tells how often a save was
        // asked for.
        ++saves_;
        return true;
    }
    int saveCount() const { return saves_; }

private:
    std::map<std::string, std::string> values_;
    int saves_ = 0;
};

}  // namespace engine
