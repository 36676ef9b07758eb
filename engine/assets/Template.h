#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/AssetKind.h"
#include "engine/assets/TemplateNode.h"

namespace engine {

// An object tree as data (see TemplateNode for the JSON form). Instantiate makes live copies of it.
class Template {
public:
    static constexpr AssetKind kKind = AssetKind::Template;

    Template() = default;
    Template(std::string address, TemplateNode root) : address_(std::move(address)), root_(std::move(root)) {}

    const std::string& address() const { return address_; }
    const std::string& name() const { return root_.name; }
    const TemplateNode& root() const { return root_; }
    TemplateNode& root() { return root_; }
    size_t objectCount() const { return root_.Count(); }

    // A root without "name" takes the address's last segment.
    static std::shared_ptr<Template> FromJson(const Json& j, const std::string& address, std::string& error);
    static std::shared_ptr<Template> FromText(const std::string& text, const std::string& address, std::string& error);
    static std::shared_ptr<Template> Decode(const std::string& address, const std::filesystem::path& file,
                                            std::string& error);

private:
    std::string address_;
    TemplateNode root_;
};

}  // namespace engine
