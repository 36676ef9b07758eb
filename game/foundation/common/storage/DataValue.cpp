/*
 * Turns text and engine::Json values into their stored form, or records why they can't be stored.
 */
#include "game/foundation/common/storage/DataValue.h"

namespace game {

void DataValue::AssignText(std::string_view text) {
    if (!StoreJson::IsValidUtf8(text)) {
        error_ = "text is not UTF-8";
        return;
    }
    value_ = StoredValue::Of<std::string>(std::string(text));
}

void DataValue::AssignJson(const engine::Json& j) {
    using T = engine::Json::value_t;
    switch (j.type()) {
        case T::null: value_.reset(); return;
        case T::boolean: value_ = StoredValue::Of<bool>(j.get<bool>()); return;
        case T::number_integer: value_ = StoredValue::Of<int64_t>(j.get<int64_t>()); return;
        // LoadData uses the same conversion, so an unsigned number is stored as it would be after
        // a reload.
        case T::number_unsigned: value_ = StoredValue::FromLoaded(j); return;
        case T::number_float: AssignReal(j.get<double>()); return;
        case T::string: AssignText(j.get_ref<const std::string&>()); return;
        default: {
            // Containers are kept as their text, so the entry never nests JSON.
            std::string text;
            if (!StoreJson::Write(j, text, &error_)) {
                // ok() only tests for an empty error; without a reason this value would pass for
                // null and SetData would remove the key.
                if (error_.empty()) error_ = "value has no JSON text";
                return;
            }
            value_ = StoredValue::Of<std::string>(std::move(text));
        }
    }
}

}  // namespace game
