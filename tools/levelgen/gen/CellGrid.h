#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "tools/levelgen/model/BoardFrame.h"
#include "tools/levelgen/model/Mover.h"
#include "tools/levelgen/model/ShapeBook.h"

namespace levelgen {

// The generator's view of a board under construction: which cells pieces take, which cells may take
// one (the region inside the track), which are kept clear (a farmer's ground, the guide goose's way) and
// the lanes a piece leaves along. Probes run along cell centres, so a lane is free exactly when no piece
// takes a cell of it.
class CellGrid {
  public:
    static constexpr int kCells = 30 * 30;

    CellGrid(const BoardFrame& frame, const ShapeBook& shapes);

    bool InRegion(int32_t cell) const { return region_[static_cast<size_t>(cell)]; }
    bool Free(int32_t cell) const {
        return owner_[static_cast<size_t>(cell)] < 0 && !kept_[static_cast<size_t>(cell)];
    }
    int Owner(int32_t cell) const { return owner_[static_cast<size_t>(cell)]; }
    void Keep(int32_t cell) { kept_[static_cast<size_t>(cell)] = true; }
    void Unkeep(int32_t cell) { kept_[static_cast<size_t>(cell)] = false; }
    bool Kept(int32_t cell) const { return kept_[static_cast<size_t>(cell)]; }

    // The cells the piece would take; empty when one of them is off the region or taken.
    std::vector<int32_t> Footprint(const Mover& p) const;
    // The cells of the piece's lanes, from in front of it to the board's edge (an elephant has three).
    std::vector<int32_t> Lanes(const Mover& p) const;
    // No piece and no kept cell on the piece's lanes.
    bool LanesFree(const Mover& p) const;
    void Place(int id, const std::vector<int32_t>& cells);
    // For every cell, the placed pieces whose lanes run through it before anything stops them.
    using LaneMap = std::vector<std::vector<int>>;
    LaneMap FreeLanes(const std::vector<Mover>& placed) const;
    // How many pieces of the map a piece on the cells would stop; *sameWay counts those of them that face
    // the way the new piece faces (they would leave behind it in one follow move).
    static int Blocks(const std::vector<int32_t>& cells, const LaneMap& lanes,
                      const std::vector<Mover>& placed, float yaw, int* sameWay);
    // Free region cells next to a taken one; the cells round the region's middle while nothing is placed.
    std::vector<int32_t> Frontier() const;
    std::vector<int32_t> RegionCells() const;
    // Distance of a cell from the middle of the region, in cells.
    float FromMiddle(int32_t cell) const;

  private:
    const ShapeBook& shapes_;
    std::array<bool, kCells> region_{};
    std::array<bool, kCells> kept_{};
    std::array<int, kCells> owner_{};
    glm::vec2 middle_{0.f};
};

}  // namespace levelgen
