/*
 * Fills one award cell from a record: setData writes the text LabelText picks for the mode, then
 * loads the icon and scales it. The label and the icon are handled separately, so a cell that has
 * just one of them still shows it.
 */
#include "game/home/AwardItem.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/foundation/helper/GameHelper.h"
#include "game/player/award/AwardType.h"

namespace game {

void AwardItem::ReadFields(const engine::FieldReader& f) {
    // A missing key keeps the reference already held; an object without the component clears it.
    if (auto* o = f.Object("icon")) icon = o->GetComponent<engine::ui::Image>();
    if (auto* o = f.Object("numLab")) numLab = o->GetComponent<engine::ui::Text>();
    isSmall = f.Get<bool>("isSmall", isSmall);
    iconScale = f.Get<float>("iconScale", iconScale);
}

std::optional<std::string> AwardItem::LabelText(const AwardData& data, int txtTp) {
    const std::string num = std::to_string(data.num);
    switch (txtTp) {
        case 1:
            return engine::FormatText("x{0}", {num});
        // Animals, trails and decorations show kind and name without an amount, so a trail named A
        // reads "拖尾-A". Other types add it: five of B read "Bx5".
        case 2:
            switch (static_cast<AwardType>(data.type)) {
                case AwardType::animal:
                    return "动物-" + data.name;
                case AwardType::trail:
                    return "拖尾-" + data.name;
                case AwardType::decorate:
                    return "装扮-" + data.name;
                default:
                    return engine::FormatText("{0}x{1}", {data.name, num});
            }
        case 3:
            return data.name;
        default:
            // No value is not an empty text: setData then leaves the label as it stands.
            return std::nullopt;
    }
}

float AwardItem::SmallFactor(int type) {
    switch (static_cast<AwardType>(type)) {
        case AwardType::animal:
            return 0.35f;
        case AwardType::trail:
            return 0.3f;
        case AwardType::decorate:
            return 0.5f;
        default:
            return 0.25f;
    }
}

void AwardItem::setData(const AwardData* data, int txtTp) {
    if (!data) return;
    if (auto* lab = numLab.get())
        if (auto text = LabelText(*data, txtTp)) lab->setText(*text);
    if (auto* img = icon.get()) {
        GameHelper::LoadImage(img, data->icon, true);
        // A small trail cell with iconScale 2 gets 2 * 0.3 = 0.6. The scale is set outright, so
        // filling a cell again does not shrink it further.
        const float scale = iconScale * (isSmall ? SmallFactor(data->type) : 1.f);
        img->transform().setLocalScale(engine::Vec3(scale));
    }
}

VANDRA_REGISTER_COMPONENT(AwardItem, "AwardItem")

}  // namespace game
