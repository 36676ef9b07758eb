#pragma once
#include <memory>
#include <string>

namespace engine {

// Key-value store of text values (the platform's preferences).
class Preferences {
public:
    virtual ~Preferences() = default;
    virtual bool HasKey(const std::string& key) const = 0;
    // Missing keys read as "".
    virtual std::string GetString(const std::string& key) const = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    // Writes to lasting storage; false (and a log line) when it could not.
    virtual bool Save() = 0;

    // The process-wide store; an in-memory one until the host installs a file-backed one.
    static Preferences& Get();
    static void Set(std::shared_ptr<Preferences> prefs);
};

}  // namespace engine
