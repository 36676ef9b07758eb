/*
 * Reads the calls bound to a widget event into a list and runs them through one dispatcher shared
 * by all instances, which has to be set before Invoke can deliver anything.
 */
#include "engine/ui/widgets/PersistentCalls.h"

#include "engine/core/Log.h"

namespace engine::ui {
namespace {
PersistentCalls::Dispatcher& D() {
    static PersistentCalls::Dispatcher d;
    return d;
}
}  // namespace

void PersistentCalls::SetDispatcher(Dispatcher d) { D() = std::move(d); }

void PersistentCalls::Read(const FieldReader& f, const std::string& key) {
    if (!f.Has(key) || !f.json().at(key).is_array()) return;
    for (auto& entry : f.json().at(key)) {
        if (!entry.is_object()) continue;
        std::string method = entry.value("method", std::string());
        if (method.empty()) continue;
        GameObject* target = entry.contains("target") && entry.at("target").is_string()
                                 ? f.Resolve(entry.at("target").get<std::string>())
                                 : nullptr;
        // Appends to what is there, and keeps an entry without a target so that Invoke can name
        // its method in the log.
        calls_.push_back({target, method});
    }
}

void PersistentCalls::Invoke() const {
    for (auto& call : calls_) {
        GameObject* target = call.target.get();
        if (!target) {
            Log::Warning("no target for the bound call " + call.method);
            continue;
        }
        // The empty check comes first because calling an empty std::function throws.
        if (!D() || !D()(target, call.method)) Log::Warning("no receiver for " + call.method + " on " + target->path());
    }
}

}  // namespace engine::ui
