/*
 * Implements the typed reads of a boxed value and its text form. Each read tests the variant for
 * its own kind and otherwise throws with the value's text in the message.
 */
#include "engine/host/JavaValue.h"

#include "engine/host/JavaObject.h"
#include "engine/host/JavaProxy.h"

namespace engine {

bool JavaValue::AsBool() const {
    if (auto* b = std::get_if<bool>(&v_)) return *b;
    throw JavaException("java value is not a boolean: " + ToText());
}

int64_t JavaValue::AsInt() const {
    if (auto* i = std::get_if<int64_t>(&v_)) return *i;
    throw JavaException("java value is not an integer: " + ToText());
}

double JavaValue::AsDouble() const {
    if (auto* d = std::get_if<double>(&v_)) return *d;
    // Widening goes one way: an integer 3 reads here as 3.0, but a real 3.0 is refused by AsInt.
    if (auto* i = std::get_if<int64_t>(&v_)) return static_cast<double>(*i);
    throw JavaException("java value is not a number: " + ToText());
}

// The reference points into this value, so it lasts only as long as the value is neither changed
// nor destroyed. Null throws here, unlike in AsObject and AsProxy.
const std::string& JavaValue::AsString() const {
    if (auto* s = std::get_if<std::string>(&v_)) return *s;
    throw JavaException("java value is not a string: " + ToText());
}

JavaValue::Object JavaValue::AsObject() const {
    if (isNull()) return nullptr;
    if (auto* o = std::get_if<Object>(&v_)) return *o;
    throw JavaException("java value is not an object: " + ToText());
}

JavaValue::Proxy JavaValue::AsProxy() const {
    if (isNull()) return nullptr;
    if (auto* p = std::get_if<Proxy>(&v_)) return *p;
    throw JavaException("java value is not a proxy: " + ToText());
}

std::string JavaValue::ToText() const {
    struct V {
        std::string operator()(std::monostate) const { return "null"; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(int64_t i) const { return std::to_string(i); }
        // std::to_string writes six decimals, so 0.5 becomes "0.500000".
        std::string operator()(double d) const { return std::to_string(d); }
        std::string operator()(const std::string& s) const { return s; }
        // A stored handle may itself be empty; it reads as null too.
        std::string operator()(const Object& o) const { return o ? "object " + o->className() : "null"; }
        std::string operator()(const Proxy& p) const { return p ? "proxy " + p->interfaceName() : "null"; }
    };
    return std::visit(V{}, v_);
}

}  // namespace engine
