/*
 * Loads a label's text and look from component data, and dumps only the text.
 */
#include "engine/render/components/TextMesh.h"

#include "engine/core/FieldReader.h"

namespace engine {

void TextMesh::ReadFields(const FieldReader& f) {
    if (f.Has("text")) {
        const Json& t = f.json().at("text");
        // Text that is not a JSON string is kept in its JSON form, so the number 5 becomes the
        // label "5".
        text_ = t.is_string() ? t.get<std::string>() : t.dump();
    }
    color_ = f.GetColor("color", color_);
    characterSize_ = f.Get<float>("characterSize", characterSize_);
    offset_ = f.GetVec3("offset", offset_);
    outlineColor_ = f.GetColor("outlineColor", outlineColor_);
    outlineWidth_ = f.Get<int>("outlineWidth", outlineWidth_);
}

void TextMesh::DumpFields(Json& out) const { out["text"] = text_; }

}  // namespace engine
