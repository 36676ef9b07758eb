/*
 * Keeps the store in a function-local static, built on first use, so it is ready even during
 * static initialization.
 */
#include "engine/storage/Preferences.h"

#include "engine/storage/MemoryPreferences.h"

namespace engine {
namespace {
std::shared_ptr<Preferences>& Current() {
    static std::shared_ptr<Preferences> prefs = std::make_shared<MemoryPreferences>();
    return prefs;
}
}  // namespace

Preferences& Preferences::Get() { return *Current(); }
void Preferences::Set(std::shared_ptr<Preferences> prefs) {
    // Null installs a fresh, empty memory store, so Get can dereference without a check.
    Current() = prefs ? std::move(prefs) : std::make_shared<MemoryPreferences>();
}

}  // namespace engine
