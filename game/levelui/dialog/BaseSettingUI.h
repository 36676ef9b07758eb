#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/graphics/Image.h"

namespace game {

// The switch panel of the settings dialogs: music, sound, vibration and, where the tuning offers it, the
// real-time shadows. A switch that is off is drawn grey. The three sound switches are kept in the local
// store ("local_music_switch", "local_sound_switch", "local_vibrator_switch"; 1 on), the shadow choice in
// the player record.
class BaseSettingUI : public engine::Component {
public:
    engine::Ref<engine::GameObject> HDNode;
    // Music 0, sound 1, vibration 2, shadow 3.
    std::array<engine::Ref<engine::ui::Image>, 4> switchImgs;
    bool _isShadow = true;

    void onClickMusic();
    void onClickSound();
    void onClickVibrator();
    void onClickHd();
    // Whether switch i is drawn as on.
    bool IsOn(int i) const;

    void ReadFields(const engine::FieldReader& f) override;

protected:
    void Awake() override;

private:
    void SetSwitch(int i, bool on);
    // Flips a stored switch: 0 when it was 1, else 1. Answers the new value.
    static int Toggle(const std::string& key);
};

}  // namespace game
