/*
 * Builds a layout backwards: a goose is placed only while its lanes are free, so taking the geese
 * out in reverse order gives each a way out. Generate repeats Attempt with a new seed until one
 * succeeds. Attempt places farmers, then geese, turns them into table rows, adds covers and clouds
 * that still fit the reverse order, and has the Solver prove the result. One Rng runs through an
 * attempt, so adding, dropping or moving a draw changes the layouts made from a given seed.
 */
#include "tools/levelgen/gen/Generator.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "game/level/grid/GridData.h"
#include "tools/levelgen/gen/CellGrid.h"
#include "tools/levelgen/gen/Rng.h"
#include "tools/levelgen/sim/TapSimulator.h"

namespace levelgen {

using game::MovableType;

// A goose's place in geese is also its id in the CellGrid and its number in the LaneMap, so the
// list may only grow at its end.
struct Generator::Built {
    std::vector<Mover> farmers;
    std::vector<Mover> geese;  // in the order they were placed; cleared in the reverse order
};

namespace {

glm::vec2 Centre(int32_t cell) { return game::GridData::Ins().GetWorldPositionByIndex(cell); }

// Expects a point on the board; the row and column are passed on without a range check.
int32_t CellOf(const glm::vec2& p) {
    const auto rc = game::GridData::Ins().GetGridPosition(p.x, p.y);
    return game::GridData::Ins().GetIndex(rc.row, rc.col);
}

// Counts touching sides, not neighbours: two three-cell geese lying flush side by side score 3.
// This rewards tight packing.
int Adjacent(const CellGrid& grid, const std::vector<int32_t>& cells) {
    int n = 0;
    for (int32_t c : cells) {
        const int row = c / 30, col = c % 30;
        const int next[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (const auto& d : next) {
            const int r = row + d[0], k = col + d[1];
            if (r < 0 || r >= 30 || k < 0 || k >= 30) continue;
            const int32_t o = r * 30 + k;
            if (grid.Owner(o) >= 0 && std::find(cells.begin(), cells.end(), o) == cells.end()) ++n;
        }
    }
    return n;
}

}  // namespace

Generator::Generator(const ShapeBook& shapes, MechanismLookup kinds, Options options)
    : shapes_(shapes), kinds_(std::move(kinds)), options_(options) {}

// The frame is made from the plan just as in Attempt, so the simulated board has the scale and
// rotation that the cells were chosen for.
bool Generator::Model(const LayoutPlan& plan, const GeneratedLayout& layout, LevelModel& model,
                      std::string* error) const {
    return LevelModel::FromLayout(layout.movables, layout.clouds, kinds_,
                                  BoardFrame::Make(plan.scale, plan.rotated), shapes_, options_.followMove,
                                  model, error);
}

// out is written only on success, and the error carries the reason of the last attempt alone.
bool Generator::Generate(const LayoutPlan& plan, GeneratedLayout& out, std::string* error) const {
    std::string why = "no attempt";
    for (int a = 0; a < options_.attempts; ++a) {
        GeneratedLayout layout;
        // The attempt number goes into the seed, so each try draws differently while the whole
        // search can be repeated.
        if (Attempt(plan, Rng::Seed(plan.seed, static_cast<uint64_t>(a), 0x1e7e1), layout, why)) {
            layout.attempts = a + 1;
            out = std::move(layout);
            return true;
        }
    }
    if (error)
        *error = plan.Describe() + ": no layout after " + std::to_string(options_.attempts) + " attempts (" +
                 why + ")";
    return false;
}

bool Generator::Attempt(const LayoutPlan& plan, uint64_t seed, GeneratedLayout& out, std::string& why) const {
    Rng rng(seed);
    CellGrid grid(BoardFrame::Make(plan.scale, plan.rotated), shapes_);
    Built built;
    // Farmers go first: their patrols need several clear cells in a row near the rim, and the
    // geese then have to work round them.
    if (!PlaceFarmers(plan, rng, grid, built)) {
        why = "no room for the farmer's patrol";
        return false;
    }
    if (!PlaceGeese(plan, rng, grid, built)) {
        why = "no free cell with a way out";
        return false;
    }
    // The rows must exist before covers are chosen, because the planned order refers to pieces by
    // their place in movables.
    ToLayout(built, out);
    if (!AddCoversAndClouds(plan, rng, out)) {
        why = "covers and clouds do not fit the order";
        return false;
    }
    LevelModel model;
    std::string error;
    if (!Model(plan, out, model, &error)) {
        why = error;
        return false;
    }
    Solver::Options solverOptions = options_.solver;
    Solver solver(model, solverOptions);
    // The solver is not given the planned order. Any status other than solved drops the attempt,
    // even though an order is known.
    out.proof = solver.Solve();
    if (!out.proof.solved()) {
        why = std::string("the solver ") + SolveResult::StatusName(out.proof.status);
        return false;
    }
    return true;
}

bool Generator::PlaceFarmers(const LayoutPlan& plan, Rng& rng, CellGrid& grid, Built& built) const {
    const std::vector<int32_t> region = grid.RegionCells();
    // The farthest region cell sets the scale for "near the track"; starts more than 2.5 closer to
    // the middle are passed over.
    float far = 0.f;
    for (int32_t c : region) far = std::max(far, grid.FromMiddle(c));
    for (int f = 0; f < plan.farmers; ++f) {
        bool placed = false;
        for (int tries = 0; tries < 200 && !placed; ++tries) {
            const int32_t start =
                region[static_cast<size_t>(rng.Range(0, static_cast<int>(region.size()) - 1))];
            // Out towards the track, walking along it.
            if (grid.FromMiddle(start) < far - 2.5f) continue;
            // The length counts steps, so the patrol covers 3 or 4 cells.
            const int length = rng.Range(2, 3);
            const glm::vec2 a = Centre(start);
            // Walks across the larger coordinate and towards the middle of that side, which keeps
            // the path on the board. From (9, 4) it goes to (9, 3) and (9, 2).
            const glm::vec2 along = std::fabs(a.x) > std::fabs(a.y) ? glm::vec2(0.f, a.y > 0.f ? -1.f : 1.f)
                                                                    : glm::vec2(a.x > 0.f ? -1.f : 1.f, 0.f);
            std::vector<int32_t> cells;
            bool ok = true;
            for (int k = 0; k <= length && ok; ++k) {
                const int32_t c = CellOf(a + along * static_cast<float>(k));
                ok = grid.InRegion(c) && grid.Free(c);
                cells.push_back(c);
            }
            if (!ok) continue;
            Mover farmer;
            farmer.kind = MovableType::Farmer;
            farmer.typeID = plan.farmerTypeID;
            farmer.pos = a;
            farmer.yaw = 0.f;
            farmer.listed = false;
            farmer.farmerPath = {a, a + along * static_cast<float>(length)};
            // The index is the start cell as text; ToLayout sorts by it and reads the position
            // back from it.
            farmer.index = std::to_string(start);
            // Kept, not placed: geese can neither stand on the patrol nor have a lane across it,
            // yet it does not count as a neighbour in Frontier or Adjacent. Marking waits until
            // the whole path has passed, so a refused try leaves nothing behind.
            for (int32_t c : cells) grid.Keep(c);
            built.farmers.push_back(farmer);
            placed = true;
        }
        if (!placed) return false;
    }
    return true;
}

// Slot i is the i-th goose to be placed and so the i-th from the end to be cleared. The kinds are
// dealt to the slots first, then the cells are searched slot by slot.
bool Generator::PlaceGeese(const LayoutPlan& plan, Rng& rng, CellGrid& grid, Built& built) const {
    const int n = plan.geese;
    const bool guide = plan.firstCell.has_value();
    // Type 0 is a plain goose, and also marks a slot that no special kind has taken yet.
    std::vector<int32_t> kinds(static_cast<size_t>(n), 0);
    // Countdown geese go in last, so they are taken out among the first taps.
    std::vector<int32_t> timed, others;
    for (const auto& s : plan.specials) {
        auto info = kinds_(s.typeID);
        const bool isTime = info && info->gooseType == static_cast<int32_t>(MovableType::Time);
        for (int k = 0; k < s.count; ++k) (isTime ? timed : others).push_back(s.typeID);
    }
    // The guide goose takes the last slot and is plain, so no special may be dealt to it.
    const int usable = n - (guide ? 1 : 0);
    if (static_cast<int>(timed.size() + others.size()) > usable) return false;
    std::vector<int> slots(static_cast<size_t>(usable));
    std::iota(slots.begin(), slots.end(), 0);
    // Four slots more than needed leave some chance in the order: with 20 usable slots and 2
    // countdown geese, they land somewhere in slots 14 to 19.
    const int lateCount = std::min(usable, static_cast<int>(timed.size()) + 4);
    std::vector<int> late(slots.end() - lateCount, slots.end());
    rng.Shuffle(late);
    for (size_t k = 0; k < timed.size(); ++k) kinds[static_cast<size_t>(late[k])] = timed[k];
    std::vector<int> rest;  // the slots left for the other kinds
    for (int s : slots)
        if (kinds[static_cast<size_t>(s)] == 0) rest.push_back(s);
    rng.Shuffle(rest);
    if (rest.size() < others.size()) return false;
    for (size_t k = 0; k < others.size(); ++k) kinds[static_cast<size_t>(rest[k])] = others[k];

    // The guide goose's cell and way stay clear until it goes in last.
    Mover guideGoose;
    std::vector<int32_t> guideKept;
    if (guide) {
        guideGoose.pos = Centre(*plan.firstCell);
        guideGoose.yaw = plan.firstYaw;
        // The lanes begin in front of the goose, so its own cell is added separately. Keeping them
        // also stops other geese from getting a lane across the guide's way.
        guideKept = grid.Lanes(guideGoose);
        guideKept.push_back(*plan.firstCell);
        for (int32_t c : guideKept) grid.Keep(c);
    }

    // Type 0 and ids the lookup does not know keep the Mover's default kind.
    auto makePiece = [&](int32_t typeID, int32_t cell, float yaw) {
        Mover p;
        p.typeID = typeID;
        if (typeID != 0) {
            if (auto info = kinds_(typeID)) {
                p.kind = static_cast<MovableType>(info->gooseType);
                p.typeValue = info->typeValue;
            }
        }
        p.pos = Centre(cell);
        p.yaw = yaw;
        p.index = std::to_string(cell);
        return p;
    };

    for (int i = 0; i < n; ++i) {
        if (guide && i == n - 1) {
            // Has to come before the two tests below, since Free refuses kept cells and the guide
            // would be blocked by its own marks.
            for (int32_t c : guideKept) grid.Unkeep(c);
            Mover p = makePiece(0, *plan.firstCell, plan.firstYaw);
            // Only the cell and the way were kept, so a goose covering more than one cell can
            // still find the rest of its footprint taken.
            const auto cells = grid.Footprint(p);
            if (cells.empty() || !grid.LanesFree(p)) return false;
            grid.Place(static_cast<int>(built.geese.size()), cells);
            built.geese.push_back(p);
            continue;
        }
        const int32_t typeID = kinds[static_cast<size_t>(i)];
        struct Choice {
            Mover piece;
            std::vector<int32_t> cells;
            double score = -1e9;
        };
        Choice best;
        // One map serves all candidates of this slot, as nothing is placed while they are
        // compared.
        const CellGrid::LaneMap lanes = grid.FreeLanes(built.geese);
        // Refusing a candidate without free lanes is what makes the reverse order clearable; the
        // score only chooses among those that pass.
        auto consider = [&](int32_t cell, float yaw) {
            Mover p = makePiece(typeID, cell, yaw);
            std::vector<int32_t> cells = grid.Footprint(p);
            if (cells.empty() || !grid.LanesFree(p)) return;
            // Compact boards where pieces stand in each other's way, but few lines of geese that all
            // leave with one tap.
            int sameWay = 0;
            const int blocks = CellGrid::Blocks(cells, lanes, built.geese, yaw, &sameWay);
            // A piece stopping 3 geese, 1 of them facing its own way, with 2 touching sides, 5
            // cells from the middle and a draw of 0.5 scores 4 - 1 + 4 - 3 + 1.25 = 5.25. The
            // random part keeps boards from all growing alike.
            const double score = 2.0 * (blocks - sameWay) - 1.0 * sameWay + 2.0 * Adjacent(grid, cells) -
                                 0.6 * grid.FromMiddle(cell) + 2.5 * rng.Unit();
            if (score > best.score) best = {p, cells, score};
        };
        const std::vector<int32_t> frontier = grid.Frontier();
        if (!frontier.empty()) {
            // A sample of cells and facings is enough on most boards and keeps the choice varied;
            // the full scan below runs only when none of the draws fits.
            for (int tries = 0; tries < 48; ++tries)
                consider(frontier[static_cast<size_t>(rng.Range(0, static_cast<int>(frontier.size()) - 1))],
                         90.f * static_cast<float>(rng.Range(0, 3)));
        }
        if (best.cells.empty()) {
            std::vector<int32_t> pool = frontier;
            if (pool.empty()) pool = grid.RegionCells();
            // The first pass tries each frontier cell in four facings, the second the whole
            // region, so a piece may stand apart from the rest if nothing closer fits.
            for (int pass = 0; pass < 2 && best.cells.empty(); ++pass) {
                for (int32_t c : pool)
                    for (int d = 0; d < 4; ++d) consider(c, 90.f * static_cast<float>(d));
                pool = grid.RegionCells();
            }
        }
        // Earlier geese are not moved to make room; the attempt ends and Generate starts afresh.
        if (best.cells.empty()) return false;
        grid.Place(static_cast<int>(built.geese.size()), best.cells);
        built.geese.push_back(best.piece);
    }
    return true;
}

// Sorts farmers and geese together by cell, then points the clearing order at their new places.
void Generator::ToLayout(const Built& built, GeneratedLayout& out) const {
    struct Entry {
        const Mover* piece;
        int order;  // place in the clearing order, -1 for a farmer
    };
    std::vector<Entry> entries;
    for (const Mover& f : built.farmers) entries.push_back({&f, -1});
    const int n = static_cast<int>(built.geese.size());
    // The last goose placed is cleared first: of 10 geese, number 9 gets order 0 and number 0 gets
    // order 9.
    for (int i = 0; i < n; ++i) entries.push_back({&built.geese[static_cast<size_t>(i)], n - 1 - i});
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        // Compared as numbers, because as text "100" would come before "20".
        return std::stoi(a.piece->index) < std::stoi(b.piece->index);
    });
    out.movables.clear();
    std::vector<Action> order(static_cast<size_t>(n));
    for (size_t k = 0; k < entries.size(); ++k) {
        const Mover& p = *entries[k].piece;
        game::MovableData m;
        m.index = p.index;
        m.typeID = p.typeID;
        const glm::vec2 c = Centre(std::stoi(p.index));
        // The board is flat: the second coordinate becomes z and the height is 0.
        m.position = {c.x, 0.f, c.y};
        m.eulerAngles = p.yaw;
        for (const glm::vec2& q : p.farmerPath) m.paths.emplace_back(q.x, 0.f, q.y);
        out.movables.push_back(std::move(m));
        if (entries[k].order >= 0) {
            const Action::Kind kind =
                p.kind == MovableType::Elephant ? Action::Kind::Press : Action::Kind::Tap;
            // k is the place after sorting, which is why the order can only be filled in here.
            order[static_cast<size_t>(entries[k].order)] = {kind, static_cast<int>(k)};
        }
    }
    out.plannedOrder = std::move(order);
    out.clouds.clear();
}

// Plays the planned order on the bare board to learn what has happened before each goose's turn,
// then hands out covers and clouds whose counts are met by then. A replay on the covered board
// confirms the choice.
bool Generator::AddCoversAndClouds(const LayoutPlan& plan, Rng& rng, GeneratedLayout& out) const {
    if (plan.eggshells + plan.switches + plan.clouds == 0) return true;
    LevelModel model;
    if (!Model(plan, out, model, nullptr)) return false;
    // When each goose is tapped in the planned order: geese gone before, and those the track took.
    struct Seen {
        bool tapped = false;
        int removedBefore = 0;
        int trackBefore = 0;
    };
    std::vector<Seen> seen(out.movables.size());
    {
        BoardState state = model.start;
        const TapSimulator sim(model);
        int removed = 0, track = 0;
        for (const Action& a : out.plannedOrder) {
            // A goose no longer listed at its turn is passed over. Its tapped stays false, so it
            // gets no cover or cloud.
            if (!state.pieces[static_cast<size_t>(a.piece)].listed) continue;
            // Noted before the action runs, so the counts leave out the goose's own removal.
            seen[static_cast<size_t>(a.piece)] = {true, removed, track};
            const Outcome o = sim.Apply(state, a);
            // The counts are only worth using if the order plays out clearly, so an unsettled,
            // ambiguous or failed step drops the attempt.
            if (!o.settled || o.ambiguous || state.failed) return false;
            removed += o.removed;
            track += o.toTrack;
        }
        if (!state.won) return false;
    }
    // Each draw writes into movables, so the next one has to start again from this untouched copy.
    const std::vector<game::MovableData> bare = out.movables;
    for (int draw = 0; draw < 8; ++draw) {
        out.movables = bare;
        out.clouds.clear();
        std::vector<int> candidates;
        for (size_t i = 0; i < seen.size(); ++i)
            if (seen[i].tapped) candidates.push_back(static_cast<int>(i));
        rng.Shuffle(candidates);
        std::vector<bool> used(seen.size(), false);
        auto kindOf = [&](int i) { return model.start.pieces[static_cast<size_t>(i)].kind; };
        // Goes through the shuffled candidates until enough fit. The used marks are shared by the
        // three calls below, so a goose gets at most one of switch, eggshell and cloud. Asking for
        // 0 succeeds at once.
        auto take = [&](int wanted, auto fits, auto apply) {
            int got = 0;
            for (int i : candidates) {
                if (got == wanted) break;
                if (used[static_cast<size_t>(i)] || !fits(i)) continue;
                used[static_cast<size_t>(i)] = true;
                apply(i);
                ++got;
            }
            return got == wanted;
        };
        bool ok = take(
            plan.switches,
            [&](int i) {
                return kindOf(i) == MovableType::Normal && seen[static_cast<size_t>(i)].trackBefore >= 1;
            },
            [&](int i) {
                auto& m = out.movables[static_cast<size_t>(i)];
                m.aType = 2;
                // The parity of the track count at the goose's planned turn: 5 geese taken before
                // it give 1, and 4 give 0.
                m.aVal = seen[static_cast<size_t>(i)].trackBefore % 2;
            });
        ok = ok && take(
                       plan.eggshells,
                       [&](int i) {
                           const MovableType k = kindOf(i);
                           // Requiring at least coverMin also keeps the range drawn below from
                           // being upside down.
                           return (k == MovableType::Normal || k == MovableType::LongGoose) &&
                                  seen[static_cast<size_t>(i)].trackBefore >= plan.coverMin;
                       },
                       [&](int i) {
                           auto& m = out.movables[static_cast<size_t>(i)];
                           m.aType = 1;
                           // Never more than the track has taken by the planned turn: with limits
                           // 2 and 8 and 5 geese taken before, the value lies between 2 and 5.
                           m.aVal =
                               rng.Range(plan.coverMin,
                                         std::min(plan.coverMax, seen[static_cast<size_t>(i)].trackBefore));
                       });
        ok = ok && take(
                       plan.clouds,
                       [&](int i) {
                           // Clouds go by all geese removed before the turn, where eggshells and
                           // switches go by those the track took.
                           return kindOf(i) == MovableType::Normal &&
                                  out.movables[static_cast<size_t>(i)].aType == 0 &&
                                  seen[static_cast<size_t>(i)].removedBefore >= plan.cloudMin;
                       },
                       [&](int i) {
                           game::CloudData c;
                           // A cloud is tied to its goose by the cell number, not by the place in
                           // movables.
                           c.index = std::stoi(out.movables[static_cast<size_t>(i)].index);
                           c.count =
                               rng.Range(plan.cloudMin,
                                         std::min(plan.cloudMax, seen[static_cast<size_t>(i)].removedBefore));
                           out.clouds.push_back(c);
                       });
        // Too few fitting geese ends the call; another draw follows only when the replay below
        // does not win.
        if (!ok) return false;
        std::sort(out.clouds.begin(), out.clouds.end(),
                  [](const game::CloudData& a, const game::CloudData& b) { return a.index < b.index; });
        LevelModel covered;
        if (!Model(plan, out, covered, nullptr)) return false;
        bool won = false;
        // Covers can change what a tap does, so counts taken from the bare board are not proof
        // enough. On a win, out keeps this draw's covers and clouds.
        Solver(covered, options_.solver).Replay(out.plannedOrder, &won);
        if (won) return true;
    }
    return false;
}

}  // namespace levelgen
