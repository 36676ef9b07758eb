/*
 * Asset kinds get the names that AssetManager's load errors show; a value outside the enumerators
 * gives "?".
 */
#include "engine/assets/AssetKind.h"

namespace engine {

const char* ToString(AssetKind kind) {
    switch (kind) {
        case AssetKind::Template: return "Template";
        case AssetKind::Picture: return "Picture";
        case AssetKind::Sound: return "Sound";
        case AssetKind::Text: return "Text";
        case AssetKind::Scene: return "Scene";
    }
    return "?";
}

}  // namespace engine
