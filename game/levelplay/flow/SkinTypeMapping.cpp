/*
 * Deals the geese with typeID 0 out to the skins in use, in layout order: a leading block gets one
 * randomly drawn skin and the rest go to the others. The one-argument form only fetches the
 * player's skins and passes them on. The skin is drawn anew per call, so two calls for one layout
 * can give different results.
 */
#include "game/levelplay/flow/SkinTypeMapping.h"

#include <cmath>

#include "engine/core/Random.h"
#include "game/player/model/UserModel.h"

namespace game {

std::map<std::string, int32_t> SkinTypeMapping::CreateSkinTypeMapping(const std::vector<MovableData>& movables) {
    return CreateSkinTypeMapping(movables, UserModel::Ins().useAnimal());
}

std::map<std::string, int32_t> SkinTypeMapping::CreateSkinTypeMapping(const std::vector<MovableData>& movables,
                                                                      const std::vector<int32_t>& skins) {
    std::map<std::string, int32_t> out;
    if (skins.size() <= 1) return out;
    std::vector<const MovableData*> plain;
    for (const MovableData& m : movables)
        if (m.typeID == 0) plain.push_back(&m);
    if (plain.empty()) return out;

    const int32_t count = static_cast<int32_t>(plain.size());
    // Single precision, halves to even, as the count was always computed.
    const int32_t primaryCount = static_cast<int32_t>(std::nearbyint(static_cast<float>(count) * 0.6f));
    const int32_t primary = skins[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(skins.size())))];
    int32_t next = 0;
    for (; next < primaryCount && next < count; ++next) out[plain[static_cast<size_t>(next)]->index] = primary;

    const int32_t rest = count - next;
    std::vector<int32_t> others;
    for (int32_t s : skins)
        if (s != primary) others.push_back(s);

    // Three or more skins split the rest evenly, the first ones taking one extra each. With 10
    // geese and 4 skins, 6 wear the primary and 4 remain: per is 1 and extra is 1, so the others
    // get 2, 1 and 1.
    if (skins.size() >= 3) {
        const int32_t parts = static_cast<int32_t>(skins.size()) - 1;
        const int32_t per = rest / parts;
        const int32_t extra = rest % parts;
        for (size_t i = 0; i < others.size() && next < count; ++i) {
            const int32_t n = per + (static_cast<int32_t>(i) < extra ? 1 : 0);
            for (int32_t j = 0; j < n && next < count; ++j, ++next)
                out[plain[static_cast<size_t>(next)]->index] = others[i];
        }
        return out;
    }
    // Only two skins lead here. others holds one id, or none when both entries are equal, and then
    // skins[0] is the primary again.
    for (; next < count; ++next) {
        const int32_t skin = others.empty()
                                 ? skins[0]
                                 : others[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(others.size())))];
        out[plain[static_cast<size_t>(next)]->index] = skin;
    }
    return out;
}

}  // namespace game
