/*
 * Follows the two effects that move an object along a path: a coin that flies to the screen
 * counter and a saucer that flies in, hovers and leaves. Both are sampled frame by frame, so the
 * tests check the path and the moment of each callback or event as well as the end state. The coin
 * must end up back in its pool, while the saucer must be destroyed. The remaining tests cover a
 * missing counter and a goose destroyed before its saucer appears.
 */
#include <glm/gtc/epsilon.hpp>
#include <vector>

#include "EffectTestFixture.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/ui/layout/Canvas.h"
#include "engine/ui/layout/RectTransform.h"
#include "game/foundation/common/event/EventCode.h"
#include "game/foundation/common/event/EventMng.h"
#include "game/foundation/view/ResourceManager.h"

using engine::GameObject;
using engine::Vec3;
using game::EffectMng;

namespace {

// The level interface's coin counter at a known spot of the screen.
class CoinFlyTest : public EffectTest {
protected:
    void SetUp() override {
        EffectTest::SetUp();
        auto* canvasObj = GameObject::Create("Canvas");
        canvasObj->AddComponent<engine::ui::Canvas>();
        auto* label = GameObject::Create("coinLab", canvasObj);
        auto* rect = engine::ui::RectTransform::Of(label);
        // With both anchors at (0, 0) the position is measured from that corner of the canvas, so
        // (600, 1250) can stand for the same screen point that ExpectedEnd hands to the camera.
        rect->setAnchorMin(engine::Vec2(0, 0));
        rect->setAnchorMax(engine::Vec2(0, 0));
        rect->setAnchoredPosition(engine::Vec2(600, 1250));
        EffectMng::CoinFlyTarget = label;
        // Counting the event, instead of setting a flag, lets a test show both that it has not
        // come yet and that it came exactly once.
        game::EventMng::addEventListener(game::EventCode::UpdateCoinUI,
                                         game::EventListenerDelegate(this, "t", [this](const game::EventStruct&) {
                                             ++updates;
                                         }));
    }
    // What the main camera sees behind the counter's pixel at the goose's distance, at the goose's height.
    Vec3 ExpectedEnd(const Vec3& start) const {
        auto* cam = engine::Camera::main();
        // The depth is the straight distance from camera to start. The point found there generally
        // has another height, so its y is replaced by the start's.
        const float depth = glm::distance(cam->transform().position(), start);
        Vec3 w = cam->ScreenToWorldPoint(Vec3(600, 1250, depth));
        return Vec3(w.x, start.y, w.z);
    }
    int updates = 0;
};

// Searches one level deep. The pooled coin carries the plain name "Gold", with no "(Clone)" after
// it.
GameObject* FindCoin(GameObject* under) {
    for (auto* c : under->transform().children())
        if (c->gameObject()->name() == "Gold") return c->gameObject();
    return nullptr;
}

}  // namespace

TEST_F(CoinFlyTest, CoinFliesLevelToTheCounterThenReturnsAndAnnounces) {
    const Vec3 start = goose->transform().position();
    EffectMng::ShowCoinFly(T(goose));
    // Six frames give the coin time to load and set off before it is looked up.
    At(0.1);
    GameObject* coin = FindCoin(level);
    ASSERT_NE(coin, nullptr) << "the coin flies under the goose's grandparent";
    auto* spin = coin->transform().GetChild(0)->gameObject()->GetComponent<engine::ClipAnimation>();
    ASSERT_NE(spin, nullptr);
    EXPECT_TRUE(spin->IsPlaying("kuaisuxuanzhuan"));
    EXPECT_EQ(spin->GetState("kuaisuxuanzhuan")->wrapMode, engine::WrapMode::Loop);
    // Comparing the whole list also proves that nothing else was played.
    EXPECT_EQ(engine::AudioSystem::silent()->playedAddresses(), std::vector<std::string>{"Assets/Sounds/coinfly.mp3"});

    const Vec3 end = ExpectedEnd(start);
    // Start and end must lie well apart, or the distance checks below would pass for a coin that
    // never moves.
    ASSERT_GT(glm::distance(start, end), 1.f);
    float lastDistance = glm::distance(coin->transform().position(), end);
    // The loop ends when the coin goes inactive. The one second bound keeps a coin that never
    // lands from hanging the test.
    while (Since() < 1.0 && coin->activeInHierarchy()) {
        EXPECT_NEAR(coin->transform().position().y, start.y, 1e-4f) << "flies level";
        const float d = glm::distance(coin->transform().position(), end);
        // The distance may stay the same or shrink, but not grow beyond the rounding slack.
        EXPECT_LE(d, lastDistance + 1e-4f);
        lastDistance = d;
        Frame(kDt);
    }
    // The coin was followed up to its landing or to one second, and the counter must not have been
    // told by then. The event is due before 1.2 seconds.
    EXPECT_EQ(updates, 0);
    At(1.2);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(FindCoin(level), nullptr);
    EXPECT_EQ(pool->IdleCount("Gold"), 1u);
    // The pointer can still be read here because the coin was returned to the pool, not destroyed.
    EXPECT_FALSE(coin->activeSelf());
}

TEST_F(CoinFlyTest, EndPointTracksTheCounterOnScreen) {
    const Vec3 start = goose->transform().position();
    EffectMng::ShowCoinFly(T(goose));
    At(0.1);
    GameObject* coin = FindCoin(level);
    ASSERT_NE(coin, nullptr);
    // Keeps the position of the last frame in which the coin was active. That may be a little
    // short of the end point, hence the wider tolerance of 0.05.
    Vec3 lastSeen;
    while (coin->activeInHierarchy()) {
        lastSeen = coin->transform().position();
        Frame(kDt);
    }
    EXPECT_TRUE(glm::all(glm::epsilonEqual(lastSeen, ExpectedEnd(start), 0.05f)));
}

TEST_F(CoinFlyTest, NoCounterMeansNoCoin) {
    EffectMng::CoinFlyTarget.reset();
    engine::LogCapture log;
    EffectMng::ShowCoinFly(T(goose));
    // Two seconds is well past the 1.2 in which a normal flight is over, so a late coin or event
    // would show.
    At(2);
    EXPECT_EQ(FindCoin(level), nullptr);
    EXPECT_EQ(updates, 0);
    EXPECT_GE(log.Count(engine::LogLevel::Warning), 1);
}

TEST_F(EffectTest, SaucerFliesInHoversHandsItselfOverAndLeaves) {
    // Loaded once before, so the flight starts on the next frames.
    game::ResourceManager::LoadAsset<engine::Template>(EffectMng::Address("ufoNew"));
    Frames(2);
    Mark();
    const Vec3 at = goose->transform().position();
    GameObject* got = nullptr;
    double calledAt = -1;
    EffectMng::ShowUFOEff(T(goose), [&](GameObject* ufo) {
        got = ufo;
        calledAt = Since();
    });
    At(0.1);
    GameObject* ufo = ChildNamed(board, "ufoNew(Clone)");
    ASSERT_NE(ufo, nullptr) << "under the goose's parent";
    // The flight height is 5 above the goose: 0.5 + 5 = 5.5. It must hold on the way in and on the
    // way out.
    const float height = at.y + 5.f;
    EXPECT_NEAR(ufo->transform().position().y, height, 1e-4f);
    EXPECT_LT(ufo->transform().position().x, at.x);
    At(1.2);
    // The hover point is half a unit beside the goose in x and z: a goose at (3, 0.5, 4) gives
    // (3.5, 5.5, 4.5). The saucer has arrived by 1.2 seconds but does not call back until about
    // 1.5.
    EXPECT_TRUE(glm::all(glm::epsilonEqual(ufo->transform().position(), Vec3(at.x + 0.5f, height, at.z + 0.5f), 1e-3f)));
    EXPECT_EQ(got, nullptr);
    At(1.7);
    EXPECT_EQ(got, ufo);
    EXPECT_NEAR(calledAt, 1.5, 0.1);
    // The saucer is destroyed while the loop runs, so it is watched through a Ref, which turns
    // false when its object is gone; a raw pointer would dangle.
    engine::Ref<GameObject> ref(ufo);
    Vec3 lastSeen(0);
    while (ref && Since() < 3.0) {
        lastSeen = ref->transform().position();
        EXPECT_NEAR(lastSeen.y, height, 1e-4f);
        Frame(kDt);
    }
    EXPECT_FALSE(ref) << "destroyed once back at its start";
    EXPECT_NEAR(Since(), 2.5, 0.1);
    // The way out ends at x = -10 on the goose's own z, without the half unit used for hovering.
    EXPECT_TRUE(glm::all(glm::epsilonEqual(lastSeen, Vec3(-10, height, at.z), 0.05f)));
    EXPECT_EQ(ChildNamed(board, "ufoNew(Clone)"), nullptr);
}

TEST_F(EffectTest, SaucerForAGooseGoneWhileLoadingIsNotLeft) {
    bool called = false;
    EffectMng::ShowUFOEff(T(goose), [&](GameObject*) { called = true; });
    // The goose goes before any frame has run, so the request is still pending. Neither the
    // callback nor a saucer under the board may follow.
    engine::Destroy(goose);
    At(3);
    EXPECT_FALSE(called);
    EXPECT_EQ(board->transform().childCount(), 0);
}
