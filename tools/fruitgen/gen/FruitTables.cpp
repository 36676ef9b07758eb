/*
 * Loads the level rows into a map and keeps the layouts as raw JSON, so layout fields this code
 * doesn't know survive a round trip. A row leads to its layout through invokeId as text; LayoutOf
 * parses the pieces on request, SetLayout swaps them in place, and LayoutsText writes everything
 * back as text. Load and LayoutOf report failure by returning false, with a message when the
 * caller passed a place for one.
 */
#include "tools/fruitgen/gen/FruitTables.h"

#include <fstream>
#include <sstream>

namespace fruitgen {

namespace {

bool ReadJson(const std::string& path, engine::Json& out, std::string* error) {
    std::ifstream in(path);
    if (!in) {
        if (error) *error = "cannot read " + path;
        return false;
    }
    // With exceptions switched off, a parse error yields a discarded value, hence the check below.
    out = engine::Json::parse(in, nullptr, false);
    if (out.is_discarded()) {
        if (error) *error = "not JSON: " + path;
        return false;
    }
    return true;
}

}  // namespace

bool FruitTables::Load(const std::string& configDir, FruitTables& out, std::string* error) {
    engine::Json rows, maps;
    if (!ReadJson(configDir + "/sheeplevel.json", rows, error) ||
        !ReadJson(configDir + "/sheepLevelMap.json", maps, error))
        return false;
    if (!rows.contains("sheeplevel") || !maps.contains("sheepLevelMap")) {
        if (error) *error = "fruit tables without their top keys";
        return false;
    }
    // Cleared once both files have passed, so unreadable files or missing top keys leave out as it
    // was.
    out.rows.clear();
    for (const auto& [key, r] : rows["sheeplevel"].items()) {
        Row row;
        row.level = r.value("level", 0);
        row.invokeId = r.value("invokeId", 0);
        row.lvProp = r.value("lvProp", 1.f);
        row.rotated = r.value("isRotate", 0) == 1;
        // Keyed by the row's own level field, not by its JSON key; of two rows with the same level
        // the later one stays.
        out.rows[row.level] = row;
    }
    out.layouts = maps["sheepLevelMap"];
    return true;
}

bool FruitTables::LayoutOf(const Row& row, FruitLayout& out, std::string* error) const {
    const std::string id = std::to_string(row.invokeId);
    // operator[] on a const Json needs the key to exist, so both keys are checked before use.
    if (!layouts.contains(id) || !layouts[id].contains("objs")) {
        if (error) *error = "level " + std::to_string(row.level) + ": no layout " + id;
        return false;
    }
    if (!FruitLayout::FromJson(layouts[id]["objs"], out, error)) return false;
    out.lvProp = row.lvProp;
    out.rotated = row.rotated;
    return true;
}

void FruitTables::SetLayout(int32_t id, int32_t level, const FruitLayout& layout) {
    const std::string key = std::to_string(id);
    // The level argument is used for a new id alone.
    if (!layouts.contains(key))
        layouts[key] = {
            {"level", level}, {"name", "sheep_" + key}, {"eulerAngles", 0.0}, {"row", 30}, {"col", 30}};
    layouts[key]["objs"] = layout.ToJson();
}

std::string FruitTables::LayoutsText() const {
    std::ostringstream s;
    s << "{\n  \"sheepLevelMap\": {\n";
    size_t i = 0;
    for (const auto& [key, l] : layouts.items()) {
        s << "    \"" << key << "\": {\n";
        for (const auto& [field, v] : l.items()) {
            if (field == "objs") continue;
            // The comma is unconditional because objs follows as the last field.
            s << "      \"" << field << "\": " << v.dump() << ",\n";
        }
        s << "      \"objs\": [\n";
        // The conditional makes a temporary, which the const reference keeps alive through the
        // loop.
        const engine::Json& objs = l.contains("objs") ? l["objs"] : engine::Json::array();
        FruitLayout parsed;
        for (size_t k = 0; k < objs.size(); ++k) {
            Piece p;
            const engine::Json& o = objs[k];
            p.index = o.value("index", 0);
            p.objType = o.value("objType", 0);
            p.face = static_cast<Face>(static_cast<int>(o.value("eulerAngles", 0.f)));
            p.color = o.value("color", 0);
            p.time = o.value("time", 0);
            p.addType = o.value("addType", 0);
            p.addValue = o.value("addValue", 0);
            s << "        " << FruitLayout::EntryLine(p) << (k + 1 < objs.size() ? ",\n" : "\n");
        }
        s << "      ]\n    }" << (++i < layouts.size() ? ",\n" : "\n");
    }
    s << "  }\n}\n";
    return s.str();
}

}  // namespace fruitgen
