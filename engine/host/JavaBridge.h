#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/host/JavaCall.h"
#include "engine/host/JavaObject.h"
#include "engine/host/JavaValue.h"

namespace engine {

// Static calls into named Java classes. On the desktop there is no Java: the host (or a test) registers a
// handler per class and method. Calls may come from any thread; the handler runs on the caller's thread.
//
// Two call forms: CallStatic sends texts and proxies and only reports whether the call went through;
// Call sends boxed values, returns the method's value and throws JavaException when the call fails.
// A handler of either form answers calls of both forms.
class JavaBridge {
  public:
    using Handler = std::function<void(const JavaCall&)>;
    using ValueHandler = std::function<JavaValue(const JavaArgs&)>;

    // The newest handler for a class and method answers; removing it brings back the one before.
    static int Register(const std::string& className, const std::string& method, Handler handler);
    static int RegisterValue(const std::string& className, const std::string& method, ValueHandler handler);
    // "new className(args)"; the handler answers the new object.
    static int RegisterConstructor(const std::string& className, ValueHandler handler);
    static int RegisterStaticField(const std::string& className, const std::string& field, JavaValue value);
    static void Unregister(int token);
    static bool HasClass(const std::string& className);
    static bool HasMethod(const std::string& className, const std::string& method);

    // False, with an error line, when the class or the method is missing or the handler failed.
    static bool CallStatic(const std::string& className, const std::string& method,
                           std::vector<std::string> args = {},
                           std::vector<std::shared_ptr<JavaProxy>> proxies = {});

    static JavaValue Call(const std::string& className, const std::string& method, const JavaArgs& args = {});
    static std::shared_ptr<JavaObject> New(const std::string& className, const JavaArgs& args = {});
    static JavaValue GetStatic(const std::string& className, const std::string& field);
};

}  // namespace engine
