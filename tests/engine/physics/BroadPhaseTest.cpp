/*
 * Casts the same rays with the broad phase grid switched off and on and demands identical results,
 * using the full scan as the reference. Seeded random boards are compared as built, after many
 * kinds of change, and after pieces are destroyed and added. Smaller tests pin down single rules:
 * a resized collider, rays the grid cannot walk, and colliders that hang below moving parents. The
 * grid switch is global state, so it is set before each cast and restored after each test.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "TestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

using namespace engine;

namespace {

// The grid must answer exactly as the full scan does: same colliders, same distances, same order.
class BroadPhaseTest : public WorldTest {
  protected:
    // A test may end with the grid switched off, as the last one here does, and the setting would
    // otherwise carry over into later tests.
    void TearDown() override {
        Physics::UseBroadPhase(true);
        WorldTest::TearDown();
    }

    // Plain pointers into the world, which owns the objects. They are good only until the object
    // is destroyed or the engine is reset.
    struct Board {
        std::vector<GameObject*> nodes;
        std::vector<GameObject*> pieces;
    };

    // Builds three turned and scaled parent nodes, count pieces spread over them in turn, and the
    // ground as the last piece. Everything is drawn from the caller's generator, so adding or
    // removing a draw changes the whole board after it, and the rays too.
    Board Random(std::mt19937& rng, int count) {
        std::uniform_real_distribution<float> pos(-18.f, 18.f), unit(0.f, 1.f), angle(0.f, 360.f);
        Board b;
        for (int i = 0; i < 3; ++i) {
            GameObject* node = GameObject::Create("node" + std::to_string(i));
            node->transform().setLocalPosition({pos(rng) * 0.2f, 0.f, pos(rng) * 0.2f});
            node->transform().setLocalEulerAngles({0.f, angle(rng), 0.f});
            // One uniform scale between 0.5 and 1.5 per node, so the pieces' world positions and
            // sizes differ from their local ones.
            node->transform().setLocalScale(Vec3(0.5f + unit(rng)));
            b.nodes.push_back(node);
        }
        for (int i = 0; i < count; ++i) {
            GameObject* parent = b.nodes[static_cast<size_t>(i) % b.nodes.size()];
            GameObject* go = GameObject::Create("p" + std::to_string(i), parent);
            go->transform().setLocalPosition({pos(rng), unit(rng) * 2.f, pos(rng)});
            // About one piece in five is also tilted about x; the others turn about y only.
            go->transform().setLocalEulerAngles({unit(rng) < 0.2f ? angle(rng) : 0.f, angle(rng), 0.f});
            // Roughly 30 percent go to layer 9, which the mask 1 << 8 in ExpectSameAnswers leaves
            // out.
            go->setLayer(unit(rng) < 0.3f ? 9 : 8);
            if (unit(rng) < 0.5f) {
                auto* box = go->AddComponent<BoxCollider>();
                box->size = {0.3f + unit(rng) * 2.f, 0.3f + unit(rng), 0.3f + unit(rng) * 2.f};
                box->center = {unit(rng) - 0.5f, 0.f, unit(rng) - 0.5f};
            } else {
                auto* s = go->AddComponent<SphereCollider>();
                s->radius = 0.2f + unit(rng);
            }
            if (unit(rng) < 0.1f) go->SetActive(false);
            // Asking for the base type finds whichever shape was added above. Together with the
            // inactive pieces this gives the grid colliders that must not be hit.
            if (unit(rng) < 0.1f) go->GetComponents<Collider>()[0]->setEnabled(false);
            b.pieces.push_back(go);
        }
        // One huge ground piece that spans more cells than the grid files.
        GameObject* ground = GameObject::Create("ground");
        ground->transform().setLocalPosition({0.f, -1.f, 0.f});
        // The box reaches 200 units each way from its centre, and its top lies at y = -0.75.
        ground->AddComponent<BoxCollider>()->size = {400.f, 0.5f, 400.f};
        b.pieces.push_back(ground);
        return b;
    }

    // Makes three kinds of ray in turn: steep ones from high up, level ones and free ones.
    // Directions are passed in unnormalized.
    static std::vector<Ray> Rays(std::mt19937& rng, int count) {
        std::uniform_real_distribution<float> pos(-25.f, 25.f), unit(-1.f, 1.f);
        std::vector<Ray> rays;
        for (int i = 0; i < count; ++i) {
            switch (i % 3) {
                case 0:  // a tap from above
                    // From y = 60 the lengths 1.5 and 7 end far above the pieces, so these rays
                    // also compare empty results.
                    rays.emplace_back(Vec3(pos(rng), 60.f, pos(rng)),
                                      Vec3(unit(rng) * 0.2f, -1.f, unit(rng) * 0.2f));
                    break;
                case 1:  // along the board
                    rays.emplace_back(Vec3(pos(rng), 0.5f, pos(rng)), Vec3(unit(rng), 0.f, unit(rng)));
                    break;
                default:
                    rays.emplace_back(Vec3(pos(rng), pos(rng) * 0.2f, pos(rng)),
                                      Vec3(unit(rng), unit(rng), unit(rng)));
            }
        }
        return rays;
    }

    // Compares every ray at several lengths and masks, with the grid on and off.
    static void ExpectSameAnswers(const std::vector<Ray>& rays, const char* when) {
        const float lengths[] = {1.5f, 7.f, 100.f, Physics::Infinity};
        const int32_t masks[] = {LayerMask::All, 1 << 8};
        int hits = 0;
        for (size_t i = 0; i < rays.size(); ++i)
            for (float len : lengths)
                for (int32_t mask : masks) {
                    // The full scan runs first and its results are copied, then the grid answers
                    // the same query. Nothing in the world may change between the two.
                    Physics::UseBroadPhase(false);
                    const auto wantAll = Physics::RaycastAll(rays[i], len, mask);
                    const auto want = Physics::Raycast(rays[i], len, mask);
                    Physics::UseBroadPhase(true);
                    const auto gotAll = Physics::RaycastAll(rays[i], len, mask);
                    const auto got = Physics::Raycast(rays[i], len, mask);
                    // Must stop here on a mismatch, since the loop below indexes both lists by the
                    // same k.
                    ASSERT_EQ(gotAll.size(), wantAll.size()) << when << ": ray " << i << " length " << len;
                    for (size_t k = 0; k < gotAll.size(); ++k) {
                        EXPECT_EQ(gotAll[k].collider, wantAll[k].collider) << when << ": ray " << i;
                        // Exact equality of floats is meant: the grid may only choose which
                        // colliders get tested, not change how a distance is computed.
                        EXPECT_EQ(gotAll[k].distance, wantAll[k].distance) << when << ": ray " << i;
                    }
                    // Once both agree, a hit in got guarantees one in want, so both can be read.
                    ASSERT_EQ(got.has_value(), want.has_value()) << when << ": ray " << i;
                    if (got) {
                        EXPECT_EQ(got->collider, want->collider);
                        EXPECT_EQ(got->distance, want->distance);
                        ++hits;
                    }
                }
        // Guards against passing on nothing but misses. With 300 rays, 4 lengths and 2 masks there
        // are 2400 comparisons, and more than 300 of them must hit.
        EXPECT_GT(hits, static_cast<int>(rays.size())) << when << ": the boards should be hit often";
    }
};

TEST_F(BroadPhaseTest, RandomBoardsAnswerAsTheFullScanThroughMovesAndChanges) {
    // Fixed seeds make a failure repeatable.
    for (unsigned seed = 1; seed <= 2; ++seed) {
        std::mt19937 rng(seed);
        Board board = Random(rng, 300);
        const std::vector<Ray> rays = Rays(rng, 300);
        ExpectSameAnswers(rays, "as built");

        // Pieces move, turn, grow, change parent, layer and state; a parent node moves its whole subtree.
        std::uniform_real_distribution<float> step(-3.f, 3.f), unit(0.f, 1.f);
        // Takes every third piece, and the tests on i pick overlapping subsets, so some pieces get
        // several changes at once. The ground sits at index 300, so it is moved, turned and scaled
        // as well.
        for (size_t i = 0; i < board.pieces.size(); i += 3) {
            Transform& t = board.pieces[i]->transform();
            t.setLocalPosition(t.localPosition() + Vec3(step(rng), 0.f, step(rng)));
            if (i % 2 == 0) t.setLocalEulerAngles({0.f, unit(rng) * 360.f, 0.f});
            if (i % 5 == 0) t.setLocalScale(Vec3(0.5f + unit(rng) * 2.f));
            // Both values of the second argument occur: piece 21 passes false, piece 42 passes
            // true.
            if (i % 7 == 0) t.SetParent(&board.nodes[(i / 7) % board.nodes.size()]->transform(), i % 2 == 0);
            if (i % 11 == 0) board.pieces[i]->setLayer(9);
            // Flips the state, so pieces that were built inactive come into play while others drop
            // out.
            if (i % 13 == 0) board.pieces[i]->SetActive(!board.pieces[i]->activeSelf());
        }
        // The nodes carry no collider themselves. A move, a scale and a turn, one on each node,
        // must still reach the pieces below them.
        board.nodes[0]->transform().setLocalPosition({4.f, 0.f, -3.f});
        board.nodes[1]->transform().setLocalScale(Vec3(1.7f));
        board.nodes[2]->transform().setLocalEulerAngles({0.f, 45.f, 0.f});
        ExpectSameAnswers(rays, "after moves");

        // Destroyed pieces leave the grid; new ones join it.
        for (size_t i = 0; i < board.pieces.size(); i += 4) DestroyImmediate(board.pieces[i]);
        for (int i = 0; i < 20; ++i) {
            GameObject* go = GameObject::Create("late", board.nodes[static_cast<size_t>(i) % 3]);
            go->transform().setLocalPosition({step(rng) * 4.f, 0.5f, step(rng) * 4.f});
            go->AddComponent<SphereCollider>()->radius = 1.f;
        }
        ExpectSameAnswers(rays, "after destroys");
        engine::Engine::Reset();
    }
}

TEST_F(BroadPhaseTest, ShapeChangedRefilesAGrownCollider) {
    GameObject* go = GameObject::Create("box");
    auto* box = go->AddComponent<BoxCollider>();
    box->size = Vec3(1.f);
    // The unit box ends at x = 0.5, so a ray at x = 10 passes it by.
    EXPECT_FALSE(Physics::Raycast(Vec3(10.f, 0.f, -5.f), Vec3(0.f, 0.f, 1.f)));
    box->size = Vec3(30.f, 1.f, 30.f);
    // size is written directly, so this call is what announces the new shape. The box now covers x
    // from -15 to 15 and the ray at x = 10 meets it. The second ray starts at z = -20 because z =
    // -5 would lie inside the grown box.
    box->ShapeChanged();
    EXPECT_TRUE(Physics::Raycast(Vec3(10.f, 0.f, -20.f), Vec3(0.f, 0.f, 1.f)));
}

TEST_F(BroadPhaseTest, RaysThatCannotBeWalkedFallBackToTheFullScan) {
    GameObject* go = GameObject::Create("box");
    go->AddComponent<BoxCollider>()->size = Vec3(2.f);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A NaN origin must end in a plain miss, not in an endless walk or a crash.
    EXPECT_FALSE(Physics::Raycast(Vec3(nan, 0.f, 0.f), Vec3(1.f, 0.f, 0.f)));
    // Neighbouring floats near 1e12 are 65536 apart, so stepping through cells from there could
    // make no progress. The hit on the box must be found all the same.
    EXPECT_TRUE(Physics::Raycast(Vec3(-1e12f, 0.f, 0.f), Vec3(1.f, 0.f, 0.f)));
    EXPECT_TRUE(Physics::Raycast(Vec3(0.f, 50.f, 0.f), Vec3(0.f, -1.f, 0.f)));
}

// A collider below parts that carry none (a model's moving parts) is filed again whenever anything above
// it moves, also after its subtree changes parent; parts with nothing to file below them move freely.
TEST_F(BroadPhaseTest, CollidersFollowThePartsAboveThem) {
    // Two branches hang under root: part with ball, and bare with leaf. Only ball carries a
    // collider; other stands apart as a later parent.
    GameObject* root = GameObject::Create("root");
    GameObject* part = GameObject::Create("part", root);
    GameObject* ball = GameObject::Create("ball", part);
    Collider* sphere = ball->AddComponent<SphereCollider>();
    GameObject* bare = GameObject::Create("bare", root);
    GameObject::Create("leaf", bare);
    GameObject* other = GameObject::Create("other");
    // Drops a ray from y = 10 to y = -10 with the grid and with the full scan, checks that they
    // agree and returns the grid's answer. It leaves the grid off, so the moves between calls
    // happen while it is off and must still show up once it is on again.
    auto hitAt = [](float x, float z) -> Collider* {
        Physics::UseBroadPhase(true);
        const auto got = Physics::Raycast(Vec3(x, 10.f, z), Vec3(0.f, -1.f, 0.f), 20.f);
        Physics::UseBroadPhase(false);
        const auto want = Physics::Raycast(Vec3(x, 10.f, z), Vec3(0.f, -1.f, 0.f), 20.f);
        EXPECT_EQ(got.has_value(), want.has_value());
        if (got && want) EXPECT_EQ(got->collider, want->collider);
        return got ? got->collider : nullptr;
    };
    EXPECT_EQ(hitAt(0.f, 0.f), sphere);
    // part has no collider, but its move carries ball to x = 6.
    part->transform().setLocalPosition({6.f, 0.f, 0.f});
    EXPECT_EQ(hitAt(0.f, 0.f), nullptr);
    EXPECT_EQ(hitAt(6.f, 0.f), sphere);
    // Moves a grandparent of the collider: ball is now at (6, 0, 6). Moving bare must not disturb
    // it.
    root->transform().setLocalPosition({0.f, 0.f, 6.f});
    bare->transform().setLocalPosition({3.f, 0.f, 3.f});
    EXPECT_EQ(hitAt(6.f, 0.f), nullptr);
    EXPECT_EQ(hitAt(6.f, 6.f), sphere);
    // Passing false keeps the local position (6, 0, 0), now measured from other at the origin, so
    // the 6 units of z that came from root are gone.
    part->transform().SetParent(&other->transform(), false);
    EXPECT_EQ(hitAt(6.f, 0.f), sphere);
    // The new parent counts and the old one no longer does: 6 - 6 puts ball at x = 0, while moving
    // root has no effect on it.
    other->transform().setLocalPosition({-6.f, 0.f, 0.f});
    root->transform().setLocalPosition({0.f, 0.f, 0.f});
    EXPECT_EQ(hitAt(6.f, 0.f), nullptr);
    EXPECT_EQ(hitAt(0.f, 0.f), sphere);
    ball->transform().SetParent(&bare->transform(), false);  // bare sits at (3, 0, 3)
    bare->transform().setLocalPosition({-3.f, 0.f, -3.f});
    EXPECT_EQ(hitAt(0.f, 0.f), nullptr);
    EXPECT_EQ(hitAt(-3.f, -3.f), sphere);
    // Destroys ball along with its parent, so the sphere pointer is not used after this.
    DestroyImmediate(bare);
    EXPECT_EQ(hitAt(-3.f, -3.f), nullptr);
}

}  // namespace
