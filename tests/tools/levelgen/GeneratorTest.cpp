// The generator: layouts that follow their plan, clear in the order they were built for, and come out the
// same for the same seed.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "ModelBuilder.h"
#include "tools/levelgen/gen/Generator.h"

using levelgen::GeneratedLayout;
using levelgen::Generator;
using levelgen::LayoutPlan;
using levelgen::LevelModel;
using namespace lgtest;

namespace {

// Fills in just the id, the goose count and the seed; a test that needs specials, covers, a turn
// or a scale sets them on the returned plan before generating.
LayoutPlan Plan(int geese, uint64_t seed) {
    LayoutPlan plan;
    plan.layoutId = 7;
    plan.geese = geese;
    plan.seed = seed;
    return plan;
}

class GeneratorTest : public ::testing::Test {
  protected:
    // Works with TestKinds and not with the shipped mechanism table, so the ids in a plan's
    // specials here mean what ModelBuilder.h says, for example 11 for a bomb of 3.
    Generator gen{levelgen::ShapeBook::Shipped(), TestKinds(), Generator::Options{}};

    // A failed generation is recorded with its reason but does not stop the test: the layout comes
    // back as it was left, so callers that index into it assert its size or contents first.
    GeneratedLayout Make(const LayoutPlan& plan) {
        GeneratedLayout out;
        std::string error;
        EXPECT_TRUE(gen.Generate(plan, out, &error)) << error;
        return out;
    }
    // Takes the plan along with the layout; pass the plan that the layout was made from.
    LevelModel ModelOf(const LayoutPlan& plan, const GeneratedLayout& layout) {
        LevelModel model;
        std::string error;
        EXPECT_TRUE(gen.Model(plan, layout, model, &error)) << error;
        return model;
    }
};

TEST_F(GeneratorTest, TheSameSeedGivesTheSameLayoutAndAnotherSeedAnother) {
    const GeneratedLayout a = Make(Plan(30, 5));
    const GeneratedLayout b = Make(Plan(30, 5));
    const GeneratedLayout c = Make(Plan(30, 6));
    // Boils a layout down to cell and whole-degree yaw in table order, such as "405/180 ". Type
    // ids, covers and clouds are not part of the comparison.
    auto text = [](const GeneratedLayout& g) {
        std::string t;
        for (const auto& m : g.movables)
            t += m.index + "/" + std::to_string(static_cast<int>(m.eulerAngles)) + " ";
        return t;
    };
    EXPECT_EQ(text(a), text(b));
    EXPECT_NE(text(a), text(c));
}

TEST_F(GeneratorTest, FollowsThePlanAndClearsInTheBuiltOrder) {
    LayoutPlan plan = Plan(40, 11);
    // Pairs of mechanism id and count. They add up to 2 + 1 + 2 + 2 + 3 = 10 and are taken out of
    // the 40 geese, which leaves 30 plain ones; the farmer comes on top, hence 41 movables.
    plan.specials = {{11, 2}, {13, 1}, {15, 2}, {16, 2}, {18, 3}};
    plan.farmerTypeID = 17;
    plan.farmers = 1;
    plan.eggshells = 2;
    plan.switches = 2;
    plan.clouds = 2;
    const GeneratedLayout g = Make(plan);
    ASSERT_EQ(g.movables.size(), 41u);
    std::map<int32_t, int> kinds;
    std::set<int32_t> cells;
    int eggshells = 0, switches = 0;
    const LevelModel model = ModelOf(plan, g);
    for (const auto& p : model.start.pieces) {
        // A piece's id is its position in the layout's movables, which leads from the model back
        // to the table row.
        const auto& m = g.movables[static_cast<size_t>(p.id)];
        ++kinds[m.typeID];
        eggshells += m.aType == 1;
        switches += m.aType == 2;
        if (p.kind == game::MovableType::Farmer) {
            // A patrol has two end points. The farmer is then left out of the overlap check below,
            // which covers the geese alone.
            EXPECT_EQ(m.paths.size(), 2u);
            continue;
        }
        for (int32_t c : p.Cells(model.shapes.Of(p.kind)))
            EXPECT_TRUE(cells.insert(c).second) << "cell " << c << " twice";
    }
    EXPECT_EQ(kinds, (std::map<int32_t, int>{{0, 30}, {11, 2}, {13, 1}, {15, 2}, {16, 2}, {17, 1}, {18, 3}}));
    EXPECT_EQ(eggshells, 2);
    EXPECT_EQ(switches, 2);
    EXPECT_EQ(g.clouds.size(), 2u);
    for (const auto& c : g.clouds) EXPECT_GE(c.count, plan.cloudMin);
    // Cell order, as the tables are kept.
    for (size_t i = 1; i < g.movables.size(); ++i)
        EXPECT_LT(std::stoi(g.movables[i - 1].index), std::stoi(g.movables[i].index));

    // The 40 geese without the farmer, which is a movable but is not tapped away.
    EXPECT_EQ(g.plannedOrder.size(), 40u);
    bool won = false;
    // The order is played through the simulator from the start of the board, so it has to win by
    // the rules of play and not just by the generator's bookkeeping.
    levelgen::Solver(model).Replay(g.plannedOrder, &won);
    EXPECT_TRUE(won);
    EXPECT_TRUE(g.proof.solved());
    bool proofWins = false;
    std::vector<levelgen::Action> proof;
    for (const auto& s : g.proof.steps) proof.push_back(s.action);
    levelgen::Solver(model).Replay(proof, &proofWins);
    EXPECT_TRUE(proofWins);
}

TEST_F(GeneratorTest, TheGuideGooseIsFreeToGoFirst) {
    LayoutPlan plan = Plan(4, 3);
    plan.firstCell = 405;
    plan.firstYaw = kDown;
    const GeneratedLayout g = Make(plan);
    const LevelModel model = ModelOf(plan, g);
    int guide = -1;
    for (const auto& p : model.start.pieces)
        if (p.index == "405") guide = p.id;
    // Stops here when no piece stands on cell 405, since -1 would be used as an index in the next
    // check.
    ASSERT_GE(guide, 0);
    EXPECT_EQ(model.start.pieces[static_cast<size_t>(guide)].yaw, kDown);
    EXPECT_TRUE(levelgen::TapSimulator(model).WayFree(model.start, guide));
    EXPECT_EQ(g.plannedOrder.front().piece, guide);
}

TEST_F(GeneratorTest, BoardsStayInsideTheTrackAlsoWhenTurned) {
    for (bool turned : {false, true}) {
        SCOPED_TRACE(turned);
        LayoutPlan plan = Plan(90, 21);
        plan.rotated = turned;
        plan.scale = 0.9f;
        const GeneratedLayout g = Make(plan);
        const LevelModel model = ModelOf(plan, g);
        for (const auto& p : model.start.pieces)
            for (int32_t c : p.Cells(model.shapes.Of(p.kind))) {
                // Goes through the frame so that the plan's turn and scale count. The limit
                // applies to the larger of the two coordinates, so it is a square around the
                // centre, measured at cell centres.
                const glm::vec2 w = model.frame.ToWorld(game::GridData::Ins().GetWorldPositionByIndex(c));
                EXPECT_LT(std::max(std::fabs(w.x), std::fabs(w.y)), 9.6f) << "cell " << c;
            }
        EXPECT_TRUE(g.proof.solved());
    }
}

TEST_F(GeneratorTest, APlanThatCannotFitFailsWithItsReason) {
    LayoutPlan plan = Plan(3, 1);
    // Five bombs cannot be taken out of three geese, so no choice of seed could satisfy this plan.
    plan.specials = {{11, 5}};
    GeneratedLayout out;
    std::string error;
    EXPECT_FALSE(gen.Generate(plan, out, &error));
    EXPECT_NE(error.find("no layout"), std::string::npos) << error;
}

}  // namespace
