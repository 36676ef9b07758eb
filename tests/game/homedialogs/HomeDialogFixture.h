#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "game/foundation/common/storage/DataManager.h"
#include "game/foundation/common/storage/StoreJson.h"
#include "game/foundation/view/TipUI.h"
#include "game/levelui/LevelUiFixture.h"
#include "game/player/model/UserModel.h"

namespace homedialogs {

using engine::Json;

// The shipped templates and tables (LevelUiTest) with a player record loaded from stored values, the toasts
// shown and the stored record read back.
class HomeDialogTest : public leveluitest::LevelUiTest {
  protected:
    // Starts the player record as a returning player with these stored values: keys without the "user_"
    // prefix; records, lists and maps as JSON (stored as their text, as the record stores them).
    void Player(Json values) {
        Json entry = Json::object();
        values["isNew"] = false;
        values["loginTime"] = int64_t{1798279200};
        for (const auto& [key, value] : values.items())
            entry["user_" + key] = value.is_object() || value.is_array() ? Json(value.dump()) : value;
        prefs->SetString(game::DataManager::SAVE_KEY, entry.dump());
        game::DataManager::ResetInstance();
        game::UserModel::ResetInstance();
        game::UserModel::Ins().InitData(game::DataManager::Instance().GetAllData());
    }
    game::UserModel& um() { return game::UserModel::Ins(); }

    // The stored value of a player key ("user_" + key) as JSON; records parsed from their text.
    Json Stored(const std::string& key) const {
        const game::StoredValue* v = game::DataManager::Instance().Find("user_" + key);
        if (!v) return nullptr;
        if (v->Text()) {
            auto j = game::StoreJson::Parse(*v->Text());
            if (j && (j->is_object() || j->is_array())) return *j;
        }
        auto j = game::StoreJson::Parse(v->ToJsonText());
        return j ? *j : Json(nullptr);
    }

    // Texts of the toasts on the tips layer.
    std::vector<std::string> Toasts() {
        Frames(3);
        std::vector<std::string> out;
        for (auto* child : manager->tips->transform().children()) {
            auto* tip = child->gameObject()->GetComponent<game::TipUI>();
            if (tip && tip->lblDesc && child->gameObject()->activeSelf()) out.push_back(tip->lblDesc->text());
        }
        return out;
    }
    bool Toasted(const std::string& text) {
        auto all = Toasts();
        return std::find(all.begin(), all.end(), text) != all.end();
    }
};

}  // namespace homedialogs
