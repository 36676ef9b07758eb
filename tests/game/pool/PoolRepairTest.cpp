/*
 * Drives the pool's idle lists through real scene loads and checks what the repair after a load
 * leaves in them. An object that was given back sits under the pool's own object and outlives the
 * load, while one still under Level goes with the old scene. The cases damage idle objects in
 * between, by scaling them, destroying them or removing a component, then load and look at the
 * count, the handles and the next take. Loading destroys Level, so a case that takes again
 * afterwards has to create it first.
 */
#include <gtest/gtest.h>

#include "PoolTestFixture.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"

namespace {

using engine::GameObject;
using engine::Ref;

class PoolRepairTest : public PoolTest {
  protected:
    void SetUp() override {
        PoolTest::SetUp();
        // The scene builds only Board, so after a load there is no Level until a test makes one.
        engine::SceneLoader::RegisterScene("Game", [] { GameObject::Create("Board"); });
    }
    void TearDown() override {
        engine::SceneLoader::UnregisterScene("Game");
        PoolTest::TearDown();
    }
    // Gives the load at most three frames. If it is still not done, the ASSERT marks the test
    // failed but returns from this helper only, so the calling test goes on to its next line.
    void LoadScene() {
        auto h = engine::SceneLoader::LoadSceneAsync("Game");
        for (int i = 0; i < 3 && !h.isDone(); ++i) Frame();
        ASSERT_TRUE(h.isDone());
    }
};

TEST_F(PoolRepairTest, IdleObjectsSurviveASceneLoadAndComeBackReset) {
    GameObject* goose = TakeGoose();
    pool->ReturnObject(goose->name(), goose);
    // The scale is changed after the return, while the object is idle, so the value of 1 seen
    // later can't come from the return itself.
    goose->transform().setLocalScale(engine::Vec3(3.f));
    // A handle, not the raw pointer, is what can still be asked whether the object is alive after
    // the load.
    Ref<GameObject> keep = goose;
    LoadScene();
    EXPECT_FALSE(engine::Alive(level));
    ASSERT_TRUE(engine::Alive(keep));
    EXPECT_EQ(pool->IdleCount("animal_2001"), 1u);
    EXPECT_EQ(goose->transform().localScale(), engine::Vec3(1.f));  // reset by the repair
    EXPECT_EQ(game::PoolManager::Instance(), pool);
}

TEST_F(PoolRepairTest, ATakeAfterASceneUnloadNeverHandsOutADestroyedObject) {
    GameObject* a = TakeGoose();
    GameObject* b = TakeGoose();
    pool->ReturnObject(a->name(), a);
    pool->ReturnObject(b->name(), b);
    Ref<GameObject> refA = a, refB = b;
    // Destroyed behind the pool's back while idle: one at once, one at the end of the frame.
    engine::DestroyImmediate(a);
    engine::Destroy(b);
    LoadScene();
    EXPECT_EQ(pool->IdleCount("animal_2001"), 0u);

    // TakeGoose reads the transform of level, and the old one went with the scene, so a new one
    // must exist before the take.
    level = GameObject::Create("Level");
    GameObject* taken = TakeGoose();
    ASSERT_NE(taken, nullptr);
    EXPECT_FALSE(taken->destroyed());
    EXPECT_FALSE(taken->destroyRequested());
    // The raw pointers a and b are stale by now, so the comparison uses handles made before the
    // destruction.
    EXPECT_NE(Ref<GameObject>(taken), refA);
    EXPECT_NE(Ref<GameObject>(taken), refB);
}

TEST_F(PoolRepairTest, ATakeSkipsAnIdleObjectDestroyedSinceTheLastRepair) {
    GameObject* a = TakeGoose();
    GameObject* b = TakeGoose();
    pool->ReturnObject(a->name(), a);
    pool->ReturnObject(b->name(), b);
    engine::Destroy(a);  // pending until the end of the frame
    // No frame has run, so a is still in memory and, having been returned first, is next in line.
    // The take has to notice the pending destroy and pass on to b.
    EXPECT_EQ(pool->GetObject("animal_2001"), b);
}

TEST_F(PoolRepairTest, AnObjectTakenIntoTheSceneGoesWithItAndCannotBeGivenBack) {
    // This goose is never given back, so it hangs under Level during the load and is destroyed
    // with it.
    Ref<GameObject> goose = TakeGoose();
    LoadScene();
    EXPECT_FALSE(engine::Alive(goose));
    pool->ReturnObject("animal_2001", goose.get());
    EXPECT_EQ(pool->IdleCount("animal_2001"), 0u);
}

TEST_F(PoolRepairTest, ABrokenIdleObjectIsDroppedOrRebuiltFromItsDefinition) {
    GameObject* goose = TakeGoose();
    pool->ReturnObject(goose->name(), goose);
    Ref<GameObject> broken = goose;
    engine::DestroyImmediate(goose->GetComponent<engine::Rigidbody>());  // its behaviour is lost
    EXPECT_FALSE(pool->CheckObjectIntegrity(goose));
    LoadScene();
    // The goose came from a take by address and no definition was added for its tag, so there is
    // nothing to rebuild from and the entry is dropped.
    EXPECT_EQ(pool->IdleCount("animal_2001"), 0u);
    EXPECT_FALSE(engine::Alive(broken));  // nobody holds an idle object: it is not left behind

    // With a definition, the broken entry is replaced by a fresh copy.
    std::string error;
    auto tpl = engine::AssetManager::Load<engine::Template>("Assets/3dModel/animal_2001", &error);
    // A count of 0 registers the definition without making copies. The single idle object counted
    // after the next load is therefore the replacement and not an extra copy made here.
    pool->AddPool("animal_2001", tpl, 0);
    level = GameObject::Create("Level");
    GameObject* second = TakeGoose();
    pool->ReturnObject(second->name(), second);
    engine::DestroyImmediate(second->GetComponent<engine::Rigidbody>());
    Ref<GameObject> secondRef = second;
    LoadScene();
    // This must stay an ASSERT, since the next line indexes element 0 of the list.
    ASSERT_EQ(pool->IdleCount("animal_2001"), 1u);
    GameObject* fresh = pool->poolDictionary["animal_2001"][0].get();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(Ref<GameObject>(fresh), secondRef);
    EXPECT_EQ(fresh->name(), "animal_2001");
    EXPECT_FALSE(fresh->activeSelf());
    EXPECT_EQ(fresh->parentObject(), pool->gameObject());
    EXPECT_NE(fresh->GetComponent<engine::Rigidbody>(), nullptr);
}

TEST_F(PoolRepairTest, ClearPoolsDestroysEveryIdleObjectAndForgetsTheDefinitions) {
    std::string error;
    auto tpl = engine::AssetManager::Load<engine::Template>("Assets/3dEffect/Gold", &error);
    pool->AddPool("Gold", tpl, 3);
    Ref<GameObject> idle = pool->poolDictionary["Gold"][0];
    pool->ClearPools();
    // Lets destruction that waits for the end of the frame finish before the handle is tested.
    Frame();
    EXPECT_FALSE(engine::Alive(idle));
    EXPECT_TRUE(pool->poolDictionary.empty());
    EXPECT_TRUE(pool->pools.empty());
}

TEST_F(PoolRepairTest, InitializePoolsMakesEachDefinitionsCopiesOnce) {
    std::string error;
    auto tpl = engine::AssetManager::Load<engine::Template>("Assets/3dEffect/Gold", &error);
    pool->SetPools({});
    EXPECT_TRUE(pool->pools.empty());
    // Both tags use the same template, so the separate counts of 2 and 1 show that lists are kept
    // by tag and not by template.
    pool->SetPools({{"Gold", tpl, 2}, {"Silver", tpl, 1}});
    pool->InitializePools();
    EXPECT_EQ(pool->IdleCount("Gold"), 2u);
    EXPECT_EQ(pool->IdleCount("Silver"), 1u);
    pool->InitializePools();  // lists exist: nothing more
    EXPECT_EQ(pool->IdleCount("Gold"), 2u);
}

}  // namespace
