/*
 * Keeps the state of a board while it is being filled: which cells may take a piece, which are
 * owned and which are kept clear. The constructor settles the region once from the board frame;
 * after that only ownership and the kept marks change. A caller tests a candidate with Footprint
 * and LanesFree, then records it with Place, which checks nothing itself. FreeLanes is a snapshot
 * of the lanes at one moment, so a map handed to Blocks has to be rebuilt after each Place.
 */
#include "tools/levelgen/gen/CellGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <glm/geometric.hpp>

#include "game/level/grid/GridData.h"

namespace levelgen {

namespace {

constexpr float kTrackGap = 1.f;        // cell centres stay this far inside the track's inner faces
constexpr float kCircleMargin = 11.3f;  // and this far from the world origin (the play circle is at 12)
constexpr float kCircleGap = 0.25f;     // a goose meets the track at least this far inside the play circle

glm::vec2 Centre(int32_t cell) { return game::GridData::Ins().GetWorldPositionByIndex(cell); }

// How far from the world origin the track's inner faces lie: the nearest face of an edge across its thin side.
float TrackInside(const BoardFrame& frame) {
    // The first edge replaces this value instead of being compared with it, so a track lying
    // further out than 10 is still measured correctly.
    float inside = 10.f;  // the shipped track's, when the frame has no edges
    bool any = false;
    for (const Box2& e : frame.trackEdges) {
        const glm::vec2 size = e.max - e.min;
        const int thin = size.x < size.y ? 0 : 1;
        const float face = std::min(std::fabs(e.min[thin]), std::fabs(e.max[thin]));
        inside = any ? std::min(inside, face) : face;
        any = true;
    }
    return inside;
}

// Whether a plain goose leaving the cell, whichever way it faces, meets the track's inner faces (a square of
// half-size `inside`) with its probe while it is still inside the play circle, so that the track takes it.
bool MeetsTheTrackInsideTheCircle(const BoardFrame& frame, const glm::vec2& world, float inside, float probe) {
    // For each of the four facings, t is the distance to the first face of the square, and the
    // goose is handed over one probe length before it. With inside 10, a scaled probe of 1 and a
    // goose at (7.5, 8) facing +x, the hand-over is at (9, 8), 12.04 from the origin, so a play
    // circle of 12 rejects the cell.
    for (const glm::vec2 d : {glm::vec2(0.f, 1.f), glm::vec2(0.f, -1.f), glm::vec2(1.f, 0.f), glm::vec2(-1.f, 0.f)}) {
        const glm::vec2 w = glm::normalize(frame.DirToWorld(d));
        float t = std::numeric_limits<float>::max();
        // An axis the goose does not move along is skipped, as dividing by its near-zero part
        // would give a meaningless distance.
        for (int a = 0; a < 2; ++a)
            if (std::fabs(w[a]) > 1e-6f) t = std::min(t, ((w[a] > 0.f ? inside : -inside) - world[a]) / w[a]);
        // A probe that already reaches the face hands over at the cell itself, never behind it.
        const glm::vec2 handOver = world + w * std::max(0.f, t - probe * frame.scale);
        if (glm::length(handOver) >= frame.playCircle - kCircleGap) return false;
    }
    return true;
}

}  // namespace

// Region tests run in world space, with the frame's scale and rotation applied, while middle_
// averages unscaled cell centres so that FromMiddle compares like with like.
CellGrid::CellGrid(const BoardFrame& frame, const ShapeBook& shapes) : shapes_(shapes) {
    // Zero is a valid piece id, so empty cells need -1; the array's own zeroes would read as owned
    // by piece 0.
    owner_.fill(-1);
    glm::vec2 sum{0.f};
    int n = 0;
    const float inside = TrackInside(frame);
    const float margin = inside - kTrackGap;
    const float probe = shapes.Of(game::MovableType::Normal).raycastDistance;
    for (int32_t c = 0; c < kCells; ++c) {
        const glm::vec2 w = frame.ToWorld(Centre(c));
        const bool in = std::fabs(w.x) <= margin && std::fabs(w.y) <= margin &&
                        glm::length(w) <= kCircleMargin && MeetsTheTrackInsideTheCircle(frame, w, inside, probe);
        region_[static_cast<size_t>(c)] = in;
        if (in) {
            sum += Centre(c);
            ++n;
        }
    }
    middle_ = n ? sum / static_cast<float>(n) : glm::vec2(0.f);
}

// An empty result means the piece does not fit. Kept cells refuse it too, since Free covers both
// ownership and the kept marks.
std::vector<int32_t> CellGrid::Footprint(const Mover& p) const {
    std::vector<int32_t> cells = p.Cells(shapes_.Of(p.kind));
    const size_t expected = [&] {
        const MoverShape& s = shapes_.Of(p.kind);
        return static_cast<size_t>(std::lround(s.size.x)) * static_cast<size_t>(std::lround(s.size.y));
    }();
    // The list must cover the shape's rounded area: a 1 by 3 shape needs 3 cells, and fewer count
    // as no fit.
    if (cells.empty() || cells.size() < std::max<size_t>(expected, 1)) return {};
    for (int32_t c : cells)
        if (!InRegion(c) || !Free(c)) return {};
    return cells;
}

// Obstacles do not end a lane here; callers decide what stops it. Cells come nearest first, one
// start after another.
std::vector<int32_t> CellGrid::Lanes(const Mover& p) const {
    std::vector<int32_t> lanes;
    const auto& grid = game::GridData::Ins();
    const MoverShape& shape = shapes_.Of(p.kind);
    const std::vector<int32_t> own = p.Cells(shape);
    std::vector<glm::vec2> starts{p.pos};
    if (p.kind == game::MovableType::Elephant) starts = {p.pos - p.Right(), p.pos, p.pos + p.Right()};
    const glm::vec2 f = p.Forward();
    for (const glm::vec2& s : starts) {
        for (int k = 1; k < 31; ++k) {
            const glm::vec2 q = s + f * static_cast<float>(k);
            const auto rc = grid.GetGridPosition(q.x, q.y);
            if (rc.row < 0 || rc.row >= game::GridData::ROW || rc.col < 0 || rc.col >= game::GridData::COL)
                break;
            const int32_t cell = grid.GetIndex(rc.row, rc.col);
            // A piece longer than one cell has cells of its own ahead of its centre, and these
            // must not count as blocking it.
            if (std::find(own.begin(), own.end(), cell) != own.end()) continue;
            lanes.push_back(cell);
        }
    }
    return lanes;
}

bool CellGrid::LanesFree(const Mover& p) const {
    for (int32_t c : Lanes(p))
        if (!Free(c)) return false;
    return true;
}

void CellGrid::Place(int id, const std::vector<int32_t>& cells) {
    for (int32_t c : cells) owner_[static_cast<size_t>(c)] = id;
}

// Only owned cells stop a lane; kept ones do not. The numbers in the map are places in placed.
CellGrid::LaneMap CellGrid::FreeLanes(const std::vector<Mover>& placed) const {
    LaneMap map(kCells);
    for (size_t i = 0; i < placed.size(); ++i) {
        const Mover& p = placed[i];
        if (p.kind == game::MovableType::Farmer) continue;
        for (int32_t c : Lanes(p)) {
            if (owner_[static_cast<size_t>(c)] >= 0) break;  // already stopped there
            auto& at = map[static_cast<size_t>(c)];
            // Pieces are visited in rising order, so a repeat of the same piece can only be the
            // last entry.
            if (at.empty() || at.back() != static_cast<int>(i)) at.push_back(static_cast<int>(i));
        }
    }
    return map;
}

// Each stopped piece counts once: cells whose lanes hold {2} and {2, 5} give 2. The yaw test is an
// exact float comparison, so yaws must be built the same way, as multiples of 90.
int CellGrid::Blocks(const std::vector<int32_t>& cells, const LaneMap& lanes,
                     const std::vector<Mover>& placed, float yaw, int* sameWay) {
    std::vector<int> stopped;
    for (int32_t c : cells)
        for (int piece : lanes[static_cast<size_t>(c)])
            if (std::find(stopped.begin(), stopped.end(), piece) == stopped.end()) stopped.push_back(piece);
    if (sameWay) {
        *sameWay = 0;
        for (int piece : stopped) *sameWay += placed[static_cast<size_t>(piece)].yaw == yaw ? 1 : 0;
    }
    return static_cast<int>(stopped.size());
}

std::vector<int32_t> CellGrid::Frontier() const {
    std::vector<int32_t> cells;
    bool any = false;
    // Kept cells do not count as placed, so farmers alone still leave the board to start from its
    // middle.
    for (int32_t c = 0; c < kCells; ++c) any |= owner_[static_cast<size_t>(c)] >= 0;
    for (int32_t c = 0; c < kCells; ++c) {
        if (!InRegion(c) || !Free(c)) continue;
        if (!any) {
            if (FromMiddle(c) <= 1.6f) cells.push_back(c);
            continue;
        }
        const int row = c / 30, col = c % 30;
        const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        bool next = false;
        for (const auto& d : steps) {
            const int r = row + d[0], k = col + d[1];
            // Row and column are checked apart so that a neighbour never wraps: the cell after 29
            // in the index is 30, at the other end of the next row.
            next |= r >= 0 && r < 30 && k >= 0 && k < 30 && owner_[static_cast<size_t>(r * 30 + k)] >= 0;
        }
        if (next) cells.push_back(c);
    }
    return cells;
}

std::vector<int32_t> CellGrid::RegionCells() const {
    std::vector<int32_t> cells;
    for (int32_t c = 0; c < kCells; ++c)
        if (InRegion(c)) cells.push_back(c);
    return cells;
}

float CellGrid::FromMiddle(int32_t cell) const { return glm::length(Centre(cell) - middle_); }

}  // namespace levelgen
