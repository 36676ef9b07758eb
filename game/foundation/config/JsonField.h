#pragma once
#include <concepts>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Json.h"
#include "game/foundation/config/ConfigReadError.h"

namespace game {

// A record that fills itself from one JSON object.
template <class T>
concept JsonRecord = requires(T record, const engine::Json& j) { record.readJson(j); };

// Binds JSON values to record fields. A missing or null field keeps its default; names that are no
// field are never looked at; a value of the wrong kind raises ConfigReadError, so the whole text fails.
class JsonField {
public:
    template <class T>
    static void Read(const engine::Json& object, const char* name, T& out) {
        auto it = object.find(name);
        if (it == object.end() || it->is_null()) return;
        try {
            Convert(*it, out);
        } catch (const ConfigReadError& e) {
            throw ConfigReadError(std::string("field '") + name + "': " + e.what());
        }
    }

    // int: a whole number within 32 bits, a real with a whole value, or a text holding a decimal integer.
    static void Convert(const engine::Json& value, int32_t& out);
    // float: any number (or numeric text) that is finite as a 32-bit float.
    static void Convert(const engine::Json& value, float& out);
    // bool: true/false, or a number (non-zero is true).
    static void Convert(const engine::Json& value, bool& out);
    // text: a JSON string.
    static void Convert(const engine::Json& value, std::string& out);
    // 3D point: an object with x, y and z.
    static void Convert(const engine::Json& value, glm::vec3& out);

    template <JsonRecord T>
    static void Convert(const engine::Json& value, T& out) {
        if (!value.is_object()) throw ConfigReadError(Expected("an object", value));
        out.readJson(value);
    }

    template <class T>
    static void Convert(const engine::Json& value, std::vector<T>& out) {
        if (!value.is_array()) throw ConfigReadError(Expected("a list", value));
        std::vector<T> items;
        items.reserve(value.size());
        for (size_t i = 0; i < value.size(); ++i) {
            const auto& element = value[i];
            try {
                if (element.is_null()) throw ConfigReadError("a list holds null");
                T item{};
                Convert(element, item);
                items.push_back(std::move(item));
            } catch (const ConfigReadError& e) {
                throw ConfigReadError("[" + std::to_string(i) + "]: " + e.what());
            }
        }
        out = std::move(items);
    }

    static std::string Expected(const char* what, const engine::Json& value);

  private:
    static constexpr size_t kPreviewChars = 40;
    // The start of a value's JSON text, a little past `limit` at most.
    static void Preview(const engine::Json& value, std::string& out, size_t limit);
};

}  // namespace game
