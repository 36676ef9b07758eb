#pragma once
#include <optional>
#include <string>
#include <type_traits>

#include "game/foundation/common/storage/StoredValue.h"

namespace game {

// A value handed to DataManager::SetData, already in its stored form: simple values (numbers of any
// width, booleans, characters, enumerations as their number, texts) are kept as they are; lists, maps,
// arrays and records become the compact JSON text of the value; null (nullptr, an empty optional)
// removes the key. A value that cannot be stored (text that is not UTF-8, a real that is not finite)
// carries the reason instead, and SetData refuses it.
class DataValue {
public:
    DataValue() = default;  // null

    template <class T>
        requires(!std::is_same_v<std::remove_cvref_t<T>, DataValue>)
    DataValue(const T& v) {
        Assign(v);
    }

    bool isNull() const { return ok() && !value_; }
    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    // The value to store; nullptr for null or a refused value.
    const StoredValue* value() const { return value_ ? &*value_ : nullptr; }

private:
    template <class T>
    void Assign(const T& v);
    void AssignText(std::string_view text);
    void AssignJson(const engine::Json& j);
    template <class F>
    void AssignReal(F v);

    std::optional<StoredValue> value_;
    std::string error_;
};

template <class F>
void DataValue::AssignReal(F v) {
    if (!std::isfinite(v)) {
        error_ = "number is not finite";
        return;
    }
    value_ = StoredValue::Of<F>(v);
}

template <class T>
void DataValue::Assign(const T& v) {
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<U, std::nullptr_t>) {
        value_.reset();
    } else if constexpr (IsStdOptional<U>::value) {
        if (v)
            Assign(*v);
        else
            value_.reset();
    } else if constexpr (std::is_same_v<U, StoredValue>) {
        if (v.IsNull())
            value_.reset();
        else
            value_ = v;
    } else if constexpr (std::is_same_v<U, engine::Json>) {
        AssignJson(v);
    } else if constexpr (std::is_same_v<U, bool>) {
        value_ = StoredValue::Of<bool>(v);
    } else if constexpr (std::is_same_v<U, char>) {
        AssignText(std::string(1, v));
    } else if constexpr (std::is_enum_v<U>) {
        Assign(static_cast<std::underlying_type_t<U>>(v));
    } else if constexpr (std::is_integral_v<U>) {
        if constexpr (std::is_signed_v<U> ? sizeof(U) <= 4 : sizeof(U) < 4)
            value_ = StoredValue::Of<int32_t>(static_cast<int32_t>(v));
        else if constexpr (std::is_signed_v<U> || sizeof(U) == 4)
            value_ = StoredValue::Of<int64_t>(static_cast<int64_t>(v));
        else
            value_ = StoredValue::Of<uint64_t>(static_cast<uint64_t>(v));
    } else if constexpr (std::is_same_v<U, float>) {
        AssignReal(v);
    } else if constexpr (std::is_floating_point_v<U>) {
        AssignReal(static_cast<double>(v));
    } else if constexpr (StoreText<U>) {
        AssignText(std::string_view(v));
    } else {
        engine::Json j;
        try {
            j = StoreJson::ToJson(v);
        } catch (const std::exception& e) {
            error_ = e.what();
            return;
        }
        std::string text;
        if (!StoreJson::Write(j, text, &error_)) {
            if (error_.empty()) error_ = "value has no JSON text";
            return;
        }
        value_ = StoredValue::Of<std::string>(std::move(text));
    }
}

}  // namespace game
