/*
 * Reads a whole file into a text asset without interpreting its contents; a failed read gives
 * null.
 */
#include "engine/assets/TextAsset.h"

#include "engine/assets/AssetFile.h"

namespace engine {

std::shared_ptr<TextAsset> TextAsset::Decode(const std::string& address, const std::filesystem::path& file,
                                             std::string& error) {
    std::string text;
    if (!AssetFile::ReadAll(file, text, error)) return nullptr;
    return std::make_shared<TextAsset>(address, std::move(text));
}

}  // namespace engine
