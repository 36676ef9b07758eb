#pragma once
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/foundation/common/storage/DataValue.h"
#include "game/foundation/common/storage/StoredValue.h"

namespace game {

// The game's one local store: a map from key to value kept in the preferences entry "vandra_game_qesh"
// as one compact JSON object. Every change writes the whole map back and flushes the preferences.
// Main thread only.
class DataManager {
public:
    using DataBatch = std::vector<std::pair<std::string, DataValue>>;

    static inline const std::string SAVE_KEY = "vandra_game_qesh";
    // Where an entry that could not be read is kept (a number is added when that key holds another text).
    static inline const std::string BACKUP_KEY = "vandra_game_qesh_backup";

    // The store, loaded from engine::Preferences::Get() on first use.
    static DataManager& Instance();
    // Drops the store so the next Instance() loads again (engine reset; tests).
    static void ResetInstance();

    // The stored value as T, or defaultValue when the key is absent, null, or does not convert.
    template <class T>
    T GetData(const std::string& key, T defaultValue) const {
        const StoredValue* v = Find(key);
        if (!v || v->IsNull()) return defaultValue;
        if (auto converted = v->template To<T>()) return std::move(*converted);
        return defaultValue;
    }
    std::string GetData(const std::string& key, const char* defaultValue) const {
        return GetData<std::string>(key, defaultValue);
    }

    // Stores one value (null removes the key) and saves, also when nothing changed. False when the value
    // cannot be stored (logged, nothing changed) or the preferences could not be written.
    bool SetData(const std::string& key, const DataValue& value);
    // Stores every pair and saves once. When any value cannot be stored nothing changes (logged).
    bool SetData(const DataBatch& data);

    // A copy of every key and value.
    std::map<std::string, StoredValue> GetAllData() const { return dataDict; }
    bool HasKey(const std::string& key) const { return dataDict.count(key) > 0; }
    // The stored value itself, or nullptr.
    const StoredValue* Find(const std::string& key) const;
    // Removes a present key and saves; nothing when absent.
    void DeleteKey(const std::string& key);
    // Empties the store, deletes the entry and flushes the preferences.
    void ClearAll();

    // New-item marks. state 0 marks the id new, anything else unmarks it; id 0 clears the list.
    void UpdateNewAnimal(int id, int state);
    void UpdateNewTrailing(int id, int state);
    // state 0 marks an unlisted id new; every other case unmarks it.
    void UpdateNewClothes(int id, int state);
    // 1 new, 2 seen, 0 none.
    int GetNewClothesSuitState(int id) const;
    // Raises a suit's mark; never lowers it (then nothing is written or sent).
    void UpdateNewClothesSuitState(int id, int state);
    bool HasNewClothesSuit() const;

    // The entry's text as it would be saved now.
    std::string SerializedText() const;

private:
    DataManager() = default;
    void LoadData();
    bool SaveData();
    void Apply(const std::string& key, const DataValue& value);
    void UpdateSkinMark(const std::string& key, int id, int state);

    static std::unique_ptr<DataManager> instance;
    std::map<std::string, StoredValue> dataDict;
};

}  // namespace game
