/*
 * Plays taps on a board held twice: as lists of geese and fruit with their state, and as a cell
 * array of signed references into those lists. Tap changes both together, so a run can look up
 * what stands in the next cell without a search. The object copies as a plain value, which lets a
 * caller try a tap on a copy, and Key turns the changing parts into text for comparing boards.
 */
#include "tools/fruitgen/sim/FruitBoardState.h"

namespace fruitgen {

namespace {

constexpr int kSide = FruitLayout::kSide;

}  // namespace

FruitBoardState::FruitBoardState(const FruitLayout& layout) : board_(kSide * kSide, 0) {
    for (int i = 0; i < static_cast<int>(layout.pieces.size()); ++i) {
        const Piece& p = layout.pieces[static_cast<size_t>(i)];
        if (p.IsFruit()) {
            fruits.push_back({i, p.index, p.color, false});
            // Taken after the push, so the size is already the index + 1: the first fruit is
            // stored as -1, and 0 stays free for an empty cell.
            board_[static_cast<size_t>(p.index)] = -static_cast<int>(fruits.size());
        } else {
            Goose g{i,         p.index,    p.face,
                    p.color,   p.objType,  p.time,
                    p.addType, p.addValue, p.objType == 4 ? p.time : 0};
            geese.push_back(g);
            board_[static_cast<size_t>(p.index)] = static_cast<int>(geese.size());
        }
    }
}

int FruitBoardState::GooseAt(int cell) const {
    const int v = board_[static_cast<size_t>(cell)];
    return v > 0 ? v - 1 : -1;
}

int FruitBoardState::FruitAt(int cell) const {
    const int v = board_[static_cast<size_t>(cell)];
    return v < 0 ? -v - 1 : -1;
}

bool FruitBoardState::Locked(int goose) const {
    const Goose& g = geese[static_cast<size_t>(goose)];
    if (g.cover == 1) return g.coverVal > 0;
    if (g.cover == 2) return g.coverVal != 0;
    return false;
}

int FruitBoardState::Left() const {
    int n = 0;
    for (const Goose& g : geese) n += g.out ? 0 : 1;
    return n;
}

void FruitBoardState::Bump(int goose) {
    Goose& g = geese[static_cast<size_t>(goose)];
    if (g.kind != 4 || g.bombLeft <= 0) return;
    --g.bombLeft;
}

FruitBoardState::TapResult FruitBoardState::Tap(int goose) {
    TapResult r;
    Goose& g = geese[static_cast<size_t>(goose)];
    if (g.out) return r;
    if (Locked(goose)) {
        r.refused = true;
        return r;
    }
    const Step s = StepOf(g.face);
    int x = g.cell % kSide;
    int y = g.cell / kSide;
    // Its own cell is freed first: a goose that leaves needs no more clean-up, and one that stops
    // is written back at the end, even on the same cell.
    board_[static_cast<size_t>(g.cell)] = 0;
    for (;;) {
        const int nx = x + s.dx;
        const int ny = y + s.dy;
        if (nx < 0 || nx >= kSide || ny < 0 || ny >= kSide) {
            r.left = true;
            // The step off the edge counts too: from x 27 facing right, cells ends at 3.
            ++r.cells;
            break;
        }
        const int cell = nx + kSide * ny;
        if (const int other = GooseAt(cell); other >= 0) {
            Bump(goose);
            Bump(other);
            // Either goose can be the bomb, so both are checked after both bumps. A count of 2
            // drops to 1, then to 0 and loses; a count of 1 reaches 0 without losing.
            for (int b : {goose, other}) {
                const Goose& bg = geese[static_cast<size_t>(b)];
                if (bg.kind == 4 && bg.time >= 2 && bg.bombLeft == 0) r.lost = true;
            }
            break;
        }
        if (const int f = FruitAt(cell); f >= 0) {
            Fruit& fruit = fruits[static_cast<size_t>(f)];
            if (fruit.color != g.color) {
                Bump(goose);
                const Goose& bg = geese[static_cast<size_t>(goose)];
                if (bg.kind == 4 && bg.time >= 2 && bg.bombLeft == 0) r.lost = true;
                break;
            }
            fruit.gone = true;
            board_[static_cast<size_t>(cell)] = 0;
            ++r.eaten;
        }
        x = nx;
        y = ny;
        ++r.cells;
    }
    if (r.left) {
        // Marked out before the loop, so the goose that left doesn't step its own cover.
        g.out = true;
        for (Goose& other : geese) {
            if (other.out) continue;
            if (other.cover == 1 && other.coverVal > 0) --other.coverVal;
            if (other.cover == 2) other.coverVal = other.coverVal == 0 ? 1 : 0;
        }
        return r;
    }
    g.cell = x + kSide * y;
    board_[static_cast<size_t>(g.cell)] = goose + 1;
    return r;
}

std::string FruitBoardState::Key() const {
    std::string k;
    k.reserve(geese.size() * 6 + fruits.size());
    // The separators keep 1 and 23 apart from 12 and 3. Colours and facings are left out because a
    // tap doesn't change them.
    for (const Goose& g : geese) {
        k += std::to_string(g.out ? -1 : g.cell);
        k += ':';
        k += std::to_string(g.coverVal);
        k += ':';
        k += std::to_string(g.bombLeft);
        k += ',';
    }
    for (const Fruit& f : fruits) k += f.gone ? '0' : '1';
    return k;
}

}  // namespace fruitgen
