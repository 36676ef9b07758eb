#pragma once
#include <charconv>
#include <cmath>
#include <concepts>
#include <exception>
#include <iterator>
#include <limits>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/Json.h"

namespace game {

template <class T>
concept StoreText = std::is_convertible_v<const T&, std::string_view> && !std::is_same_v<std::decay_t<T>, std::nullptr_t>;

template <class T>
concept StoreMap = std::ranges::range<T> && requires {
    typename T::key_type;
    typename T::mapped_type;
};

template <class T>
concept StoreList = std::ranges::range<T> && !StoreText<T> && !StoreMap<T> && !std::is_same_v<T, engine::Json>;

template <class T>
struct IsStdOptional : std::false_type {};
template <class T>
struct IsStdOptional<std::optional<T>> : std::true_type {};

// The JSON dialect of the local store: compact, texts escaped only where JSON needs it (quotes,
// backslashes, control characters), a whole 32-bit real written as "60.0", other reals in their shortest
// form that reads back to the same value. Lists become arrays, maps objects keyed by the key's decimal
// text, records whatever their to_json(engine::Json&, const T&) makes of them.
class StoreJson {
public:
    // Appends the compact text of a value. False (and the reason) for text that is not UTF-8, a real that
    // is not finite, or a kind JSON has no text for; `out` is then left as it was.
    static bool Write(const engine::Json& value, std::string& out, std::string* error = nullptr);
    static bool WriteString(std::string_view text, std::string& out, std::string* error = nullptr);
    // Shortest text that reads back as the same float; ".0" added when it would read as an integer.
    static void WriteFloat(float v, std::string& out);
    static void WriteDouble(double v, std::string& out);
    // Without the ".0" (a number's plain text form).
    static std::string NumberText(float v);
    static std::string NumberText(double v);

    static bool IsValidUtf8(std::string_view text);
    // Parses without throwing; nullopt for anything that is not one complete JSON value.
    static std::optional<engine::Json> Parse(std::string_view text, std::string* error = nullptr);

    // A value as JSON, ready for Write. May throw from a record's own to_json.
    template <class T>
    static engine::Json ToJson(const T& v);
    // A JSON value as T; nullopt when it does not fit (wrong kind, out of range, a real for an integer).
    template <class T>
    static std::optional<T> FromJson(const engine::Json& j);

    // Exact integer text ("-12", "+7", blanks around allowed) to T; nullopt when it does not fit.
    template <class T>
    static std::optional<T> ParseInteger(std::string_view text);
    // Real number text to double; nullopt when it is not one.
    static std::optional<double> ParseReal(std::string_view text);
    // Rounds halves to even; nullopt when the result does not fit T (NaN never does).
    template <class T>
    static std::optional<T> RoundToIntegral(double v);

    static std::string_view Trim(std::string_view text);
};

// ---- templates ----

template <class T>
std::optional<T> StoreJson::ParseInteger(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    T out{};
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return out;
}

template <class T>
std::optional<T> StoreJson::RoundToIntegral(double v) {
    if (!std::isfinite(v)) return std::nullopt;
    double r = std::round(v);  // halves away from zero...
    if (std::fabs(v - std::trunc(v)) == 0.5) r = 2.0 * std::round(v / 2.0);  // ...so move halves to even
    const double upper = std::ldexp(1.0, std::numeric_limits<T>::digits);
    const double lower = std::is_signed_v<T> ? -upper : 0.0;
    if (r < lower || r >= upper) return std::nullopt;
    return static_cast<T>(r);
}

template <class T>
engine::Json StoreJson::ToJson(const T& v) {
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<U, engine::Json>) {
        return v;
    } else if constexpr (std::is_same_v<U, std::nullptr_t>) {
        return engine::Json(nullptr);
    } else if constexpr (IsStdOptional<U>::value) {
        return v ? ToJson(*v) : engine::Json(nullptr);
    } else if constexpr (std::is_same_v<U, bool>) {
        return engine::Json(v);
    } else if constexpr (std::is_same_v<U, char>) {
        return engine::Json(std::string(1, v));
    } else if constexpr (std::is_enum_v<U>) {
        return ToJson(static_cast<std::underlying_type_t<U>>(v));
    } else if constexpr (std::is_integral_v<U>) {
        if constexpr (std::is_signed_v<U>)
            return engine::Json(static_cast<int64_t>(v));
        else
            return engine::Json(static_cast<uint64_t>(v));
    } else if constexpr (std::is_floating_point_v<U>) {
        return engine::Json(static_cast<double>(v));
    } else if constexpr (StoreText<U>) {
        return engine::Json(std::string(std::string_view(v)));
    } else if constexpr (StoreMap<U>) {
        engine::Json obj = engine::Json::object();
        for (const auto& [key, value] : v) {
            using K = std::remove_cvref_t<decltype(key)>;
            std::string name;
            if constexpr (StoreText<K>)
                name = std::string(std::string_view(key));
            else if constexpr (std::is_enum_v<K>)
                name = std::to_string(static_cast<std::underlying_type_t<K>>(key));
            else
                name = std::to_string(key);
            obj[name] = ToJson(value);
        }
        return obj;
    } else if constexpr (StoreList<U>) {
        engine::Json arr = engine::Json::array();
        for (const auto& item : v) arr.push_back(ToJson(item));
        return arr;
    } else {
        engine::Json j = v;  // a record's own to_json
        return j;
    }
}

template <class T>
std::optional<T> StoreJson::FromJson(const engine::Json& j) {
    using U = T;
    if constexpr (std::is_same_v<U, engine::Json>) {
        return j;
    } else if constexpr (IsStdOptional<U>::value) {
        if (j.is_null()) return U{};
        auto inner = FromJson<typename U::value_type>(j);
        if (!inner) return std::nullopt;
        return U{std::move(*inner)};
    } else if constexpr (std::is_same_v<U, bool>) {
        if (!j.is_boolean()) return std::nullopt;
        return j.get<bool>();
    } else if constexpr (std::is_same_v<U, char>) {
        if (!j.is_string() || j.get_ref<const std::string&>().size() != 1) return std::nullopt;
        return j.get_ref<const std::string&>()[0];
    } else if constexpr (std::is_enum_v<U>) {
        auto n = FromJson<std::underlying_type_t<U>>(j);
        if (!n) return std::nullopt;
        return static_cast<U>(*n);
    } else if constexpr (std::is_integral_v<U>) {
        if (j.is_number_unsigned()) {
            auto n = j.get<uint64_t>();
            if (!std::in_range<U>(n)) return std::nullopt;
            return static_cast<U>(n);
        }
        if (j.is_number_integer()) {
            auto n = j.get<int64_t>();
            if (!std::in_range<U>(n)) return std::nullopt;
            return static_cast<U>(n);
        }
        if (j.is_number_float()) {
            double d = j.get<double>();
            if (d != std::trunc(d)) return std::nullopt;
            return RoundToIntegral<U>(d);
        }
        return std::nullopt;
    } else if constexpr (std::is_floating_point_v<U>) {
        if (!j.is_number()) return std::nullopt;
        double d = j.get<double>();
        if constexpr (std::is_same_v<U, float>) {
            if (std::isfinite(d) && std::fabs(d) > std::numeric_limits<float>::max()) return std::nullopt;
        }
        return static_cast<U>(d);
    } else if constexpr (std::is_same_v<U, std::string>) {
        if (!j.is_string()) return std::nullopt;
        return j.get<std::string>();
    } else if constexpr (StoreMap<U>) {
        if (!j.is_object()) return std::nullopt;
        using K = typename U::key_type;
        using V = typename U::mapped_type;
        U out;
        for (auto it = j.begin(); it != j.end(); ++it) {
            std::optional<K> key;
            if constexpr (std::is_same_v<K, std::string>) {
                key = it.key();
            } else if constexpr (std::is_enum_v<K>) {
                auto n = ParseInteger<std::underlying_type_t<K>>(it.key());
                if (n) key = static_cast<K>(*n);
            } else if constexpr (std::is_integral_v<K>) {
                key = ParseInteger<K>(it.key());
            }
            if (!key) return std::nullopt;
            auto value = FromJson<V>(it.value());
            if (!value) return std::nullopt;
            out.insert_or_assign(std::move(*key), std::move(*value));
        }
        return out;
    } else if constexpr (StoreList<U>) {
        if (!j.is_array()) return std::nullopt;
        using E = std::ranges::range_value_t<U>;
        U out{};
        if constexpr (requires { std::tuple_size<U>::value; }) {
            if (j.size() != std::tuple_size<U>::value) return std::nullopt;
            size_t i = 0;
            for (const auto& item : j) {
                auto e = FromJson<E>(item);
                if (!e) return std::nullopt;
                out[i++] = std::move(*e);
            }
        } else {
            for (const auto& item : j) {
                auto e = FromJson<E>(item);
                if (!e) return std::nullopt;
                if constexpr (requires { out.push_back(std::move(*e)); })
                    out.push_back(std::move(*e));
                else
                    out.insert(std::move(*e));
            }
        }
        return out;
    } else {
        try {
            return j.get<U>();  // a record's own from_json
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
}

}  // namespace game
