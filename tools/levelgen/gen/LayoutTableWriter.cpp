/*
 * Rewrites a layout table file with generated geese and clouds. Update drives the whole path: it
 * parses the file, lets Merge change the JSON tree in memory, turns the tree into text with Format
 * and swaps the new file in by a rename. Merge and Format touch no files, so they can be used on a
 * tree alone. Errors travel back through an optional string, which may be null.
 */
#include "tools/levelgen/gen/LayoutTableWriter.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace levelgen {

using engine::Json;

namespace {

Json Point(const glm::vec3& p) { return Json{{"x", p.x}, {"y", p.y}, {"z", p.z}}; }

// One line in the tables' own style: a space after every colon and comma.
std::string Inline(const Json& j) {
    if (j.is_object()) {
        std::string out = "{";
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (it != j.begin()) out += ", ";
            // Dumping the key as a JSON string adds the quotes and escapes special characters.
            out += Json(it.key()).dump() + ": " + Inline(it.value());
        }
        return out + "}";
    }
    if (j.is_array()) {
        std::string out = "[";
        for (size_t i = 0; i < j.size(); ++i) out += (i ? ", " : "") + Inline(j[i]);
        return out + "]";
    }
    return j.dump();
}

// The indent is that of the line holding the field: items go two spaces deeper and the closing
// bracket lines up with the field.
void WriteList(std::ostringstream& out, const Json& list, const std::string& indent) {
    if (list.empty()) {
        out << "[]";
        return;
    }
    out << "[\n";
    for (size_t i = 0; i < list.size(); ++i)
        out << indent << "  " << Inline(list[i]) << (i + 1 < list.size() ? ",\n" : "\n");
    out << indent << "]";
}

}  // namespace

Json LayoutTableWriter::MovableJson(const game::MovableData& m) {
    Json j{{"index", m.index},
           {"typeID", m.typeID},
           {"position", Point(m.position)},
           {"eulerAngles", m.eulerAngles},
           {"aType", m.aType},
           {"aVal", m.aVal}};
    // The paths field is written only for a goose that has paths, so other entries stay short.
    if (!m.paths.empty()) {
        Json paths = Json::array();
        for (const auto& p : m.paths) paths.push_back(Point(p));
        j["paths"] = std::move(paths);
    }
    return j;
}

bool LayoutTableWriter::Merge(Json& root, const std::map<int32_t, GeneratedLayout>& layouts,
                              std::string* error) const {
    // The contains test must come before the indexing, because operator[] on a mutable object
    // would insert a missing key as null. Nothing in root has changed when this returns false.
    if (!root.is_object() || !root.contains(key_) || !root[key_].is_object()) {
        if (error) *error = "the file holds no table \"" + key_ + "\"";
        return false;
    }
    Json& table = root[key_];
    for (const auto& [id, layout] : layouts) {
        const std::string key = std::to_string(id);
        // An added layout starts with its name and position only. With the prefix "map" and id 12
        // its name becomes "map12"; the geese and clouds are filled in below, as for a layout that
        // was already there.
        if (!table.contains(key)) {
            table[key] = Json{{"name", prefix_ + key}, {"position", Point(glm::vec3(0.f))}};
        }
        Json& entry = table[key];
        Json movables = Json::array();
        for (const auto& m : layout.movables) movables.push_back(MovableJson(m));
        Json clouds = Json::array();
        for (const auto& c : layout.clouds) clouds.push_back(Json{{"index", c.index}, {"count", c.count}});
        // Assigning whole arrays drops the old geese and clouds, so an empty generated list clears
        // the field instead of keeping earlier entries.
        entry["movables"] = std::move(movables);
        entry["clouds"] = std::move(clouds);
    }
    // Layouts by number, as the tables are kept.
    std::vector<std::pair<std::string, Json>> sorted;
    for (auto it = table.begin(); it != table.end(); ++it) sorted.emplace_back(it.key(), it.value());
    // Keys made of digits alone come first, shorter before longer and then by text, which gives
    // number order without parsing: "9" goes before "10", and "10" before "12". Other keys compare
    // as equal among themselves, so the stable sort keeps their relative order behind the numbers.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
        const bool an = !a.first.empty() && a.first.find_first_not_of("0123456789") == std::string::npos;
        const bool bn = !b.first.empty() && b.first.find_first_not_of("0123456789") == std::string::npos;
        if (an != bn) return an;
        if (!an) return false;
        return a.first.size() != b.first.size() ? a.first.size() < b.first.size() : a.first < b.first;
    });
    Json ordered = Json::object();
    for (auto& [k, v] : sorted) ordered[k] = std::move(v);
    // The table is a reference into root, so this assignment replaces the table inside the
    // caller's tree.
    table = std::move(ordered);
    return true;
}

// Expects an object at the root, as Merge ensures. Three nested levels (table, row, field) get
// lines of their own; a table or row that is not an object is written inline. The counters beside
// the iterators tell whether a comma must follow.
std::string LayoutTableWriter::Format(const Json& root) {
    std::ostringstream out;
    out << "{\n";
    size_t t = 0;
    for (auto table = root.begin(); table != root.end(); ++table, ++t) {
        out << "  " << Json(table.key()).dump() << ": ";
        if (!table->is_object()) {
            out << Inline(*table);
        } else {
            out << "{\n";
            size_t r = 0;
            for (auto row = table->begin(); row != table->end(); ++row, ++r) {
                out << "    " << Json(row.key()).dump() << ": ";
                if (!row->is_object()) {
                    out << Inline(*row);
                } else {
                    out << "{\n";
                    size_t f = 0;
                    for (auto field = row->begin(); field != row->end(); ++field, ++f) {
                        out << "      " << Json(field.key()).dump() << ": ";
                        // Only arrays under these two names are split into one item per line;
                        // other fields stay on a single line however long they are.
                        if (field->is_array() && (field.key() == "movables" || field.key() == "clouds"))
                            WriteList(out, *field, "      ");
                        else
                            out << Inline(*field);
                        out << (f + 1 < row->size() ? ",\n" : "\n");
                    }
                    out << "    }";
                }
                out << (r + 1 < table->size() ? ",\n" : "\n");
            }
            out << "  }";
        }
        out << (t + 1 < root.size() ? ",\n" : "\n");
    }
    out << "}\n";
    return out.str();
}

bool LayoutTableWriter::Update(const std::string& path, const std::map<int32_t, GeneratedLayout>& layouts,
                               std::string* error) const {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot read " + path;
        return false;
    }
    // With exceptions turned off, broken input yields a discarded value, which is tested below.
    Json root = Json::parse(in, nullptr, false);
    // The file is closed before the rename replaces it, since some platforms refuse to replace an
    // open file.
    in.close();
    if (root.is_discarded()) {
        if (error) *error = path + " is no JSON";
        return false;
    }
    if (!Merge(root, layouts, error)) {
        // Merge has already written its reason into the same string, so the path is put in front
        // of it.
        if (error) *error = path + ": " + *error;
        return false;
    }
    // The temporary file lies beside the target, which keeps the rename within one directory.
    const std::string tmp = path + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << Format(root);
        // Buffered text may fail only when it reaches the disk, so the stream is flushed before
        // its state is tested. The enclosing block then closes it ahead of the rename.
        out.flush();
        if (!out) {
            if (error) *error = "cannot write " + tmp;
            std::remove(tmp.c_str());
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(tmp, path, ec);
    if (ec) {
        if (error) *error = "cannot replace " + path + ": " + ec.message();
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}

}  // namespace levelgen
