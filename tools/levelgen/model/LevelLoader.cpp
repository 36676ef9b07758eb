/*
 * Finds a level's row and the layout it names in the loaded configuration and hands the layout's
 * pieces and clouds to LevelModel::FromLayout. The row comes first because its ids choose the
 * layout, and each failed lookup returns false with a reason. The plain fields of out are filled
 * before the model is built, so a failed build leaves them changed but out.model as it was.
 */
#include "tools/levelgen/model/LevelLoader.h"

#include "game/foundation/config/ConfigManager.h"

namespace levelgen {

bool LevelLoader::FollowSwitch() {
    auto pub = game::ConfigManager::Ins().publicData();
    // Without public data the follow move counts as off.
    return pub && pub->followSwitch == 1;
}

bool LevelLoader::Main(int32_t level, bool dynamic, LoadedLevel& out, std::string* error) {
    auto& cm = game::ConfigManager::Ins();
    const int32_t max = cm.LevelMax();
    if (level < 1 || max < 1) {
        if (error)
            *error =
                "no level " + std::to_string(level) + " (the table has " + std::to_string(max) + " rows)";
        return false;
    }
    // With 100 rows, level 100 plays its own row and level 101 goes through getLoopLevel.
    const int32_t played = level > max ? cm.getLoopLevel(level) : level;
    auto row = cm.GetLevelConfigById(played);
    if (!row) {
        if (error) *error = "no level row " + std::to_string(played);
        return false;
    }
    // A dynamicsLevel of 0 or less means the row has no dynamic layout, so even a dynamic request
    // falls back to invokeId.
    const int32_t layoutId = dynamic && row->dynamicsLevel > 0 ? row->dynamicsLevel : row->invokeId;
    auto map = cm.getLevelMap(layoutId);
    if (!map) {
        if (error) *error = "no layout " + std::to_string(layoutId) + " for level " + std::to_string(played);
        return false;
    }
    out.level = played;
    out.layoutId = layoutId;
    out.lvProp = row->lvProp;
    out.rotated = row->isRotate == 1;
    return LevelModel::FromLayout(map->movables, map->clouds, LevelModel::ConfigKinds(),
                                  BoardFrame::Make(row->lvProp, out.rotated), ShapeBook::Shipped(),
                                  FollowSwitch(), out.model, error);
}

bool LevelLoader::Hard(int32_t level, float scaleCut, LoadedLevel& out, std::string* error) {
    auto& cm = game::ConfigManager::Ins();
    auto row = cm.GetHardLevelById(level);
    if (!row) {
        if (error) *error = "no hard level row " + std::to_string(level);
        return false;
    }
    auto map = cm.GetHardLevelMapById(row->invokeId);
    if (!map) {
        if (error)
            *error = "no hard layout " + std::to_string(row->invokeId) + " for hard level " +
                     std::to_string(level);
        return false;
    }
    out.level = level;
    out.layoutId = row->invokeId;
    // The reduced scale goes into both the result and the board frame: 1.0 with a cut of 0.05
    // gives 0.95.
    out.lvProp = row->lvProp - scaleCut;
    out.rotated = row->isRotate == 1;
    return LevelModel::FromLayout(map->movables, map->clouds, LevelModel::ConfigKinds(),
                                  BoardFrame::Make(out.lvProp, out.rotated), ShapeBook::Shipped(),
                                  FollowSwitch(), out.model, error);
}

}  // namespace levelgen
