#pragma once
#include <string>
#include <vector>

#include "engine/host/JavaValue.h"

namespace engine {

// A Java listener interface implemented on our side (ad and purchase listeners). The Java side calls
// Invoke by method name on its own threads, never on the main thread; implementations hand the work over
// (HostMessages, or a queue of their own) instead of touching the world from there.
class JavaProxy {
  public:
    explicit JavaProxy(std::string interfaceName) : interfaceName_(std::move(interfaceName)) {}
    virtual ~JavaProxy() = default;
    JavaProxy(const JavaProxy&) = delete;
    JavaProxy& operator=(const JavaProxy&) = delete;

    // The Java interface's full name, e.g. "com.example.AdListener".
    const std::string& interfaceName() const { return interfaceName_; }
    virtual void Invoke(const std::string& method, const std::vector<std::string>& args) = 0;
    // A call with boxed arguments (objects among them). By default each argument goes on as its text.
    virtual void InvokeValues(const std::string& method, const JavaArgs& args) {
        std::vector<std::string> texts;
        texts.reserve(args.size());
        for (const auto& a : args) texts.push_back(a.ToText());
        Invoke(method, texts);
    }

  private:
    std::string interfaceName_;
};

}  // namespace engine
