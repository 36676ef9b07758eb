/*
 * Builds a template from a file, a text or parsed JSON, each form passing on to the next: Decode
 * reads, FromText parses, FromJson fills the node tree. A failing step returns null, so callers
 * never get a half-read tree.
 */
#include "engine/assets/Template.h"

#include "engine/assets/AssetAddress.h"
#include "engine/assets/AssetFile.h"

namespace engine {

std::shared_ptr<Template> Template::FromJson(const Json& j, const std::string& address, std::string& error) {
    auto t = std::make_shared<Template>();
    t->address_ = address;
    if (!TemplateNode::FromJson(j, t->root_, error)) return nullptr;
    // Asks the JSON, as the node's name is already the default "GameObject"; with an empty address
    // that default stays.
    if (!j.contains("name") && !address.empty()) t->root_.name = AssetAddress::NameOf(address);
    return t;
}

std::shared_ptr<Template> Template::FromText(const std::string& text, const std::string& address, std::string& error) {
    Json j;
    if (!AssetFile::ParseJson(text, j, error)) return nullptr;
    return FromJson(j, address, error);
}

std::shared_ptr<Template> Template::Decode(const std::string& address, const std::filesystem::path& file,
                                           std::string& error) {
    std::string text;
    if (!AssetFile::ReadAll(file, text, error)) return nullptr;
    return FromText(text, address, error);
}

}  // namespace engine
