#pragma once
#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <string>

#include "engine/host/JavaValue.h"

namespace engine {

// A handle to an object on the Java side: instance calls with boxed arguments, public fields, release.
// A released handle refuses every call. Calls may come from any thread.
class JavaObject {
  public:
    explicit JavaObject(std::string className) : className_(std::move(className)) {}
    virtual ~JavaObject() = default;
    JavaObject(const JavaObject&) = delete;
    JavaObject& operator=(const JavaObject&) = delete;

    const std::string& className() const { return className_; }
    // Throws JavaException for a released handle, a missing method or the method's own failure.
    JavaValue Call(const std::string& method, const JavaArgs& args = {});
    JavaValue Get(const std::string& field);
    // Sets a public field; throws JavaException for a released handle or a field that cannot be set.
    void Set(const std::string& field, JavaValue value);
    void Release() { released_ = true; }
    bool released() const { return released_; }

  protected:
    virtual JavaValue Invoke(const std::string& method, const JavaArgs& args) = 0;
    virtual JavaValue Field(const std::string& field) = 0;
    virtual void PutField(const std::string& field, JavaValue value);

  private:
    std::string className_;
    std::atomic<bool> released_{false};
};

// A Java object made of handlers, one per method, and field values: what a desktop stand-in or a test
// hands out where Java would.
class ScriptedJavaObject : public JavaObject {
  public:
    using Method = std::function<JavaValue(const JavaArgs&)>;

    using JavaObject::JavaObject;
    ScriptedJavaObject& On(const std::string& method, Method fn);
    // A getter answering a fixed value.
    ScriptedJavaObject& Returns(const std::string& method, JavaValue value);
    ScriptedJavaObject& SetField(const std::string& field, JavaValue value);

  protected:
    JavaValue Invoke(const std::string& method, const JavaArgs& args) override;
    JavaValue Field(const std::string& field) override;
    void PutField(const std::string& field, JavaValue value) override { SetField(field, std::move(value)); }

  private:
    std::mutex mutex_;
    std::map<std::string, Method> methods_;
    std::map<std::string, JavaValue> fields_;
};

}  // namespace engine
