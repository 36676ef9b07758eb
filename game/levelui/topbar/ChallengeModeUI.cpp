/*
 * Keeps the challenge bar in step with the run: the second-level marker and the icon row are set
 * on waking and again on each ChallengeNextLv event. The kinds come from the level's data and are
 * turned into icons cloned from a template read with the fields, so ReadFields has to come before
 * Awake for icons to appear. A tap sends the kind out as an event, and the bar does not show the
 * hint itself.
 */
#include "game/levelui/topbar/ChallengeModeUI.h"

#include <algorithm>
#include <string>

#include "engine/assets/Instantiate.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/foundation/common/event/EventCode.h"
#include "game/foundation/common/event/EventMng.h"
#include "game/foundation/common/util/Constant.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/foundation/helper/GameHelper.h"
#include "game/level/data/GameDataMng.h"
#include "game/challenge/model/ChallengeModel.h"
#include "game/levelui/common/UiFields.h"

namespace game {

void ChallengeModeUI::Awake() {
    InitLevel();
    CheckMechanics();
    EventMng::addEventListener(EventCode::ChallengeNextLv,
                               EventListenerDelegate(this, &ChallengeModeUI::OnChallengeNextLv));
}

// Takes the listener off with the same object and method that Awake gave, so that no event reaches
// a destroyed bar.
void ChallengeModeUI::OnDestroy() {
    EventMng::removeEventListener(EventCode::ChallengeNextLv,
                                  EventListenerDelegate(this, &ChallengeModeUI::OnChallengeNextLv));
}

void ChallengeModeUI::OnChallengeNextLv(const EventStruct&) {
    ++level;
    InitLevel();
    CheckMechanics();
}

void ChallengeModeUI::InitLevel() { UiFields::Show(levelObj, ChallengeModel::Ins().ChallengeLevelIndex() == 2); }

// Sheep levels get their list from ChallengeModel; others are read goose by goose from the level's
// map, and a missing row or map gives an empty list. Geese of kinds 8, 3, 8 and 0 give {8, 3}:
// repeats and zeros are dropped.
std::vector<int32_t> ChallengeModeUI::LevelKinds(int32_t challengeLevel) {
    if (GameDataMng::Ins().IsSheepType()) return ChallengeModel::Ins().GetSheepLevelMechanismList(challengeLevel, true);
    std::vector<int32_t> kinds;
    ConfigManager& cfg = ConfigManager::Ins();
    auto row = cfg.GetHardLevelById(challengeLevel);
    auto layout = row ? cfg.GetHardLevelMapById(row->invokeId) : nullptr;
    if (!layout) return kinds;
    for (const MovableData& goose : layout->movables) {
        // An aType of 1 or 2 decides the kind whatever the typeID is; only otherwise is the typeID
        // looked up.
        int32_t kind = 0;
        if (goose.aType == 1)
            kind = 8;
        else if (goose.aType == 2)
            kind = 9;
        else if (goose.typeID > 0) {
            auto mech = cfg.MovableTypeCfg(goose.typeID);
            kind = mech ? mech->gooseType : 0;
        }
        if (kind > 0 && std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) kinds.push_back(kind);
    }
    return kinds;
}

engine::GameObject* ChallengeModeUI::MakeIcon() {
    if (!iconTemplate_ || !mechanics) return nullptr;
    engine::GameObject* icon = engine::Instantiate(*iconTemplate_, mechanics.get(), true);
    if (icon) icon->setName(iconTemplate_->name());
    return icon;
}

void ChallengeModeUI::CheckMechanics() {
    if (!mechanics) return;
    engine::Transform& row = mechanics->transform();
    // The row's first child is the icon template, kept hidden; it is made once from the template field.
    if (row.childCount() == 0) {
        if (engine::GameObject* first = MakeIcon()) first->SetActive(false);
    }
    // Runs backwards because DestroyImmediate shortens the row at once and would shift the indexes
    // still to come. It stops at 1 to spare the template at 0.
    for (int i = row.childCount() - 1; i >= 1; --i) engine::DestroyImmediate(row.GetChild(i)->gameObject());
    const auto& names = Constant::ChallengeMechanismNames;
    for (int32_t kind : LevelKinds(ChallengeModel::Ins().CurChallengeLevel())) {
        engine::GameObject* icon = MakeIcon();
        if (!icon) return;
        icon->SetActive(true);
        engine::Transform& t = icon->transform();
        if (t.childCount() > 0) {
            if (auto* img = t.GetChild(0)->gameObject()->GetComponent<engine::ui::Image>())
                GameHelper::LoadImage(img, "Assets/Res/mechanism/" + std::to_string(kind) + ".png", true);
        }
        if (t.childCount() > 1) {
            // The names are indexed by the kind itself, so a kind beyond the table gets an empty
            // label instead of a read past its end.
            if (auto* label = t.GetChild(1)->gameObject()->GetComponent<engine::ui::Text>())
                label->setText(kind >= 0 && kind < static_cast<int32_t>(names.size()) ? names[kind] : "");
        }
        // The kind is captured by value, as the loop variable is gone by the time of a tap. Icons
        // are made afresh on each rebuild, so each has one listener from here.
        if (auto* button = icon->GetComponent<engine::ui::Button>())
            button->onClick().AddListener([kind] { EventMng::dispatchEvent(EventCode::ShowMechanismTip, kind); });
    }
}

void ChallengeModeUI::ReadFields(const engine::FieldReader& f) {
    levelObj = UiFields::Obj(f, "levelObj");
    mechanics = UiFields::Obj(f, "mechanics");
    level = f.Get<int32_t>("level", level);
    if (f.Has("iconTemplate")) {
        std::string error;
        iconTemplate_ = engine::Template::FromJson(f.json().at("iconTemplate"), "ChallengeModeUI/iconTemplate", error);
        // With no valid template MakeIcon returns null, and CheckMechanics leaves the row without
        // new icons.
        if (!iconTemplate_) engine::Log::Error("ChallengeModeUI: 图标模板无效: " + error);
    }
}

VANDRA_REGISTER_COMPONENT(ChallengeModeUI, "ChallengeModeUI")

}  // namespace game
