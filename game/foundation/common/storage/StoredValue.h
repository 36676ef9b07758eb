#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "engine/core/Json.h"
#include "game/foundation/common/storage/StoreJson.h"

namespace game {

// One value of the local store. Values written during a run keep the kind they were written with;
// values loaded from the entry are 64-bit integers, 64-bit reals, booleans, texts, or (only when the
// entry was edited by hand) nested JSON. A null JSON value stands for "no value".
class StoredValue {
public:
    using Value = std::variant<int32_t, int64_t, uint64_t, float, double, bool, std::string, engine::Json>;

    StoredValue() : value_(std::in_place_type<engine::Json>) {}
    explicit StoredValue(Value v) : value_(std::move(v)) {}
    // A value of exactly the alternative T.
    template <class T>
    static StoredValue Of(T v) {
        return StoredValue(Value(std::in_place_type<T>, std::move(v)));
    }

    // A member of the loaded entry.
    static StoredValue FromLoaded(const engine::Json& j);

    const Value& value() const { return value_; }
    bool IsNull() const;
    const std::string* Text() const { return std::get_if<std::string>(&value_); }

    // Appends the value as it stands in the entry; false for a value JSON has no text for.
    bool WriteTo(std::string& out, std::string* error = nullptr) const;
    std::string ToJsonText() const;

    // The value converted to T, or nullopt when it does not convert:
    // numbers, booleans and texts by the ordinary conversions (integers narrow only when they fit,
    // reals round halves to even, a text holding a number is parsed, a boolean is 1 or 0, anything
    // becomes text by its text form); any other T is read from the value's JSON text.
    template <class T>
    std::optional<T> To() const;

    bool operator==(const StoredValue& other) const { return value_ == other.value_; }

private:
    template <class T>
    std::optional<T> ToIntegral() const;
    template <class T>
    std::optional<T> ToReal() const;
    std::optional<bool> ToBool() const;
    std::optional<std::string> ToText() const;

    Value value_;
};

template <class T>
std::optional<T> StoredValue::ToIntegral() const {
    return std::visit(
        [](const auto& v) -> std::optional<T> {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, bool>) {
                return static_cast<T>(v ? 1 : 0);
            } else if constexpr (std::is_integral_v<V>) {
                if (!std::in_range<T>(v)) return std::nullopt;
                return static_cast<T>(v);
            } else if constexpr (std::is_floating_point_v<V>) {
                return StoreJson::RoundToIntegral<T>(static_cast<double>(v));
            } else if constexpr (std::is_same_v<V, std::string>) {
                return StoreJson::ParseInteger<T>(v);
            } else {
                return std::nullopt;
            }
        },
        value_);
}

template <class T>
std::optional<T> StoredValue::ToReal() const {
    std::optional<double> d = std::visit(
        [](const auto& v) -> std::optional<double> {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, bool>) {
                return v ? 1.0 : 0.0;
            } else if constexpr (std::is_arithmetic_v<V>) {
                return static_cast<double>(v);
            } else if constexpr (std::is_same_v<V, std::string>) {
                return StoreJson::ParseReal(v);
            } else {
                return std::nullopt;
            }
        },
        value_);
    if (!d) return std::nullopt;
    if constexpr (std::is_same_v<T, float>) {
        if (const float* f = std::get_if<float>(&value_)) return *f;
        if (std::isfinite(*d) && std::fabs(*d) > std::numeric_limits<float>::max())
            return *d > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
    }
    return static_cast<T>(*d);
}

template <class T>
std::optional<T> StoredValue::To() const {
    if constexpr (std::is_same_v<T, bool>) {
        return ToBool();
    } else if constexpr (std::is_enum_v<T>) {
        auto n = ToIntegral<std::underlying_type_t<T>>();
        if (!n) return std::nullopt;
        return static_cast<T>(*n);
    } else if constexpr (std::is_integral_v<T>) {
        return ToIntegral<T>();
    } else if constexpr (std::is_floating_point_v<T>) {
        return ToReal<T>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        return ToText();
    } else {
        std::optional<engine::Json> j;
        if (const std::string* text = Text())
            j = StoreJson::Parse(*text);
        else
            j = StoreJson::Parse(ToJsonText());
        if (!j) return std::nullopt;
        return StoreJson::FromJson<T>(*j);
    }
}

}  // namespace game
