/*
 * Converts loaded JSON members into typed values, and typed values back into JSON text, plain text
 * or booleans. FromLoaded picks the variant alternative from the JSON type; the other methods look
 * at which alternative is held, mostly by visiting it and choosing a branch at compile time.
 * ToBool and ToText serve the header's To for bool and string, while ToJsonText supplies the text
 * that To parses for types without a direct conversion.
 */
#include "game/foundation/common/storage/StoredValue.h"

namespace game {

StoredValue StoredValue::FromLoaded(const engine::Json& j) {
    using T = engine::Json::value_t;
    switch (j.type()) {
        case T::boolean: return Of<bool>(j.get<bool>());
        case T::number_integer: return Of<int64_t>(j.get<int64_t>());
        case T::number_unsigned: {
            // Whole numbers load as 64-bit integers; only those past its range stay unsigned.
            auto n = j.get<uint64_t>();
            // The test compares by value: 5 is kept as int64_t, while 9223372036854775808 is one
            // past the signed maximum and falls through to uint64_t.
            if (std::in_range<int64_t>(n)) return Of<int64_t>(static_cast<int64_t>(n));
            return Of<uint64_t>(n);
        }
        case T::number_float: return Of<double>(j.get<double>());
        case T::string: return Of<std::string>(j.get<std::string>());
        // Null, arrays and objects keep their JSON form, so a null member yields a value for which
        // IsNull is true.
        default: return Of<engine::Json>(j);
    }
}

bool StoredValue::IsNull() const {
    const auto* j = std::get_if<engine::Json>(&value_);
    // For the other alternatives get_if gives a null pointer, so 0, false and an empty text do not
    // count as null.
    return j && j->is_null();
}

bool StoredValue::WriteTo(std::string& out, std::string* error) const {
    return std::visit(
        [&](const auto& v) -> bool {
            using V = std::decay_t<decltype(v)>;
            // bool must be tested before is_integral_v, which also holds for bool; in the other
            // order true would be written as 1.
            if constexpr (std::is_same_v<V, bool>) {
                out += v ? "true" : "false";
            } else if constexpr (std::is_integral_v<V>) {
                out += std::to_string(v);
            } else if constexpr (std::is_same_v<V, float>) {
                // JSON has no notation for NaN or infinity. The check comes before the write, so
                // out is left as it was on this failure.
                if (!std::isfinite(v)) {
                    if (error) *error = "number is not finite";
                    return false;
                }
                StoreJson::WriteFloat(v, out);
            } else if constexpr (std::is_same_v<V, double>) {
                if (!std::isfinite(v)) {
                    if (error) *error = "number is not finite";
                    return false;
                }
                StoreJson::WriteDouble(v, out);
            } else if constexpr (std::is_same_v<V, std::string>) {
                return StoreJson::WriteString(v, out, error);
            } else {
                return StoreJson::Write(v, out, error);
            }
            return true;
        },
        value_);
}

std::string StoredValue::ToJsonText() const {
    std::string out;
    // The result of the write is dropped, so a NaN or infinite real gives an empty text here.
    WriteTo(out);
    return out;
}

std::optional<bool> StoredValue::ToBool() const {
    return std::visit(
        [](const auto& v) -> std::optional<bool> {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_arithmetic_v<V>) {
                // This branch covers bool as well as numbers: 0 and 0.0 give false, -1 and 0.5
                // give true. NaN is unequal to 0 and gives true.
                return v != 0;
            } else if constexpr (std::is_same_v<V, std::string>) {
                std::string t(StoreJson::Trim(v));
                // tolower is undefined for negative values other than EOF, hence the cast for
                // bytes above 127. "TRUE" and "True" are accepted, but the text "1" gives nullopt,
                // unlike the number 1.
                for (auto& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                if (t == "true") return true;
                if (t == "false") return false;
                return std::nullopt;
            } else {
                return std::nullopt;
            }
        },
        value_);
}

std::optional<std::string> StoredValue::ToText() const {
    return std::visit(
        [](const auto& v) -> std::optional<std::string> {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, bool>) {
                return std::string(v ? "true" : "false");
            } else if constexpr (std::is_integral_v<V>) {
                return std::to_string(v);
            } else if constexpr (std::is_floating_point_v<V>) {
                return StoreJson::NumberText(v);
            } else if constexpr (std::is_same_v<V, std::string>) {
                return v;
            } else {
                std::string out;
                // Nested JSON becomes its JSON text; a partly written out is discarded when the
                // write fails.
                if (!StoreJson::Write(v, out)) return std::nullopt;
                return out;
            }
        },
        value_);
}

}  // namespace game
