/*
 * Keeps a file's text together with the address it was loaded under, and offers no setters for
 * either.
 */
#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/AssetKind.h"

namespace engine {

// A file's text as it stands (configuration tables, name lists).
class TextAsset {
public:
    static constexpr AssetKind kKind = AssetKind::Text;

    TextAsset() = default;
    // Takes both strings by value and moves them in, so passing a temporary copies no text.
    TextAsset(std::string address, std::string text) : address_(std::move(address)), text_(std::move(text)) {}

    const std::string& address() const { return address_; }
    const std::string& text() const { return text_; }

    // Null when the file cannot be read.
    static std::shared_ptr<TextAsset> Decode(const std::string& address, const std::filesystem::path& file,
                                             std::string& error);

private:
    std::string address_;
    std::string text_;
};

}  // namespace engine
