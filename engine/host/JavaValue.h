#pragma once
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class JavaObject;
class JavaProxy;

// A boxed value passed to or returned from Java: null, a boolean, a whole number, a real, a text, a handle
// to a Java object, or one of our listener proxies handed to Java.
class JavaValue {
  public:
    using Object = std::shared_ptr<JavaObject>;
    using Proxy = std::shared_ptr<JavaProxy>;

    JavaValue() = default;
    JavaValue(std::nullptr_t) {}
    JavaValue(bool b) : v_(b) {}
    JavaValue(int i) : v_(static_cast<int64_t>(i)) {}
    JavaValue(int64_t i) : v_(i) {}
    JavaValue(double d) : v_(d) {}
    JavaValue(const char* s) : v_(std::string(s)) {}
    JavaValue(std::string s) : v_(std::move(s)) {}
    JavaValue(Object o) : v_(std::move(o)) {}
    JavaValue(Proxy p) : v_(std::move(p)) {}
    template <class T, std::enable_if_t<std::is_base_of_v<JavaObject, T>, int> = 0>
    JavaValue(std::shared_ptr<T> o) : v_(Object(std::move(o))) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(v_); }
    bool isBool() const { return std::holds_alternative<bool>(v_); }
    bool isInt() const { return std::holds_alternative<int64_t>(v_); }
    bool isDouble() const { return std::holds_alternative<double>(v_); }
    bool isString() const { return std::holds_alternative<std::string>(v_); }
    bool isObject() const { return std::holds_alternative<Object>(v_); }
    bool isProxy() const { return std::holds_alternative<Proxy>(v_); }

    // Typed reads throw JavaException when the value holds another kind (a Java cast failure).
    bool AsBool() const;
    int64_t AsInt() const;
    double AsDouble() const;  // whole numbers widen
    const std::string& AsString() const;
    Object AsObject() const;  // null gives an empty handle
    Proxy AsProxy() const;
    // A readable text of any kind (what a text-only listener sees).
    std::string ToText() const;

  private:
    std::variant<std::monostate, bool, int64_t, double, std::string, Object, Proxy> v_;
};

using JavaArgs = std::vector<JavaValue>;

// A failure raised by a Java call (missing class or method, wrong argument, the method's own exception).
class JavaException : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
