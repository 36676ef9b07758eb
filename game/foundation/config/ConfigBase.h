#pragma once
#include <memory>
#include <string>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "game/foundation/config/ConfigReadError.h"
#include "game/foundation/config/IClientConfig.h"
#include "game/foundation/config/OrderedMap.h"

namespace game {

// Base of every table class T, which is at once its own row record: the table object keeps the rows in
// _data and leaves its own row fields at their defaults; each row is a further T whose _data stays none.
template <class T>
class ConfigBase : public IClientConfig {
public:
    // Rows are shared by every reader and read-only after loading.
    using Row = std::shared_ptr<const T>;
    using RowMap = OrderedMap<Row>;

    // The row under the key id (the decimal text of the row's id); none, logged, when absent.
    Row getConf(const std::string& id) const {
        if (_data) {
            if (const Row* row = _data->Find(id)) return *row;
        }
        engine::Log::Info("Config: id " + id + " not found.");
        return nullptr;
    }

    // The row under the key, without a log.
    Row find(const std::string& id) const {
        if (!_data) return nullptr;
        const Row* row = _data->Find(id);
        return row ? *row : nullptr;
    }

    // The rows in table order; empty until the table is filled.
    const RowMap& data() const { return _data ? *_data : Empty(); }
    bool hasRows() const { return _data && !_data->empty(); }

protected:
    // Content: an object from row key to row object. A second fill replaces every row.
    bool fill(const engine::Json& content, std::string& error) override {
        if (!content.is_object()) {
            error = "table content is no JSON object";
            return false;
        }
        auto rows = std::make_shared<RowMap>();
        rows->reserve(content.size());
        try {
            for (const auto& [key, value] : content.items()) {
                if (!value.is_object()) throw ConfigReadError("row '" + key + "' is no JSON object");
                auto row = std::make_shared<T>();
                try {
                    row->readJson(value);
                } catch (const ConfigReadError& e) {
                    throw ConfigReadError("row '" + key + "': " + e.what());
                }
                rows->Set(key, std::move(row));
            }
        } catch (const ConfigReadError& e) {
            error = e.what();
            return false;
        }
        _data = std::move(rows);
        return true;
    }

    static const RowMap& Empty() {
        static const RowMap empty;
        return empty;
    }

    std::shared_ptr<const RowMap> _data;
};

}  // namespace game
