/*
 * Puts a released check in front of each call and field access on a Java handle, then passes it to
 * virtual hooks that the concrete object supplies. The scripted kind answers those hooks from a
 * method map and a field map under one mutex, so it can be set up while other threads use it.
 */
#include "engine/host/JavaObject.h"

namespace engine {

JavaValue JavaObject::Call(const std::string& method, const JavaArgs& args) {
    // The flag is read once on entry; a Release that comes after this check does not stop the
    // call.
    if (released_) throw JavaException("call on a released java object: " + className_ + "." + method);
    return Invoke(method, args);
}

JavaValue JavaObject::Get(const std::string& field) {
    if (released_) throw JavaException("field of a released java object: " + className_ + "." + field);
    return Field(field);
}

void JavaObject::Set(const std::string& field, JavaValue value) {
    if (released_) throw JavaException("field of a released java object: " + className_ + "." + field);
    PutField(field, std::move(value));
}

void JavaObject::PutField(const std::string& field, JavaValue) {
    throw JavaException("java field cannot be set: " + className_ + "." + field);
}

ScriptedJavaObject& ScriptedJavaObject::On(const std::string& method, Method fn) {
    std::lock_guard lock(mutex_);
    methods_[method] = std::move(fn);
    return *this;
}

ScriptedJavaObject& ScriptedJavaObject::Returns(const std::string& method, JavaValue value) {
    // The answer is captured by value, so it outlives the caller's variable.
    return On(method, [value](const JavaArgs&) { return value; });
}

ScriptedJavaObject& ScriptedJavaObject::SetField(const std::string& field, JavaValue value) {
    std::lock_guard lock(mutex_);
    fields_[field] = std::move(value);
    return *this;
}

JavaValue ScriptedJavaObject::Invoke(const std::string& method, const JavaArgs& args) {
    // The handler is copied out and run after the lock is dropped. It may call On or SetField on
    // this same object, which would deadlock on the non-recursive mutex.
    Method fn;
    {
        std::lock_guard lock(mutex_);
        auto it = methods_.find(method);
        if (it == methods_.end()) throw JavaException("java method not found: " + className() + "." + method);
        fn = it->second;
    }
    return fn(args);
}

JavaValue ScriptedJavaObject::Field(const std::string& field) {
    std::lock_guard lock(mutex_);
    auto it = fields_.find(field);
    if (it == fields_.end()) throw JavaException("java field not found: " + className() + "." + field);
    return it->second;
}

}  // namespace engine
