/*
 * Decides what each layout is to hold: its number of geese, special kinds, covers, clouds, farmers
 * and seed. PlanAll sorts the main rows by level and notes where each kind first appears, because
 * MainPlan sets its amounts by how many levels ago that was. HardPlan needs no such history and
 * goes by the level number alone. Both turn a kind into table ids through TypeIDs and leave out a
 * goose kind or farmer that has none.
 */
#include "tools/levelgen/gen/ContentPlanner.h"

#include <algorithm>
#include <set>

#include "game/foundation/config/ConfigManager.h"
#include "game/level/movable/MovableType.h"
#include "tools/levelgen/gen/IntroducedKindCheck.h"
#include "tools/levelgen/gen/Rng.h"

namespace levelgen {

using game::MovableType;

namespace {

// These numbers are matched against a level row's mechanism and, in TypeIDs, against gooseType, so
// they have to agree with the tables.
constexpr int kBomb = 1, kTime = 2, kElephant = 3, kRebound = 4, kFarmer = 5, kCloud = 6, kLong = 7,
              kEggshell = 8, kSwitch = 9;
// The kinds that go into plan.specials; the remaining ones have fields of their own in the plan.
constexpr int kGooseKinds[] = {kBomb, kTime, kElephant, kRebound, kLong};

}  // namespace

std::vector<int32_t> ContentPlanner::TypeIDs(int kind) {
    std::vector<int32_t> ids;
    auto table = game::ConfigManager::Ins().getConfig<game::ConfigMechanism>();
    if (!table) return ids;
    for (const auto& [key, row] : table->data())
        if (row->gooseType == kind && row->id > 9) ids.push_back(row->id);
    // Plans pick ids by position, so sorting keeps the choice independent of the table's own
    // order.
    std::sort(ids.begin(), ids.end());
    return ids;
}

// Level 2 gives 9 geese, level 32 gives 99, and from level 33 on the cap of 100 holds.
int ContentPlanner::MainGeese(int32_t level) { return level <= 1 ? 4 : std::min(100, 3 * level + 3); }

// Level 1 gives 42 geese, and the cap of 96 is reached at level 10.
int ContentPlanner::HardGeese(int32_t level) { return std::min(96, 36 + 6 * level); }

// The variant only feeds the seed, so both layouts of a row ask for the same content and differ in
// how it is drawn.
LayoutPlan ContentPlanner::MainPlan(int32_t level, float scale, bool rotated,
                                    const std::map<int, int32_t>& introduced, int32_t layoutId,
                                    int variant) const {
    LayoutPlan plan;
    plan.table = LayoutPlan::Table::Main;
    plan.layoutId = layoutId;
    plan.level = level;
    plan.geese = MainGeese(level);
    plan.scale = scale;
    plan.rotated = rotated;
    plan.seed = Rng::Seed(seed_, static_cast<uint64_t>(layoutId), static_cast<uint64_t>(variant));
    if (level == 1) {
        // The first level's guide points at the goose on cell 405: it must be free to go.
        plan.firstCell = 405;
        plan.firstYaw = 180.f;
    }
    // Levels since the kind came in: introduced at 5, level 8 gives 3, level 5 gives 0 and level 4
    // gives -1, which stands for not yet known.
    auto since = [&](int kind) {
        auto it = introduced.find(kind);
        return it == introduced.end() || it->second > level ? -1 : level - it->second;
    };
    for (int kind : kGooseKinds) {
        const int age = since(kind);
        if (age < 0) continue;
        // The level that introduces a kind shows the number its dialog tells.
        auto ids = age == 0 ? IntroducedKindCheck::AgreeingIds(kind) : std::vector<int32_t>{};
        // Without an agreeing id the level still shows the kind, with any of its ids.
        if (ids.empty()) ids = TypeIDs(kind);
        if (ids.empty()) continue;
        int count = 0;
        if (age == 0) {
            count = kind == kTime ? 1 : kind == kLong ? 3 : 2;
        } else if ((level + kind) % 3 != 0) {
            // Kinds sit out every third level, each by its own offset. A bomb introduced at level
            // 4 is left out at level 20, as 20 + 1 divides by 3; at level 21 its age is 17 and it
            // gets 1 + 17 / 8 = 3.
            count = std::min(kind == kTime ? 2 : 4, 1 + age / 8);
        }
        if (count == 0) continue;
        // The id rotates with the level: with three ids, level 7 takes the one at place 1.
        plan.specials.push_back({ids[static_cast<size_t>(level) % ids.size()], count});
    }
    if (const int age = since(kFarmer); age >= 0 && (age == 0 || level % 2 == 0)) {
        const auto ids = TypeIDs(kFarmer);
        if (!ids.empty()) {
            plan.farmerTypeID = ids.front();
            plan.farmers = 1;
        }
    }
    // Past the introduction, level 8 has one cloud, level 9 has two and level 10 has none.
    if (const int age = since(kCloud); age >= 0 && (age == 0 || level % 3 != 1))
        plan.clouds = age == 0 ? 3 : 1 + level % 2;
    if (const int age = since(kEggshell); age >= 0 && (age == 0 || level % 2 == 0))
        plan.eggshells = age == 0 ? 3 : 2 + age / 10;
    if (const int age = since(kSwitch); age >= 0 && (age == 0 || level % 2 == 1 || level % 5 == 0))
        plan.switches = age == 0 ? 3 : 2;
    return plan;
}

LayoutPlan ContentPlanner::HardPlan(int32_t level, float scale, bool rotated, int32_t layoutId) const {
    LayoutPlan plan;
    plan.table = LayoutPlan::Table::Hard;
    plan.layoutId = layoutId;
    plan.level = level;
    plan.geese = HardGeese(level);
    plan.scale = scale;
    plan.rotated = rotated;
    // The changed base keeps a hard layout from sharing its seed with a main layout of the same
    // id.
    plan.seed = Rng::Seed(seed_ ^ 0x4a7dull, static_cast<uint64_t>(layoutId), 0);
    const int count = 2 + level / 4;
    auto add = [&](int kind, int n) {
        const auto ids = TypeIDs(kind);
        if (!ids.empty()) plan.specials.push_back({ids[static_cast<size_t>(level) % ids.size()], n});
    };
    // The conditions overlap on purpose of the mix: level 8 gets 2 time geese, 2 elephants and 5
    // long ones among its 84, but no bombs, covers or clouds.
    if (level % 3 != 2) add(kBomb, count);
    if (level % 3 == 2 || level >= 7) add(kTime, 2);
    if (level % 4 == 3 || level >= 8) add(kElephant, 2);
    if (level % 4 == 2) add(kRebound, count);
    if (level % 2 == 0) add(kLong, count + 1);
    if (level % 2 == 1) plan.eggshells = 3;
    if (level % 3 == 0) plan.switches = 3;
    if (level % 3 == 1) plan.clouds = 2;
    if (level >= 6 && level % 3 == 0) {
        const auto ids = TypeIDs(kFarmer);
        if (!ids.empty()) {
            plan.farmerTypeID = ids.front();
            plan.farmers = 1;
        }
    }
    // Upper limits for the counts that the generator draws for eggshells and clouds.
    plan.coverMax = 8;
    plan.cloudMax = 7;
    return plan;
}

std::vector<LayoutPlan> ContentPlanner::PlanAll(std::string* warnings) const {
    auto& cm = game::ConfigManager::Ins();
    std::vector<LayoutPlan> plans;
    std::set<int32_t> mainIds;
    auto levels = cm.getConfig<game::ConfigLevel>();
    std::map<int, int32_t> introduced;
    if (levels) {
        std::vector<game::ConfigLevel::Row> rows;
        for (const auto& [key, row] : levels->data()) rows.push_back(row);
        // A stable sort leaves rows of equal level in table order, which decides who owns a shared
        // layout id.
        std::stable_sort(rows.begin(), rows.end(),
                         [](const auto& a, const auto& b) { return a->level < b->level; });
        // emplace keeps the first entry, and with sorted rows that is the lowest level naming the
        // kind.
        for (const auto& row : rows)
            if (row->mechanism > 0) introduced.emplace(row->mechanism, row->level);
        for (const auto& row : rows) {
            const int ids[2] = {row->invokeId, row->dynamicsLevel};
            for (int variant = 0; variant < 2; ++variant) {
                const int32_t id = ids[variant];
                if (id <= 0) continue;
                if (!mainIds.insert(id).second) {
                    if (warnings)
                        *warnings += "levelMap " + std::to_string(id) +
                                     " is named by more than one level row; it is planned for the first\n";
                    continue;
                }
                plans.push_back(
                    MainPlan(row->level, row->lvProp, row->isRotate == 1, introduced, id, variant));
            }
        }
    }
    std::set<int32_t> hardIds;
    // Hard ids have a set of their own because they live in another table and may equal main ids.
    // Repeats are dropped without a warning.
    if (auto hard = cm.getConfig<game::ConfigHardlevel>()) {
        for (const auto& [key, row] : hard->data()) {
            if (row->invokeId <= 0 || !hardIds.insert(row->invokeId).second) continue;
            plans.push_back(HardPlan(row->level, row->lvProp, row->isRotate == 1, row->invokeId));
        }
    }
    return plans;
}

}  // namespace levelgen
