#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetKind.h"
#include "engine/assets/TemplateNode.h"

namespace engine {

// A scene file: a template whose root stands for the scene itself; the root's "children" become the
// scene's root objects, keeping their names (no "(Clone)"). The root's own components and placement are
// not used. Object references in fields are paths from the scene: "Canvas/ui" is the root "Canvas"'s
// child "ui".
class SceneAsset {
public:
    static constexpr AssetKind kKind = AssetKind::Scene;

    SceneAsset() = default;
    SceneAsset(std::string address, std::string name, std::vector<TemplateNode> roots)
        : address_(std::move(address)), name_(std::move(name)), roots_(std::move(roots)) {}

    const std::string& address() const { return address_; }
    const std::string& name() const { return name_; }
    const std::vector<TemplateNode>& roots() const { return roots_; }

    static std::shared_ptr<SceneAsset> FromJson(const Json& j, const std::string& address, std::string& error);
    static std::shared_ptr<SceneAsset> Decode(const std::string& address, const std::filesystem::path& file,
                                              std::string& error);

private:
    std::string address_;
    std::string name_;
    std::vector<TemplateNode> roots_;
};

}  // namespace engine
