/*
 * Keeps one locked list of registered Java methods, constructors and static fields, and answers
 * calls by searching it from the newest entry back. A method lookup copies the entry and releases
 * the lock before the handler runs, so handlers may call the bridge again. CallStatic turns
 * failures into log lines and false, while Call and New throw JavaException. Each registration
 * gives a token, and Unregister removes the entry by it.
 */
#include "engine/host/JavaBridge.h"

#include <algorithm>
#include <exception>
#include <mutex>
#include <optional>

#include "engine/core/Log.h"
#include "engine/host/JavaProxy.h"

namespace engine {
namespace {

constexpr const char* kConstructor = "<init>";

// Method and constructor entries set one of the two handlers and leave field empty; static fields
// set neither handler and leave method empty.
struct Entry {
    int token;
    std::string className;
    std::string method;  // a method, kConstructor, or empty for a static field
    std::string field;
    JavaBridge::Handler handler;
    JavaBridge::ValueHandler valueHandler;
    JavaValue fieldValue;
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

int Add(Entry e) {
    std::lock_guard lock(S().mutex);
    const int token = S().next++;
    e.token = token;
    S().entries.push_back(std::move(e));
    return token;
}

// The newest entry of the class with that method; nullopt with classFound telling which part is missing.
std::optional<Entry> Find(const std::string& className, const std::string& method, bool& classFound) {
    std::lock_guard lock(S().mutex);
    classFound = false;
    for (auto it = S().entries.rbegin(); it != S().entries.rend(); ++it) {
        if (it->className != className) continue;
        // An entry of the class counts even if it is a static field, so the caller can report a
        // missing method rather than a missing class.
        classFound = true;
        // Static field entries have an empty method; the first test keeps a call with an empty
        // name from matching one.
        if (!it->method.empty() && it->method == method) return *it;
    }
    return std::nullopt;
}

Entry FindOrThrow(const std::string& className, const std::string& method) {
    bool classFound = false;
    auto e = Find(className, method, classFound);
    if (!classFound) throw JavaException("java class not found: " + className + " (calling " + method + ")");
    if (!e) throw JavaException("java method not found: " + className + "." + method);
    return *e;
}

JavaValue RunEntry(const Entry& e, const std::string& className, const std::string& method,
                   const JavaArgs& args) {
    if (e.valueHandler) return e.valueHandler(args);
    // A text handler gets its arguments split by kind: ("a", proxy, "b") becomes the texts "a" and
    // "b" plus one proxy, so the proxy's place among them is lost. Such a handler gives no value,
    // and the call returns an empty one.
    JavaCall call{className, method, {}, {}};
    for (const auto& a : args) {
        if (a.isProxy())
            call.proxies.push_back(a.AsProxy());
        else
            call.args.push_back(a.ToText());
    }
    e.handler(call);
    return {};
}

}  // namespace

int JavaBridge::Register(const std::string& className, const std::string& method, Handler handler) {
    Entry e;
    e.className = className;
    e.method = method;
    e.handler = std::move(handler);
    return Add(std::move(e));
}

int JavaBridge::RegisterValue(const std::string& className, const std::string& method, ValueHandler handler) {
    Entry e;
    e.className = className;
    e.method = method;
    e.valueHandler = std::move(handler);
    return Add(std::move(e));
}

// Constructors are ordinary entries under the method name "<init>", so newest-first lookup and
// Unregister apply to them too.
int JavaBridge::RegisterConstructor(const std::string& className, ValueHandler handler) {
    return RegisterValue(className, kConstructor, std::move(handler));
}

int JavaBridge::RegisterStaticField(const std::string& className, const std::string& field, JavaValue value) {
    Entry e;
    e.className = className;
    e.field = field;
    e.fieldValue = std::move(value);
    return Add(std::move(e));
}

void JavaBridge::Unregister(int token) {
    std::lock_guard lock(S().mutex);
    auto& e = S().entries;
    // An unknown or already removed token matches nothing and is ignored.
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
    bool classFound = false;
    auto e = Find(className, method, classFound);
    if (!classFound) {
        Log::Error("java class not found: " + className + " (calling " + method + ")");
        return false;
    }
    if (!e) {
        Log::Error("java method not found: " + className + "." + method);
        return false;
    }
    try {
        if (e->handler) {
            JavaCall call{className, method, std::move(args), std::move(proxies)};
            e->handler(call);
        } else {
            // Texts come first and proxies after them: two texts and one proxy put the proxy at
            // position 2, where a handler such as login looks for its listener. The handler's
            // return value is dropped.
            JavaArgs values(args.begin(), args.end());
            for (auto& p : proxies) values.emplace_back(p);
            e->valueHandler(values);
        }
    } catch (const std::exception& ex) {
        Log::Error("java call " + className + "." + method + " failed: " + ex.what());
        return false;
    }
    return true;
}

JavaValue JavaBridge::Call(const std::string& className, const std::string& method, const JavaArgs& args) {
    Entry e = FindOrThrow(className, method);
    try {
        return RunEntry(e, className, method, args);
    } catch (const JavaException&) {
        // Passed on unchanged, so a failure in a nested bridge call keeps its own message instead
        // of being wrapped again.
        throw;
    } catch (const std::exception& ex) {
        throw JavaException("java call " + className + "." + method + " failed: " + ex.what());
    }
}

std::shared_ptr<JavaObject> JavaBridge::New(const std::string& className, const JavaArgs& args) {
    auto obj = Call(className, kConstructor, args).AsObject();
    // A constructor handler that answers a null object counts as failed, so callers of New do not
    // receive null.
    if (!obj) throw JavaException("java constructor of " + className + " made no object");
    return obj;
}

JavaValue JavaBridge::GetStatic(const std::string& className, const std::string& field) {
    // No handler runs here, so the lock can stay held through the search and the copy of the
    // value.
    std::lock_guard lock(S().mutex);
    for (auto it = S().entries.rbegin(); it != S().entries.rend(); ++it)
        if (it->className == className && it->method.empty() && it->field == field) return it->fieldValue;
    throw JavaException("java static field not found: " + className + "." + field);
}

}  // namespace engine
