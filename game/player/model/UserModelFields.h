#pragma once
#include <functional>
#include <string>
#include <vector>

#include "game/foundation/common/storage/StoredValue.h"

namespace game {

class UserModel;

// The stored fields of the player record, as the load sees them: the storage key (the field name
// without its leading underscore), the type's name for messages, and how to load a stored value.
// Only these fields can be filled from the store.
struct UserModelFields {
    struct Field {
        std::string key;
        std::string typeName;
        // Converts and stores; on a failed conversion logs it and clears the field.
        std::function<void(UserModel&, const StoredValue&)> load;
    };

    static const std::vector<Field>& All();
    // The field whose key equals the text, ignoring ASCII case; nullptr when none.
    static const Field* Find(std::string_view key);
    // The part of a stored key after its last "_" (the whole key when it has none).
    static std::string_view LastPart(std::string_view storeKey);

private:
    template <class T>
    static Field Bind(std::string key, std::string typeName, T UserModel::*member);
};

}  // namespace game
