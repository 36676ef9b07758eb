#pragma once
#include <filesystem>
#include <string>

#include "engine/core/Json.h"

namespace engine {

// File and JSON reading shared by the asset kinds; errors come back as text, never as exceptions.
class AssetFile {
public:
    static bool ReadAll(const std::filesystem::path& file, std::string& out, std::string& error);
    static bool ParseJson(const std::string& text, Json& out, std::string& error);
};

}  // namespace engine
