#pragma once
#include <map>
#include <string>

#include "engine/core/Json.h"

namespace tavik {

class ToolUtil {
  public:
    // Compares dotted versions part by part: negative, 0 or positive. A part missing on either side counts
    // 0; numeric parts compare as numbers, others (such as "0-beta") as text.
    static int VersionCompare(const std::string& version1, const std::string& version2);
    // Copies each entry into obj as a text value (a new object when obj is null).
    static engine::Json Dictionary2JsonTree(const std::map<std::string, std::string>& data,
                                            engine::Json obj = nullptr);
};

}  // namespace tavik
