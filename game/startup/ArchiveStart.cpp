/*
 * Reconciles the server archive with the local store by comparing their stamps: a newer archive is
 * written into the store, a newer local record is uploaded, and the caller gets the resulting data
 * either way.
 */
#include "game/startup/ArchiveStart.h"

#include "engine/core/Log.h"
#include "game/foundation/common/storage/DataManager.h"
#include "game/foundation/common/storage/StoreJson.h"
#include "sdk/facade/Tavik.h"

namespace game {

int64_t ArchiveStart::LocalStamp() { return DataManager::Instance().GetData<int64_t>(kLocalStampKey, 0); }

UserModel::StoreDict ArchiveStart::Merge(const engine::Json& archive) {
    auto& store = DataManager::Instance();
    int64_t archiveStamp = 0;
    // A missing or non-integer stamp counts as 0, so such an archive loses to a local record with
    // a positive stamp.
    if (archive.is_object() && archive.contains(kArchiveStampKey) &&
        archive[kArchiveStampKey].is_number_integer())
        archiveStamp = archive[kArchiveStampKey].get<int64_t>();
    const int64_t localStamp = LocalStamp();
    if (archiveStamp > localStamp) {
        engine::Log::Info("存档比本地新, 使用存档");
        DataManager::DataBatch batch;
        UserModel::StoreDict dict;
        for (const auto& [key, value] : archive.items()) {
            if (key == kArchiveStampKey) continue;
            dict[key] = StoredValue::FromLoaded(value);
            batch.emplace_back(key, DataValue(dict[key]));
        }
        // Stored along with the values; otherwise the same archive would still look newer at the
        // next merge.
        batch.emplace_back(kLocalStampKey, archiveStamp);
        store.SetData(batch);
        return store.GetAllData();
    }
    // The local record is as new or newer: the server gets all of it.
    auto local = store.GetAllData();
    engine::Json upload = engine::Json::object();
    for (const auto& [key, value] : local) {
        // Only keys that begin with "user_" are uploaded; the returned data keeps the others.
        if (key.rfind("user_", 0) != 0) continue;
        auto json = StoreJson::Parse(value.ToJsonText());
        upload[key] = json ? *json : engine::Json(nullptr);
    }
    // Equal stamps, such as 0 and 0 on a first run, upload nothing.
    if (localStamp > archiveStamp && !upload.empty()) {
        engine::Log::Info("本地比存档新, 上传本地存档");
        tavik::Tavik::SetArchiveData(upload);
    }
    return local;
}

}  // namespace game
