#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/host/JavaCall.h"

namespace engine {

// Static calls into named Java classes. On the desktop there is no Java: the host (or a test) registers a
// handler per class and method. Calls may come from any thread; the handler runs on the caller's thread.
class JavaBridge {
public:
    using Handler = std::function<void(const JavaCall&)>;

    // The newest handler for a class and method answers; removing it brings back the one before.
    static int Register(const std::string& className, const std::string& method, Handler handler);
    static void Unregister(int token);
    static bool HasClass(const std::string& className);
    static bool HasMethod(const std::string& className, const std::string& method);

    // False, with an error line, when the class or the method is missing or the handler failed.
    static bool CallStatic(const std::string& className, const std::string& method,
                           std::vector<std::string> args = {},
                           std::vector<std::shared_ptr<JavaProxy>> proxies = {});
};

}  // namespace engine
