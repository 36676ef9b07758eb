#include "engine/host/JavaBridge.h"

#include <algorithm>
#include <exception>
#include <mutex>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct Entry {
    int token;
    std::string className;
    std::string method;
    JavaBridge::Handler handler;
};

struct State {
    std::mutex mutex;
    std::vector<Entry> entries;  // newest last
    int next = 1;
};

State& S() {
    // Never destroyed: other threads may still reach it while the process exits.
    static State& s = *new State;
    return s;
}

}  // namespace

int JavaBridge::Register(const std::string& className, const std::string& method, Handler handler) {
    std::lock_guard lock(S().mutex);
    int token = S().next++;
    S().entries.push_back(Entry{token, className, method, std::move(handler)});
    return token;
}

void JavaBridge::Unregister(int token) {
    std::lock_guard lock(S().mutex);
    auto& e = S().entries;
    e.erase(std::remove_if(e.begin(), e.end(), [&](const Entry& x) { return x.token == token; }), e.end());
}

bool JavaBridge::HasClass(const std::string& className) {
    std::lock_guard lock(S().mutex);
    for (const auto& e : S().entries)
        if (e.className == className) return true;
    return false;
}

bool JavaBridge::HasMethod(const std::string& className, const std::string& method) {
    std::lock_guard lock(S().mutex);
    for (const auto& e : S().entries)
        if (e.className == className && e.method == method) return true;
    return false;
}

bool JavaBridge::CallStatic(const std::string& className, const std::string& method,
                            std::vector<std::string> args, std::vector<std::shared_ptr<JavaProxy>> proxies) {
    Handler handler;
    bool classFound = false;
    {
        std::lock_guard lock(S().mutex);
        for (auto it = S().entries.rbegin(); it != S().entries.rend(); ++it) {
            if (it->className != className) continue;
            classFound = true;
            if (it->method == method) {
                handler = it->handler;
                break;
            }
        }
    }
    if (!classFound) {
        Log::Error("java class not found: " + className + " (calling " + method + ")");
        return false;
    }
    if (!handler) {
        Log::Error("java method not found: " + className + "." + method);
        return false;
    }
    JavaCall call{className, method, std::move(args), std::move(proxies)};
    try {
        handler(call);
    } catch (const std::exception& e) {
        Log::Error("java call " + className + "." + method + " failed: " + e.what());
        return false;
    }
    return true;
}

}  // namespace engine
