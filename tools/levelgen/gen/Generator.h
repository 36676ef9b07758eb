#pragma once
#include <string>

#include "tools/levelgen/gen/GeneratedLayout.h"
#include "tools/levelgen/gen/LayoutPlan.h"
#include "tools/levelgen/model/LevelModel.h"
#include "tools/levelgen/solve/Solver.h"

namespace levelgen {

class CellGrid;
class Rng;

// Builds layouts that can be cleared by construction: pieces are added one by one to a board that starts
// empty, each with a free way out past the pieces already there, so taking them away in the reverse order
// clears the board. New pieces prefer cells in the way of pieces already placed, so the board interlocks.
// Covers and clouds are then put where the planned order still clears them, and the solver proves the
// result from scratch. A plan and its seed always give the same layout.
class Generator {
  public:
    struct Options {
        int attempts = 30;
        Solver::Options solver;
        bool followMove = true;
    };

    Generator(const ShapeBook& shapes, MechanismLookup kinds, Options options);

    bool Generate(const LayoutPlan& plan, GeneratedLayout& out, std::string* error) const;
    // The model of a generated layout on the plan's board frame.
    bool Model(const LayoutPlan& plan, const GeneratedLayout& layout, LevelModel& model,
               std::string* error) const;

  private:
    struct Built;
    bool Attempt(const LayoutPlan& plan, uint64_t seed, GeneratedLayout& out, std::string& why) const;
    bool PlaceFarmers(const LayoutPlan& plan, Rng& rng, CellGrid& grid, Built& built) const;
    bool PlaceGeese(const LayoutPlan& plan, Rng& rng, CellGrid& grid, Built& built) const;
    void ToLayout(const Built& built, GeneratedLayout& out) const;
    bool AddCoversAndClouds(const LayoutPlan& plan, Rng& rng, GeneratedLayout& out) const;

    const ShapeBook& shapes_;
    MechanismLookup kinds_;
    Options options_;
};

}  // namespace levelgen
