/*
 * Checks that the shipped templates meet what the level code expects of them. The goose models and
 * component types are found by walking the model directory, so a new file is covered without a
 * change here, while the race track, covers and cloud are checked by name or through the fixture.
 * Models are instantiated on the test board and inspected for layers, colliders, clips and skins;
 * the component check reads the raw JSON and compares it with the component registry.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <fstream>

#include "BoardFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/components/Shape.h"
#include "game/level/LevelLayers.h"
#include "game/level/race/RacePoint.h"

namespace {

namespace fs = std::filesystem;

class TemplateTest : public leveltest::BoardTest {};

// Every goose model: a piece on the piece layer with a collider that leaves the probe a free cell, a model
// child with the four base clips, a skin, and a beak pointing the way the goose faces.
TEST_F(TemplateTest, GooseModelsAreReadyForPlay) {
    const fs::path dir = fs::path(VANDRA_SOURCE_DIR) / "content/Assets/3dModel";
    int models = 0;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().stem().string();
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test that skips the other models.
        if (name.rfind("animal_", 0) != 0) continue;
        ++models;
        auto* g = Goose(15, 15, 0.f, 0, 0, name);
        ASSERT_NE(g, nullptr) << name;
        EXPECT_EQ(g->gameObject()->layer(), game::LevelLayers::Movable) << name;
        EXPECT_EQ(g->clickableLayerMask, game::LevelLayers::ProbeMask) << name;
        auto* box = g->GetComponent<engine::BoxCollider>();
        ASSERT_NE(box, nullptr) << name;
        // Each face stands more than one fixed step (0.16) and less than half a cell beyond the centre of the
        // piece's last cell: a goose stopped by it always snaps to the same free cell, never into it.
        for (float face : {box->center.x - box->size.x / 2.f, box->center.x + box->size.x / 2.f,
                           box->center.z - box->size.z / 2.f, box->center.z + box->size.z / 2.f}) {
            // The fraction of the distance from the piece's origin. A face at -2.3 gives 2.3 - 2 =
            // 0.3 and passes; one at 2.1 is too shallow and one at 2.6 too deep. Taking the
            // absolute value first makes floor round towards the origin on both sides.
            const float beyond = std::abs(face) - std::floor(std::abs(face));
            EXPECT_GT(beyond, 0.16f) << name << " face " << face;
            EXPECT_LT(beyond, 0.5f) << name << " face " << face;
        }
        EXPECT_LT(box->center.y - box->size.y / 2.f, 0.f) << name << ": the probe runs at height 0";
        ASSERT_GT(g->transform().childCount(), 0) << name;
        // The model has to be the first child of the piece, since it is looked up by index and not
        // by name.
        auto* clips = g->transform().GetChild(0)->gameObject()->GetComponent<engine::ClipAnimation>();
        ASSERT_NE(clips, nullptr) << name;
        for (const char* clip : {"Stand", "Run", "Strike", "BeHit"}) EXPECT_TRUE(clips->HasClip(clip)) << name << clip;
        ASSERT_TRUE(g->skinMr) << name;
        EXPECT_FALSE(g->skinMr->GetComponentsInChildren<engine::Shape>().empty()) << name;
        // A beak is optional, but where there is one it must lie towards positive z, the way a
        // goose with yaw 0 faces.
        if (engine::Transform* beak = g->skinMr->transform().Find("beak")) {
            EXPECT_GT(beak->gameObject()->GetComponent<engine::Shape>()->offset().z, 0.f) << name;
        }
        // Each model is placed on the same cell, so the last one has to be gone before the next is
        // made.
        engine::DestroyImmediate(g->gameObject());
    }
    // The loop passes without a single check if no file name matches, so a lower bound on the
    // count guards against that.
    EXPECT_GE(models, 29);
}

TEST_F(TemplateTest, OnlyTheKindsAreLeftToOtherModules) {
    const fs::path dir = fs::path(VANDRA_SOURCE_DIR) / "content/Assets/3dModel";
    std::set<std::string> unknown;
    for (const auto& entry : fs::directory_iterator(dir)) {
        std::ifstream in(entry.path());
        // The walk calls itself for child nodes, which needs a named std::function captured by
        // reference.
        std::function<void(const engine::Json&)> walk = [&](const engine::Json& n) {
            for (const auto& c : n.value("components", engine::Json::array()))
                if (!engine::ComponentRegistry::Has(c.value("type", ""))) unknown.insert(c.value("type", ""));
            for (const auto& ch : n.value("children", engine::Json::array())) walk(ch);
        };
        walk(engine::Json::parse(in));
    }
    // Unregistered types are tolerated when their name begins with Movable, the goose kinds
    // registered elsewhere. Any other name is a misspelt or unregistered component, and the set
    // reports it once however many models use it.
    for (const auto& t : unknown) EXPECT_EQ(t.rfind("Movable", 0), 0u) << t;
}

TEST_F(TemplateTest, RaceTrackHasItsEdgesLoopAndWayOut) {
    ASSERT_NE(race, nullptr);
    for (auto* edge : {race->EdgeObj1.get(), race->EdgeObj2.get(), race->EdgeObj3.get(), race->EdgeObj4.get()}) {
        ASSERT_NE(edge, nullptr);
        EXPECT_EQ(edge->layer(), game::LevelLayers::RaceEdge);
        EXPECT_EQ(edge->parentObject(), track);
        EXPECT_NE(edge->GetComponent<engine::BoxCollider>(), nullptr);
    }
    int exits = 0, leave = 0, loop = 0;
    for (const auto& p : race->racePoints) {
        // The exit is counted apart from the split below. Not being a leave point, it also counts
        // towards the loop, so the eight loop points include the exit and the track has ten points
        // in all.
        if (p->pointType == game::RacePointType::exit) ++exits;
        if (p->pointType == game::RacePointType::leave)
            ++leave;
        else
            ++loop;
    }
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(loop, 8);
    EXPECT_EQ(leave, 2);
}

TEST_F(TemplateTest, CoversCarryNoColliderSoTapsReachTheirGoose) {
    for (const char* address : {"Assets/3dModel/ATEggshell.json", "Assets/3dModel/ATSwitch.json"}) {
        engine::GameObject* obj = engine::Instantiate(LoadTemplate(address));
        EXPECT_TRUE(obj->GetComponentsInChildren<engine::Collider>(true).empty()) << address;
    }
    engine::GameObject* cloud = engine::Instantiate(LoadTemplate("Assets/3dEffect/Cloud.json"));
    EXPECT_EQ(cloud->layer(), game::LevelLayers::Cloud);
    // The cloud is in the tap mask but not in the probe mask: it takes taps meant for a goose
    // below it, yet does not stop a goose whose probe runs through it.
    EXPECT_FALSE(engine::LayerMask::Contains(game::LevelLayers::ProbeMask, cloud->layer()));
    EXPECT_TRUE(engine::LayerMask::Contains(game::LevelLayers::TapMask, cloud->layer()));
}

}  // namespace
