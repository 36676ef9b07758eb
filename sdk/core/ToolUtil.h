#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Json.h"

namespace tavik {

class ToolUtil {
  public:
    // True when the platform name is exactly "ios". The name is asked once (askPlatform, the bridge's
    // system information) and kept for the run; an ask that throws counts as not iOS and is asked again.
    static bool IsIOS(const std::function<std::string()>& askPlatform);
    // Forgets the kept name (a new run of the SDK).
    static void ResetPlatform() { _platform.reset(); }
    // Compares dotted versions part by part: negative, 0 or positive. A part missing on either side counts
    // 0; numeric parts compare as numbers, others (such as "0-beta") as text.
    static int VersionCompare(const std::string& version1, const std::string& version2);
    // Copies each entry into obj as a text value (a new object when obj is null).
    static engine::Json Dictionary2JsonTree(const std::map<std::string, std::string>& data,
                                            engine::Json obj = nullptr);
    // Each property of obj into data as its JSON value; a null obj leaves data as given.
    static std::map<std::string, engine::Json> JsonTree2Dictionary(
        const engine::Json& obj, std::map<std::string, engine::Json> data = {});
    // "{key: value,key: value,}", in the map's order; no map gives the empty text.
    static std::string Dictionary2String(const std::optional<std::map<std::string, std::string>>& data);

  private:
    static inline std::optional<std::string> _platform;
};

}  // namespace tavik
