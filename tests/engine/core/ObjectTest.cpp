#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/core/Component.h"
#include "engine/core/World.h"

using namespace engine;

namespace {
std::vector<std::string> events;

struct Probe : Component {
    std::string tag;
    explicit Probe(std::string t = "p") : tag(std::move(t)) {}
    void Awake() override { events.push_back(tag + ".awake"); }
    void OnEnable() override { events.push_back(tag + ".enable"); }
    void Start() override { events.push_back(tag + ".start"); }
    void Update() override { events.push_back(tag + ".update"); }
    void OnDisable() override { events.push_back(tag + ".disable"); }
    void OnDestroy() override { events.push_back(tag + ".destroy"); }
};

class ObjectTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        events.clear();
    }
};
}  // namespace

TEST_F(ObjectTest, LifecycleRunsInOrder) {
    auto* o = GameObject::Create("a");
    o->AddComponent<Probe>("a");
    EXPECT_EQ(events, (std::vector<std::string>{"a.awake", "a.enable"}));
    Frame();
    Frame();
    EXPECT_EQ(events, (std::vector<std::string>{"a.awake", "a.enable", "a.start", "a.update", "a.update"}));
    events.clear();
    o->SetActive(false);
    Frame();
    o->SetActive(true);
    Destroy(o);
    EXPECT_EQ(events, (std::vector<std::string>{"a.disable", "a.enable"}));
    Frame();
    EXPECT_EQ(events, (std::vector<std::string>{"a.disable", "a.enable", "a.update", "a.disable", "a.destroy"}));
}

TEST_F(ObjectTest, InactiveObjectDoesNotWakeUntilActivated) {
    auto* parent = GameObject::Create("parent");
    parent->SetActive(false);
    auto* child = GameObject::Create("child", parent);
    child->AddComponent<Probe>("c");
    Frame();
    EXPECT_TRUE(events.empty());
    parent->SetActive(true);
    EXPECT_EQ(events, (std::vector<std::string>{"c.awake", "c.enable"}));
}

TEST_F(ObjectTest, DeferredAwakeWakesAllBeforeAnyEnable) {
    auto& w = World::Get();
    w.BeginDeferAwake();
    auto* a = GameObject::Create("a");
    a->AddComponent<Probe>("a");
    auto* b = GameObject::Create("b", a);
    b->AddComponent<Probe>("b");
    EXPECT_TRUE(events.empty());
    w.EndDeferAwake();
    EXPECT_EQ(events, (std::vector<std::string>{"a.awake", "b.awake", "a.enable", "b.enable"}));
}

TEST_F(ObjectTest, UpdatesFollowCreationOrder) {
    auto* b = GameObject::Create("b");
    auto* a = GameObject::Create("a");
    b->AddComponent<Probe>("first");
    a->AddComponent<Probe>("second");
    b->AddComponent<Probe>("third");
    events.clear();
    Frame();
    std::vector<std::string> updates;
    for (auto& e : events)
        if (e.ends_with(".update")) updates.push_back(e);
    EXPECT_EQ(updates, (std::vector<std::string>{"first.update", "second.update", "third.update"}));
}

TEST_F(ObjectTest, HandlesBecomeNoneAfterDeferredDestroy) {
    auto* o = GameObject::Create("o");
    auto* p = o->AddComponent<Probe>();
    Ref<GameObject> ro(o);
    Ref<Probe> rp(p);
    Destroy(o);
    EXPECT_TRUE(ro);  // still there until the frame ends
    Frame();
    EXPECT_TRUE(ro == nullptr);
    EXPECT_TRUE(rp == nullptr);
}

TEST_F(ObjectTest, ImmediateDestroyEmptiesAParentInALoop) {
    auto* parent = GameObject::Create("parent");
    for (int i = 0; i < 5; ++i) GameObject::Create("c" + std::to_string(i), parent);
    int guard = 0;
    while (parent->transform().childCount() > 0 && guard++ < 10)
        DestroyImmediate(parent->transform().GetChild(0)->gameObject());
    EXPECT_EQ(parent->transform().childCount(), 0);
    EXPECT_LT(guard, 10);
}

TEST_F(ObjectTest, SceneUnloadKeepsPersistentTrees) {
    auto* kept = GameObject::Create("Kept");
    GameObject::Create("child", kept);
    DontDestroyOnLoad(kept);
    auto* gone = GameObject::Create("Gone");
    Ref<GameObject> rg(gone);
    std::string unloaded;
    World::Get().SetActiveSceneName("Home");
    World::Get().AddSceneUnloadedListener([&](const std::string& n) { unloaded = n; });
    World::Get().UnloadScene();
    EXPECT_TRUE(rg == nullptr);
    EXPECT_EQ(GameObject::Find("Kept/child")->name(), "child");
    EXPECT_EQ(unloaded, "Home");
}

TEST_F(ObjectTest, FindByPathSkipsInactive) {
    auto* canvas = GameObject::Create("Canvas");
    auto* ui = GameObject::Create("ui", canvas);
    GameObject::Create("view", ui);
    EXPECT_NE(GameObject::Find("Canvas/ui/view"), nullptr);
    ui->SetActive(false);
    EXPECT_EQ(GameObject::Find("Canvas/ui/view"), nullptr);
    EXPECT_EQ(GameObject::Find("Canvas/nothing"), nullptr);
}

TEST_F(ObjectTest, DisabledComponentIsNotUpdated) {
    auto* o = GameObject::Create("o");
    auto* p = o->AddComponent<Probe>("p");
    p->setEnabled(false);
    events.clear();
    Frame();
    EXPECT_TRUE(events.empty());
    p->setEnabled(true);
    Frame();
    EXPECT_EQ(events, (std::vector<std::string>{"p.enable", "p.start", "p.update"}));
}
