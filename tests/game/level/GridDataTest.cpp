/*
 * Checks the arithmetic between cell indices, rows and columns, and world positions on a board of
 * 30 by 30 unit cells centred on the origin. Parameterised suites cover index corners and rounding
 * ties, and plain tests cover extreme values and neighbours, through static calls or the shared
 * GridData::Ins() object. GridSnapTest instead builds real engine objects and snaps them through
 * their transforms, with and without a scaled or turned parent. Init() is called in one test only
 * and writes to the shared object.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "TestWorld.h"
#include "engine/core/GameObject.h"
#include "game/level/grid/GridData.h"

using game::GridData;

namespace {

struct IndexCase {
    int32_t index;
    int32_t row;
    int32_t col;
};

class GridIndexTest : public ::testing::TestWithParam<IndexCase> {};

TEST_P(GridIndexTest, IndexRowColRoundTrip) {
    const auto& c = GetParam();
    const auto rc = GridData::Ins().GetRowCol(c.index);
    EXPECT_EQ(rc.row, c.row);
    EXPECT_EQ(rc.col, c.col);
    EXPECT_EQ(GridData::Ins().GetIndex(c.row, c.col), c.index);
}

// The cases sit where the index wraps: 29 is the last column of row 0 and 30 is the first of row
// 1. 405 is 13 * 30 + 15.
INSTANTIATE_TEST_SUITE_P(Corners, GridIndexTest,
                         ::testing::Values(IndexCase{0, 0, 0}, IndexCase{29, 0, 29}, IndexCase{30, 1, 0},
                                           IndexCase{405, 13, 15}, IndexCase{899, 29, 29}));

TEST(GridData, CellCentresSpanTheBoard) {
    const auto& g = GridData::Ins();
    // A centre is the cell number minus 14.5 on each axis, so 0 gives -14.5 and 29 gives 14.5.
    // These values are exact in float, which allows EXPECT_EQ.
    EXPECT_EQ(g.GetWorldPosition(0, 0), glm::vec2(-14.5f, -14.5f));
    EXPECT_EQ(g.GetWorldPosition(29, 29), glm::vec2(14.5f, 14.5f));
    // (x, z): the column moves x, the row moves z.
    EXPECT_EQ(g.GetWorldPosition(2, 7), glm::vec2(-7.5f, -12.5f));
    EXPECT_EQ(g.GetWorldPositionByIndex(2 * 30 + 7), glm::vec2(-7.5f, -12.5f));
}

struct RoundCase {
    float coord;
    int32_t cell;
};

class GridRoundTest : public ::testing::TestWithParam<RoundCase> {};

// Ties go to the even integer: 2.5 -> 2, 3.5 -> 4, -0.5 -> 0, -1.5 -> -2.
TEST_P(GridRoundTest, TiesGoToEven) { EXPECT_EQ(GridData::RoundToCell(GetParam().coord), GetParam().cell); }

// The coordinate is shifted by 14.5 before rounding: -12 becomes 2.5 and ties to 2, -11 becomes
// 3.5 and ties to 4. 3.2 becomes 17.7, no tie, and gives 18.
INSTANTIATE_TEST_SUITE_P(Ties, GridRoundTest,
                         ::testing::Values(RoundCase{-12.f, 2}, RoundCase{-11.f, 4}, RoundCase{-15.f, 0},
                                           RoundCase{-16.f, -2}, RoundCase{3.2f, 18}, RoundCase{-7.9f, 7},
                                           RoundCase{0.49f, 15}));

TEST(GridData, FarOffOrBrokenCoordinatesDoNotOverflow) {
    // Values outside the int32_t range saturate at its ends, and NaN becomes cell 0.
    EXPECT_EQ(GridData::RoundToCell(1e20f), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(GridData::RoundToCell(-1e20f), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(GridData::RoundToCell(std::nanf("")), 0);
    // Row times 30 does not fit in 32 bits here, so the index must saturate as well and not wrap
    // to a valid-looking cell.
    EXPECT_EQ(GridData::Ins().GetIndex(std::numeric_limits<int32_t>::max(), 5), std::numeric_limits<int32_t>::max());
}

TEST(GridData, GridPositionHasNoBounds) {
    // 40 + 14.5 = 54.5 ties to 54 and -40 + 14.5 = -25.5 ties to -26; both are returned unclamped.
    const auto rc = GridData::Ins().GetGridPosition(40.f, -40.f);
    EXPECT_EQ(rc.col, 54);
    EXPECT_EQ(rc.row, -26);
    EXPECT_EQ(GridData::Ins().GetIndexByWorldPosition(3.2f, -7.9f), 7 * 30 + 18);
}

TEST(GridData, SurroundingCellsStayOnTheBoard) {
    const auto& g = GridData::Ins();
    // The result is the square of cells within the radius, its own centre included, row by row in
    // rising order and cut off at the board's edge.
    EXPECT_EQ(g.GetSurroundingGridIndices(0, 0, 1), (std::vector<int32_t>{0, 1, 30, 31}));
    EXPECT_EQ(g.GetSurroundingGridIndices(29, 29, 1), (std::vector<int32_t>{868, 869, 898, 899}));
    EXPECT_EQ(g.GetSurroundingGridIndices(5, 5, 0), (std::vector<int32_t>{155}));
    EXPECT_TRUE(g.GetSurroundingGridIndices(5, 5, -1).empty());
    // The largest radius must yield the 900 board cells and not a walk over billions of rows.
    EXPECT_EQ(g.GetSurroundingGridIndices(0, 0, std::numeric_limits<int32_t>::max()).size(), 900u);
}

TEST(GridData, InitTurnsEveryCentre) {
    auto& g = GridData::Ins();
    g.Init();
    const glm::vec3 p = g.gridWorldPositions()[0][0];
    // (-14.5, -14.5) turned 45 degrees: (-20.5, 0, 0).
    EXPECT_NEAR(p.x, -20.506f, 1e-3f);
    EXPECT_NEAR(p.z, 0.f, 1e-4f);
    EXPECT_EQ(g.gridData()[29][29], 0);
    // Takes (x, z) and turns it about the vertical axis: x = 1 becomes (cos 45, -sin 45).
    const glm::vec3 r = g.ApplyRotation(1.f, 0.f);
    EXPECT_NEAR(r.x, 0.7071068f, 1e-6f);
    EXPECT_NEAR(r.z, -0.7071068f, 1e-6f);
}

class GridSnapTest : public WorldTest {
protected:
    // Places the piece in its parent's local space, so the same board point can be tried under any
    // parent scale or turn.
    glm::vec3 SnapAt(const glm::vec3& local, float yaw, engine::GameObject* parent = nullptr) {
        auto* piece = engine::GameObject::Create("piece", parent);
        piece->transform().setLocalPosition(local);
        piece->transform().setLocalEulerAngles({0.f, yaw, 0.f});
        return GridData::Ins().GetGridWorldPosition(piece->transform(), 0);
    }
};

TEST_F(GridSnapTest, SnapsToNearestCellOfAnUnturnedBoard) {
    const glm::vec3 p = SnapAt({3.2f, 0.f, -7.9f}, 0.f);
    EXPECT_NEAR(p.x, 3.5f, 1e-5f);
    EXPECT_NEAR(p.y, 0.f, 1e-5f);
    EXPECT_NEAR(p.z, -7.5f, 1e-5f);
}

TEST_F(GridSnapTest, HalfwayGoesToTheEvenColumn) {
    EXPECT_NEAR(SnapAt({-12.f, 0.f, 0.5f}, 0.f).x, -12.5f, 1e-5f);
    EXPECT_NEAR(SnapAt({-11.f, 0.f, 0.5f}, 0.f).x, -10.5f, 1e-5f);
}

TEST_F(GridSnapTest, BeyondTheBoardClampsToTheEdgeCell) {
    // Snapping clamps where GetGridPosition does not: x = 40 gives column 54, which is held at 29,
    // whose centre is 14.5.
    EXPECT_NEAR(SnapAt({40.f, 0.f, 0.5f}, 0.f).x, 14.5f, 1e-5f);
    EXPECT_NEAR(SnapAt({-40.f, 0.f, 0.5f}, 0.f).x, -14.5f, 1e-5f);
    EXPECT_NEAR(SnapAt({0.5f, 0.f, 99.f}, 0.f).z, 14.5f, 1e-5f);
}

TEST_F(GridSnapTest, ScaledTurnedBoardSnapsTheSameWhateverTheFacing) {
    auto* root = engine::GameObject::Create("level");
    root->transform().setLocalScale({0.8f, 1.f, 0.8f});
    root->transform().setLocalEulerAngles({0.f, 45.f, 0.f});
    // Board point (3.2, -7.9) lies nearest to the cell centre (3.5, -7.5).
    const glm::vec3 expected = root->transform().TransformPoint({3.5f, 0.f, -7.5f});
    // The piece's own yaw must not leak into the result; only the parent's scale and turn may move
    // the snapped point.
    for (float yaw : {0.f, 90.f, 180.f, 270.f}) {
        const glm::vec3 p = SnapAt({3.2f, 0.f, -7.9f}, yaw, root);
        EXPECT_NEAR(p.x, expected.x, 1e-4f) << "yaw " << yaw;
        EXPECT_NEAR(p.y, 0.f, 1e-4f) << "yaw " << yaw;
        EXPECT_NEAR(p.z, expected.z, 1e-4f) << "yaw " << yaw;
    }
}

TEST_F(GridSnapTest, ZeroScaleDoesNotDivideByZero) {
    auto* root = engine::GameObject::Create("level");
    // With no extent in x and z the parent's scale cannot be inverted. Only finite output is
    // required, not a particular cell.
    root->transform().setLocalScale({0.f, 1.f, 0.f});
    const glm::vec3 p = SnapAt({3.2f, 0.f, -7.9f}, 0.f, root);
    EXPECT_TRUE(std::isfinite(p.x));
    EXPECT_TRUE(std::isfinite(p.z));
}

}  // namespace
