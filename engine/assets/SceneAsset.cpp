/*
 * Parses a scene file as a single template node, then keeps only its name and children. Decode
 * reads and parses the file and leaves the rest to FromJson; any failing step returns null.
 */
#include "engine/assets/SceneAsset.h"

#include "engine/assets/AssetAddress.h"
#include "engine/assets/AssetFile.h"

namespace engine {

std::shared_ptr<SceneAsset> SceneAsset::FromJson(const Json& j, const std::string& address, std::string& error) {
    TemplateNode root;
    if (!TemplateNode::FromJson(j, root, error)) return nullptr;
    // Tests the key, because a root without a name already holds the default "GameObject".
    std::string name = j.contains("name") ? root.name : AssetAddress::NameOf(address);
    return std::make_shared<SceneAsset>(address, std::move(name), std::move(root.children));
}

std::shared_ptr<SceneAsset> SceneAsset::Decode(const std::string& address, const std::filesystem::path& file,
                                               std::string& error) {
    std::string text;
    Json j;
    if (!AssetFile::ReadAll(file, text, error) || !AssetFile::ParseJson(text, j, error)) return nullptr;
    return FromJson(j, address, error);
}

}  // namespace engine
