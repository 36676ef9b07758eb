/*
 * Builds fruit boards backwards and keeps the first one the solver can clear. Build places the
 * geese in reverse order of leaving, each with a way out past those already placed, then lays
 * fruit on their ways and hands out countdowns, covers and bombs by leaving position. Generate
 * repeats this with a new seed for each attempt, because the extras are set from estimates and
 * only the solver's run confirms the board.
 */
#include "tools/fruitgen/gen/FruitGenerator.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "tools/fruitgen/solve/FruitSolver.h"
#include "tools/levelgen/gen/Rng.h"

namespace fruitgen {

namespace {

constexpr int kSide = FruitLayout::kSide;
constexpr int kGuideCell = 370;
constexpr Face kFaces[] = {Face::up, Face::right, Face::down, Face::left};

// The cells ahead of a cell to the board's edge.
std::vector<int> PathOf(int cell, Face face) {
    std::vector<int> out;
    const Step s = StepOf(face);
    // Starts one step ahead, so the cell itself is not in the path, and a cell on the edge that
    // faces outward has an empty one.
    for (int x = cell % kSide + s.dx, y = cell / kSide + s.dy; x >= 0 && x < kSide && y >= 0 && y < kSide;
         x += s.dx, y += s.dy)
        out.push_back(x + kSide * y);
    return out;
}

struct Placed {
    int cell;
    Face face;
    int color;
};

}  // namespace

bool FruitGenerator::InArea(int x, int y, bool rotated) {
    // The margin is the same on all four sides and both bounds are included.
    const int lo = rotated ? 8 : 5;
    const int hi = kSide - 1 - lo;
    return x >= lo && x <= hi && y >= lo && y <= hi;
}

std::optional<FruitLayout> FruitGenerator::Generate(const FruitPlan& plan, float lvProp, uint64_t seed,
                                                    int attempts) const {
    for (int a = 0; a < attempts; ++a) {
        auto layout = Build(plan, lvProp, levelgen::Rng::Seed(seed, static_cast<uint64_t>(a)));
        if (!layout) continue;
        if (FruitSolver(schedule_).Solve(*layout).solved) return layout;
    }
    return std::nullopt;
}

std::optional<FruitLayout> FruitGenerator::Build(const FruitPlan& plan, float lvProp, uint64_t seed) const {
    levelgen::Rng rng(seed);
    std::map<int, int> pieceAt;  // cell -> colour (goose: colour + 100)
    std::set<int> reserved;
    std::vector<Placed> geese;               // in placement order
    std::vector<std::pair<int, int>> fruit;  // (cell, colour)
    const int n = plan.geese;
    // The guide goose leaves first: its row to the right stays clear for it.
    if (plan.guide) {
        reserved.insert(kGuideCell);
        for (int c : PathOf(kGuideCell, Face::right)) reserved.insert(c);
    }

    // Checks the way only against pieces placed so far; a goose placed later may stand in it
    // because it leaves earlier. Reserved cells may be crossed but not stood on.
    auto freeFor = [&](int cell, Face face, int color) {
        if (pieceAt.count(cell) || reserved.count(cell)) return false;
        for (int c : PathOf(cell, face)) {
            auto it = pieceAt.find(c);
            // Fruit of the goose's own colour does not block it, but every goose does: for colour
            // 3, fruit is stored as 3 and a goose of that colour as 103.
            if (it != pieceAt.end() && it->second != color) return false;
        }
        return true;
    };
    for (int i = 0; i < n; ++i) {
        const bool guideGoose = plan.guide && i == n - 1;
        bool placed = false;
        for (int tries = 0; tries < 600 && !placed; ++tries) {
            int cell = 0;
            Face face = kFaces[rng.Range(0, 3)];
            const int color = rng.Range(1, 7);
            if (guideGoose) {
                cell = kGuideCell;
                face = Face::right;
                // The guide goose is placed last, so nothing else needs keeping out of its row.
                // Left in place, the reservation would make freeFor refuse the goose its own cell.
                reserved.clear();
            } else if (!geese.empty() && rng.Chance(0.7)) {
                // In the way of a goose already placed, so it has to go first.
                const Placed& other =
                    geese[static_cast<size_t>(rng.Range(0, static_cast<int>(geese.size()) - 1))];
                const auto path = PathOf(other.cell, other.face);
                if (path.empty()) continue;
                // Picks among the first six cells of the other goose's path, or fewer if the path
                // is shorter.
                cell =
                    path[static_cast<size_t>(rng.Range(0, std::min(5, static_cast<int>(path.size()) - 1)))];
            } else {
                cell = rng.Range(0, kSide - 1) + kSide * rng.Range(0, kSide - 1);
            }
            if (!InArea(cell % kSide, cell / kSide, plan.rotated)) continue;
            if (!freeFor(cell, face, color)) continue;
            geese.push_back({cell, face, color});
            pieceAt[cell] = color + 100;
            // Fruit of its colour on its way.
            std::vector<int> spots;
            for (int c : PathOf(cell, face))
                if (!pieceAt.count(c) && InArea(c % kSide, c / kSide, plan.rotated) && !reserved.count(c))
                    spots.push_back(c);
            rng.Shuffle(spots);
            const int want = guideGoose ? 1 : rng.Range(plan.fruitMin, plan.fruitMax);
            if (guideGoose) spots = {kGuideCell + 2};
            for (int k = 0; k < want && k < static_cast<int>(spots.size()); ++k) {
                pieceAt[spots[static_cast<size_t>(k)]] = color;
                fruit.emplace_back(spots[static_cast<size_t>(k)], color);
            }
            placed = true;
        }
        // One goose without a place after 600 tries gives up the whole board, and Generate goes on
        // to its next seed.
        if (!placed) return std::nullopt;
    }

    // Solution order: the reverse of placement. Position k leaves k-th.
    FruitLayout layout;
    layout.lvProp = lvProp;
    layout.rotated = plan.rotated;
    std::vector<Piece> gp(static_cast<size_t>(n));
    double clock = 0.0;
    std::vector<double> tapTime(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k) {
        // Turns placement order round: with five geese, position 0 is geese[4], the last one
        // placed.
        const Placed& g = geese[static_cast<size_t>(n - 1 - k)];
        tapTime[static_cast<size_t>(k)] = clock;
        const int cells = static_cast<int>(PathOf(g.cell, g.face).size()) + 1;
        clock = schedule_.NextTap(clock, FruitSolver::RunSteps(cells, lvProp));
    }
    // Kinds and covers by solution position; countdowns among the first to leave, covers among the later.
    std::vector<int> order(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k) order[static_cast<size_t>(k)] = k;
    const int skip = plan.guide ? 1 : 0;
    std::vector<int> early(order.begin() + skip, order.begin() + std::min(n, skip + 4));
    // The two ranges overlap: with ten geese and no guide, early holds positions 0 to 3 and late 2
    // to 9. nextLate passes over positions that already have a kind or a cover.
    std::vector<int> late(order.begin() + std::min(n, 2 + skip), order.end());
    rng.Shuffle(early);
    rng.Shuffle(late);
    std::map<int, int> kind, cover, coverVal, time;
    int e = 0;
    for (int i = 0; i < plan.countdowns && e < static_cast<int>(early.size()); ++i, ++e) {
        const int k = early[static_cast<size_t>(e)];
        kind[k] = 3;
        // Leaves 25 seconds beyond the estimated tap and the margin, rounds up to a multiple of 5
        // and adds 0 to 20. A tap at 12 with a margin of 3 needs 40, giving 40 to 60.
        const double need = tapTime[static_cast<size_t>(k)] + schedule_.countdownMargin + 25.0;
        time[k] = static_cast<int>(std::ceil(need / 5.0) * 5.0) + 5 * rng.Range(0, 4);
    }
    size_t l = 0;
    auto nextLate = [&]() -> int {
        while (l < late.size() && (kind.count(late[l]) || cover.count(late[l]))) ++l;
        return l < late.size() ? late[l++] : -1;
    };
    for (int i = 0; i < plan.eggshells; ++i)
        if (int k = nextLate(); k >= 1) {
            cover[k] = 1;
            // Only k geese leave before this one, so the count may not exceed k: position 2 gets 1
            // or 2, and from position 4 on the limit is 4.
            coverVal[k] = rng.Range(1, std::min(k, 4));
        }
    for (int i = 0; i < plan.switches; ++i)
        if (int k = nextLate(); k >= 1) {
            cover[k] = 2;
            // Turned once by each of the k geese before it, the value comes back to 0 at this
            // goose's turn: for k = 3 it goes 1, 0, 1, 0.
            coverVal[k] = k % 2;
        }
    for (int i = 0; i < plan.bombs; ++i)
        if (int k = nextLate(); k >= 0) {
            kind[k] = 4;
            time[k] = rng.Range(2, 3);
        }
    // The maps are keyed by leaving position, so they have to be read here, before the sort by
    // cell loses that order.
    for (int k = 0; k < n; ++k) {
        const Placed& g = geese[static_cast<size_t>(n - 1 - k)];
        Piece p;
        p.index = g.cell;
        p.face = g.face;
        p.color = g.color;
        p.objType = kind.count(k) ? kind[k] : 2;
        p.time = time.count(k) ? time[k] : 0;
        p.addType = cover.count(k) ? cover[k] : 0;
        p.addValue = coverVal.count(k) ? coverVal[k] : 0;
        gp[static_cast<size_t>(k)] = p;
    }
    // Pieces in cell order, fruit after the geese, as a board reads.
    std::sort(gp.begin(), gp.end(), [](const Piece& a, const Piece& b) { return a.index < b.index; });
    std::sort(fruit.begin(), fruit.end());
    layout.pieces = gp;
    for (const auto& [cell, color] : fruit) layout.pieces.push_back({cell, 1, Face::up, color, 0, 0, 0});
    return layout;
}

}  // namespace fruitgen
