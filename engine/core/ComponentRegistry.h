#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {

class Component;

// Type name to maker, so templates can name their components.
class ComponentRegistry {
public:
    using Maker = std::function<std::shared_ptr<Component>()>;

    template <class T>
    static void Register(const std::string& name) {
        Add(name, std::type_index(typeid(T)), [] { return std::make_shared<T>(); });
    }
    static void Add(const std::string& name, std::type_index type, Maker maker);
    static std::shared_ptr<Component> Make(const std::string& name);
    static bool Has(const std::string& name);
    // Registered name of a component's dynamic type, or its demangled C++ name.
    static std::string NameOf(const Component& c);
    static std::vector<std::string> Names();
};

// Registers T under name at static-initialisation time: VANDRA_REGISTER_COMPONENT(MyComp, "MyComp").
#define VANDRA_REGISTER_COMPONENT(Type, Name)                                     \
    namespace {                                                                  \
    const bool vandra_registered_##Type = [] {                                   \
        ::engine::ComponentRegistry::Register<Type>(Name);                       \
        return true;                                                             \
    }();                                                                         \
    }

}  // namespace engine
