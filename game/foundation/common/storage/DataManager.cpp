/*
 * Loads one JSON object from the preferences into a map, answers reads from that map and writes
 * the whole map back after a change. SetData checks the DataValue first, then Apply changes the
 * map and SaveData stores its text. The mark methods read a list or map with GetData, edit that
 * copy, store it and only then send UpdateRedDot. Handlers run inside that send, so one that reads
 * the store finds the new marks.
 */
#include "game/foundation/common/storage/DataManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "game/foundation/common/event/EventCode.h"
#include "game/foundation/common/event/EventMng.h"
#include "game/foundation/common/storage/LocalKey.h"
#include "game/foundation/common/storage/RedDotType.h"

namespace game {

std::unique_ptr<DataManager> DataManager::instance;

namespace {

// Keeps the text of an entry that could not be read under a key of its own, never over another text.
std::string KeepUnreadable(engine::Preferences& prefs, const std::string& text) {
    std::string key = DataManager::BACKUP_KEY;
    // Stops at the first key that is free or already holds this same text, so meeting the same bad
    // entry again makes no second copy. With another text under BACKUP_KEY and the next key free,
    // n = 1 gives vandra_game_qesh_backup_1.
    for (int n = 1; prefs.HasKey(key) && prefs.GetString(key) != text; ++n)
        key = DataManager::BACKUP_KEY + "_" + std::to_string(n);
    prefs.SetString(key, text);
    prefs.Save();
    return key;
}

}  // namespace

DataManager& DataManager::Instance() {
    static bool resetHooked = false;
    // The flag outlives ResetInstance, so a store built again after a reset doesn't add a second
    // handler.
    if (!resetHooked) {
        resetHooked = true;
        engine::Engine::AddResetHandler([] { ResetInstance(); });
    }
    if (!instance) {
        instance.reset(new DataManager());
        instance->LoadData();
    }
    return *instance;
}

void DataManager::ResetInstance() { instance.reset(); }

void DataManager::LoadData() {
    auto& prefs = engine::Preferences::Get();
    const std::string text = prefs.GetString(SAVE_KEY);
    if (text.empty()) return;

    std::string reason;
    auto root = StoreJson::Parse(text, &reason);
    if (root && root->is_object()) {
        for (auto it = root->begin(); it != root->end(); ++it) dataDict[it.key()] = StoredValue::FromLoaded(it.value());
        return;
    }
    // Text such as [1] parses but isn't an object, so Parse reported no failure and the reason is
    // set here.
    if (root) reason = "root is not a JSON object";
    // Starting empty would let the next write replace the player's data, so keep the text first.
    const std::string kept = KeepUnreadable(prefs, text);
    engine::Log::Error(engine::FormatText("本地数据 {0} 无法读取（{1}），原文已保存到 {2}，以空数据继续",
                                          {SAVE_KEY, reason, kept}));
}

std::string DataManager::SerializedText() const {
    std::string out = "{";
    bool first = true;
    // std::map iterates in key order, so keys come out sorted whatever order they were set in; an
    // empty map gives {}.
    for (const auto& [key, value] : dataDict) {
        if (!first) out += ',';
        first = false;
        StoreJson::WriteString(key, out);
        out += ':';
        value.WriteTo(out);
    }
    out += '}';
    return out;
}

bool DataManager::SaveData() {
    auto& prefs = engine::Preferences::Get();
    prefs.SetString(SAVE_KEY, SerializedText());
    return prefs.Save();
}

// The pointer leads into the map: it survives changes to other keys, but not the removal of this
// one, ClearAll or ResetInstance.
const StoredValue* DataManager::Find(const std::string& key) const {
    auto it = dataDict.find(key);
    return it == dataDict.end() ? nullptr : &it->second;
}

void DataManager::Apply(const std::string& key, const DataValue& value) {
    // value() is nullptr for a refused value as well as for null, so callers must check ok() first
    // or a bad value would erase the key.
    if (const StoredValue* v = value.value())
        dataDict[key] = *v;
    else
        dataDict.erase(key);
}

bool DataManager::SetData(const std::string& key, const DataValue& value) {
    // The key is checked too because SerializedText ignores WriteString's result: a refused key
    // would be left out and its value written with no name, spoiling the whole text.
    if (!value.ok() || !StoreJson::IsValidUtf8(key)) {
        engine::Log::Error(engine::FormatText("本地数据 {0} 无法保存：{1}",
                                              {key, value.ok() ? "key is not UTF-8" : value.error()}));
        return false;
    }
    Apply(key, value);
    return SaveData();
}

bool DataManager::SetData(const DataBatch& data) {
    // Every pair is checked before the first Apply, so a bad one late in the batch leaves the
    // earlier keys untouched.
    for (const auto& [key, value] : data) {
        if (!value.ok() || !StoreJson::IsValidUtf8(key)) {
            engine::Log::Error(engine::FormatText("本地数据 {0} 无法保存：{1}",
                                                  {key, value.ok() ? "key is not UTF-8" : value.error()}));
            return false;
        }
    }
    // Applied in order, so the last pair wins when a key appears twice.
    for (const auto& [key, value] : data) Apply(key, value);
    return SaveData();
}

void DataManager::DeleteKey(const std::string& key) {
    if (dataDict.erase(key) > 0) SaveData();
}

void DataManager::ClearAll() {
    dataDict.clear();
    auto& prefs = engine::Preferences::Get();
    // SaveData would leave an entry holding {} instead of removing it.
    prefs.DeleteKey(SAVE_KEY);
    prefs.Save();
}

void DataManager::UpdateSkinMark(const std::string& key, int id, int state) {
    auto list = GetData(key, std::vector<int>{});
    if (id == 0) {
        list.clear();
    } else if (state != 0) {
        auto it = std::find(list.begin(), list.end(), id);
        if (it != list.end()) list.erase(it);
    } else {
        list.push_back(id);
    }
    SetData(key, list);
    // The payload's type is RedDotType, so a handler must ask TargetAs for exactly that; asking
    // for int yields nullptr.
    EventMng::dispatchEvent(EventCode::UpdateRedDot, RedDotType::skin);
}

void DataManager::UpdateNewAnimal(int id, int state) { UpdateSkinMark(LocalKey::NewAnimal, id, state); }

void DataManager::UpdateNewTrailing(int id, int state) { UpdateSkinMark(LocalKey::NewTrailing, id, state); }

void DataManager::UpdateNewClothes(int id, int state) {
    auto list = GetData(LocalKey::NewClothes, std::vector<int>{});
    auto it = std::find(list.begin(), list.end(), id);
    if (state == 0 && it == list.end())
        list.push_back(id);
    else if (it != list.end())
        list.erase(it);
    SetData(LocalKey::NewClothes, list);
    EventMng::dispatchEvent(EventCode::UpdateRedDot, RedDotType::clothes);
}

int DataManager::GetNewClothesSuitState(int id) const {
    auto marks = GetData(LocalKey::NewClothesSuit, std::map<int, int>{});
    auto it = marks.find(id);
    return it == marks.end() ? 0 : it->second;
}

void DataManager::UpdateNewClothesSuitState(int id, int state) {
    auto marks = GetData(LocalKey::NewClothesSuit, std::map<int, int>{});
    auto it = marks.find(id);
    const int current = it == marks.end() ? 0 : it->second;
    // Marks only rise: 1 to 2 is stored, 2 to 1 returns here, and so does state 0 for an unlisted
    // suit.
    if (current >= state) return;
    marks[id] = state;
    SetData(LocalKey::NewClothesSuit, marks);
    EventMng::dispatchEvent(EventCode::UpdateRedDot, RedDotType::clothes);
}

bool DataManager::HasNewClothesSuit() const {
    auto marks = GetData(LocalKey::NewClothesSuit, std::map<int, int>{});
    // Marks {5: 1, 9: 2} give true; {9: 2} alone gives false.
    return std::any_of(marks.begin(), marks.end(), [](const auto& kv) { return kv.second == 1; });
}

}  // namespace game
