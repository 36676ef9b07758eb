/*
 * Builds components from a type name and finds the name of an existing one, through two tables
 * that Add fills together. A type that was never added still gets a name, taken from its C++ type.
 */
#include "engine/core/ComponentRegistry.h"

#include <cxxabi.h>

#include <map>
#include <unordered_map>

#include "engine/core/Component.h"

namespace engine {
namespace {
struct Registry {
    std::map<std::string, ComponentRegistry::Maker> makers;
    std::unordered_map<std::type_index, std::string> names;
};
// The static is built on the first call, so registrations made during static initialisation can
// use it whatever order the source files initialise in.
Registry& Reg() {
    static Registry r;
    return r;
}
}  // namespace

void ComponentRegistry::Add(const std::string& name, std::type_index type, Maker maker) {
    Reg().makers[name] = std::move(maker);
    // Unlike the maker above, which a repeated name replaces, emplace keeps the first name given
    // to a type.
    Reg().names.emplace(type, name);
}

std::shared_ptr<Component> ComponentRegistry::Make(const std::string& name) {
    auto it = Reg().makers.find(name);
    return it == Reg().makers.end() ? nullptr : it->second();
}

bool ComponentRegistry::Has(const std::string& name) { return Reg().makers.count(name) > 0; }

std::string ComponentRegistry::NameOf(const Component& c) {
    auto it = Reg().names.find(std::type_index(typeid(c)));
    if (it != Reg().names.end()) return it->second;
    int status = 0;
    char* demangled = abi::__cxa_demangle(typeid(c).name(), nullptr, nullptr, &status);
    std::string out = status == 0 && demangled ? demangled : typeid(c).name();
    std::free(demangled);
    // Drops the namespaces: engine::TouchCamera becomes TouchCamera.
    auto pos = out.rfind("::");
    return pos == std::string::npos ? out : out.substr(pos + 2);
}

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> out;
    for (auto& [n, m] : Reg().makers) out.push_back(n);
    return out;
}

}  // namespace engine
