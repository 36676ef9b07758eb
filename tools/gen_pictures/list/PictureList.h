#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tools/gen_pictures/list/PictureJob.h"

namespace pictures {

// Every picture the game builds an icon address for from the configuration tables, one per file, in file
// order. The first source of a file names it: the item tables before the award rows that point at them.
class PictureList {
  public:
    static std::optional<std::vector<PictureJob>> FromTables(const std::filesystem::path& configDir,
                                                             std::string& error);
};

}  // namespace pictures
