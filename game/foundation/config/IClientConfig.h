#pragma once
#include <string>

#include "engine/core/Json.h"

namespace game {

// One configuration table: it fills itself from the JSON text of its content.
class IClientConfig {
public:
    virtual ~IClientConfig() = default;

    // Fills the table from the JSON text of its content. On text that is no JSON, or content that does
    // not read as the table's records, answers false with the reason in *error and keeps the earlier rows.
    bool setTextAsset(const std::string& txt, std::string* error = nullptr);
    // The same from content already parsed (the loader has it parsed; no second round through text).
    bool setJson(const engine::Json& content, std::string* error = nullptr);

protected:
    // Reads the whole content and puts it in place only when all of it read; false with the reason else.
    virtual bool fill(const engine::Json& content, std::string& error) = 0;
};

}  // namespace game
