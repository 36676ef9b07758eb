/*
 * Reads the share settings by name; each list is replaced whole, and one null entry in it raises
 * ConfigReadError.
 */
#include "game/foundation/config/ShareConfig.h"

#include "game/foundation/config/JsonField.h"

namespace game {

void ShareConfig::readJson(const engine::Json& object) {
    JsonField::Read(object, "open", open);
    JsonField::Read(object, "title", title);
    JsonField::Read(object, "imageUrl", imageUrl);
    JsonField::Read(object, "imageUrlId", imageUrlId);
}

}  // namespace game
