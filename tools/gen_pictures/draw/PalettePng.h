#pragma once
#include <filesystem>
#include <string>

#include "tools/gen_pictures/draw/Canvas.h"

namespace pictures {

// Saves a canvas as an 8-bit palette PNG (with per-entry alpha), which keeps flat badges a few KB.
class PalettePng {
  public:
    static bool Save(const Canvas& canvas, const std::filesystem::path& file, std::string& error);
};

}  // namespace pictures
