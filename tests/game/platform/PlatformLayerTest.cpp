/*
 * Checks the platform layer from the bridge call up to the manager: which vibration kinds reach
 * the Java side, what the default platform answers by itself, and how PlatformManager keeps one
 * instance and picks a share text and picture. The share tests put a config into the static
 * GameData::shareConfig and then call PlatformManager::GetShareInfo, which draws from it through
 * the engine's random generator. Results are read from return values, from callbacks and from
 * captured log lines, so several tests depend on exact log wording.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/host/DesktopHost.h"
#include "engine/host/JavaBridge.h"
#include "game/foundation/common/util/GameData.h"
#include "game/foundation/config/ShareConfig.h"
#include "game/foundation/platform/DefaultPlatform.h"
#include "game/foundation/platform/PlatformManager.h"

using engine::LogCapture;
using game::DefaultPlatform;
using game::GameData;
using game::PlatformManager;

namespace {

class PlatformLayerTest : public WorldTest {
protected:
    void TearDown() override {
        // The share config is static and outlives the fixture, so it is cleared here. Otherwise
        // the titles of one test would still be there for the next, and the empty-config check in
        // ShareWithoutTitlesIsEmpty would depend on test order.
        GameData::shareConfig.reset();
        WorldTest::TearDown();
    }
    // Swaps in a whole new config each time, so a test can call it repeatedly without titles or
    // pictures left over from the previous call.
    void SetShare(std::vector<std::string> titles, std::vector<std::string> pictures) {
        auto config = std::make_shared<game::ShareConfig>();
        config->title = std::move(titles);
        config->imageUrl = std::move(pictures);
        GameData::shareConfig = config;
    }
};

}  // namespace

TEST_F(PlatformLayerTest, VibrationKindsReachTheJavaSide) {
    engine::DesktopHost host;
    // Kind 1 is the short vibration and 2 the long one. A null line marks the kinds just outside
    // that range (0, 3 and -1), which must produce neither log line.
    const std::pair<int, const char*> cases[] = {{1, "vibrate short"}, {2, "vibrate long"}, {0, nullptr}, {3, nullptr},
                                                 {-1, nullptr}};
    for (const auto& [kind, line] : cases) {
        SCOPED_TRACE(kind);
        LogCapture log;
        DefaultPlatform().vibrate(kind);
        if (line) {
            EXPECT_TRUE(log.Contains(line));
        } else {
            EXPECT_FALSE(log.Contains("vibrate short"));
            EXPECT_FALSE(log.Contains("vibrate long"));
        }
    }
}

TEST_F(PlatformLayerTest, DefaultPlatformAnswersItself) {
    DefaultPlatform p;
    LogCapture log;
    std::vector<bool> got;
    p.Share("t", "u", [&](bool ok) { got.push_back(ok); });
    p.ShowAd("ad", [&](bool ok) { got.push_back(ok); });
    // A null callback must be accepted by both calls. The list is checked afterwards and still
    // holds just the two answers from the calls above.
    p.Share("t", "u", nullptr);
    p.ShowAd("ad", nullptr);
    EXPECT_EQ(got, (std::vector<bool>{true, true}));
    EXPECT_TRUE(log.Contains("分享成功"));
    EXPECT_EQ(p.GetPlatformName(), "DEV");
    EXPECT_FALSE(p.IsFeatureSupported("share"));
    EXPECT_FALSE(p.IsFeatureSupported(""));
    p.GetSystemInfo();
    p.getEnterOptions();
    EXPECT_TRUE(log.Contains("获取系统信息"));
    EXPECT_TRUE(log.Contains("获取启动参数"));
}

TEST_F(PlatformLayerTest, InstanceMakesOneKeptManagerWithTheDefaultPlatform) {
    LogCapture log;
    PlatformManager* m = PlatformManager::Instance();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->gameObject()->name(), "PlatformManager");
    EXPECT_EQ(PlatformManager::Instance(), m);
    EXPECT_EQ(m->GetPlatformName(), "DEV");
    EXPECT_TRUE(log.Contains("VANDRA使用默认平台"));
    EXPECT_TRUE(log.Contains("获取系统信息"));
    engine::World::Get().UnloadScene();
    // The frame gives the unload time to take effect, so the pointer comparison below tests a
    // manager that really went through a scene change.
    Frame();
    EXPECT_EQ(PlatformManager::Instance(), m) << "kept across scene loads";
}

TEST_F(PlatformLayerTest, SecondManagerDestroysItsOwnObject) {
    PlatformManager* first = PlatformManager::Instance();
    auto* other = engine::GameObject::Create("Another");
    other->AddComponent<PlatformManager>();
    // The Ref is taken before the frame because the raw pointer may not be used once the object is
    // destroyed; the Ref then tests false.
    engine::Ref<engine::GameObject> otherRef(other);
    Frame();
    EXPECT_FALSE(otherRef);
    EXPECT_EQ(PlatformManager::Instance(), first);
    EXPECT_NE(engine::GameObject::Find("PlatformManager"), nullptr);
}

TEST_F(PlatformLayerTest, ShareWithoutTitlesIsEmpty) {
    EXPECT_EQ(PlatformManager::GetShareInfo(), (std::pair<std::string, std::string>{"", ""}));
    // The title decides: with no titles the picture is dropped too and both parts are empty. The
    // reverse case below keeps the title and leaves the picture empty.
    SetShare({}, {"a.png"});
    EXPECT_EQ(PlatformManager::GetShareInfo(), (std::pair<std::string, std::string>{"", ""}));
    SetShare({"only"}, {});
    EXPECT_EQ(PlatformManager::GetShareInfo(), (std::pair<std::string, std::string>{"only", ""}));
}

TEST_F(PlatformLayerTest, SharePictureIsPairedWhenListsMatchAndDrawnAloneOtherwise) {
    SetShare({"t0", "t1", "t2"}, {"p0", "p1", "p2"});
    for (int seed = 0; seed < 40; ++seed) {
        engine::Random::Seed(static_cast<uint64_t>(seed));
        auto [title, picture] = PlatformManager::GetShareInfo();
        // Cutting off the first letter leaves the index, so t1 with p1 compares "1" with "1".
        // Equal list lengths must give equal indexes for every seed.
        EXPECT_EQ(title.substr(1), picture.substr(1));
    }
    // With three titles and two pictures there is no pairing by index, so the two are drawn
    // independently and 3 x 2 = 6 different pairs can occur. The 200 seeds below give each pair
    // enough chances to appear.
    SetShare({"t0", "t1", "t2"}, {"p0", "p1"});
    std::set<std::pair<std::string, std::string>> seen;
    for (int seed = 0; seed < 200; ++seed) {
        engine::Random::Seed(static_cast<uint64_t>(seed));
        seen.insert(PlatformManager::GetShareInfo());
    }
    EXPECT_EQ(seen.size(), 6u) << "every title meets every picture";
}

TEST_F(PlatformLayerTest, SharePictureMarkerIsReplacedByTheResourceBase) {
    // The marker stands at the start and again in the query, so replacing just the first
    // occurrence would fail the comparison below.
    SetShare({"t"}, {"__URL__a.png?x=__URL__"});
    auto [title, picture] = PlatformManager::GetShareInfo();
    const std::string base = PlatformManager::shareResourceBase;
    EXPECT_EQ(picture, base + "a.png?x=" + base);
    EXPECT_NE(base.find("/mp/projects/lumo/share/"), std::string::npos);
}

TEST_F(PlatformLayerTest, ManagerShareHandsTheChosenTextToThePlatform) {
    SetShare({"标题"}, {"p.png"});
    LogCapture log;
    bool ok = false;
    // No frame is run before the check, so the default platform has to call back before Share
    // returns.
    PlatformManager::Instance()->Share([&](bool s) { ok = s; });
    EXPECT_TRUE(ok);
    EXPECT_TRUE(log.Contains("分享成功"));
}
