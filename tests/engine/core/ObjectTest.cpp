/*
 * Checks the order in which objects and components wake, update and die, and how handles, lookups
 * and scene unloading react. Probe components append their hook calls to one shared list, which
 * the tests compare with the expected sequence. Some effects are immediate, such as Awake on
 * adding a component, while Start and Destroy wait for a Frame call. Where a test calls Frame is
 * therefore part of what it checks.
 */
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/core/Component.h"
#include "engine/core/World.h"

using namespace engine;

namespace {
std::vector<std::string> events;

// Logs its tag and the hook name, so a single list shows the order across several components.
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
        // The list outlives a single test, so leftovers from earlier ones must go before the first
        // object is made.
        events.clear();
    }
};
}  // namespace

TEST_F(ObjectTest, LifecycleRunsInOrder) {
    auto* o = GameObject::Create("a");
    o->AddComponent<Probe>("a");
    // Awake and OnEnable run inside AddComponent. Start waits for the first frame, where it comes
    // just before the first Update, and it is not repeated in the second.
    EXPECT_EQ(events, (std::vector<std::string>{"a.awake", "a.enable"}));
    Frame();
    Frame();
    EXPECT_EQ(events, (std::vector<std::string>{"a.awake", "a.enable", "a.start", "a.update", "a.update"}));
    events.clear();
    // Switching off and on calls the hooks at once, and the frame in between logs no update.
    o->SetActive(false);
    Frame();
    o->SetActive(true);
    // Destroy just marks the object. It still gets its update in the next frame, and OnDisable and
    // OnDestroy follow at the end of that frame.
    Destroy(o);
    EXPECT_EQ(events, (std::vector<std::string>{"a.disable", "a.enable"}));
    Frame();
    EXPECT_EQ(events, (std::vector<std::string>{"a.disable", "a.enable", "a.update", "a.disable", "a.destroy"}));
}

TEST_F(ObjectTest, InactiveObjectDoesNotWakeUntilActivated) {
    auto* parent = GameObject::Create("parent");
    parent->SetActive(false);
    auto* child = GameObject::Create("child", parent);
    // The child itself is active, but its inactive parent holds back even Awake. Activating the
    // parent then delivers both hooks without a frame.
    child->AddComponent<Probe>("c");
    Frame();
    EXPECT_TRUE(events.empty());
    parent->SetActive(true);
    EXPECT_EQ(events, (std::vector<std::string>{"c.awake", "c.enable"}));
}

TEST_F(ObjectTest, DeferredAwakeWakesAllBeforeAnyEnable) {
    auto& w = World::Get();
    // Without the deferral the log would read a.awake, a.enable, b.awake, b.enable. Holding hooks
    // back until EndDeferAwake lets an OnEnable rely on the other objects being awake.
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
    // Added to the first object but after the second one's component. It runs last, so the order
    // follows the components as they were added, not the objects or their names.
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
    // A handle to a component must empty as well when its object goes.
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
    // The loop ends only if an immediate destroy takes the child out of the parent's list at once.
    // The guard turns an endless loop into a failed check; with five children it stops at 5.
    while (parent->transform().childCount() > 0 && guard++ < 10)
        DestroyImmediate(parent->transform().GetChild(0)->gameObject());
    EXPECT_EQ(parent->transform().childCount(), 0);
    EXPECT_LT(guard, 10);
}

TEST_F(ObjectTest, SceneUnloadKeepsPersistentTrees) {
    auto* kept = GameObject::Create("Kept");
    GameObject::Create("child", kept);
    // Marking the root is enough: the child is found again after the unload without a mark of its
    // own.
    DontDestroyOnLoad(kept);
    auto* gone = GameObject::Create("Gone");
    Ref<GameObject> rg(gone);
    std::string unloaded;
    World::Get().SetActiveSceneName("Home");
    World::Get().AddSceneUnloadedListener([&](const std::string& n) { unloaded = n; });
    World::Get().UnloadScene();
    // No frame has run since the unload, so scene objects are gone as soon as UnloadScene returns.
    EXPECT_TRUE(rg == nullptr);
    EXPECT_EQ(GameObject::Find("Kept/child")->name(), "child");
    EXPECT_EQ(unloaded, "Home");
}

TEST_F(ObjectTest, FindByPathSkipsInactive) {
    auto* canvas = GameObject::Create("Canvas");
    auto* ui = GameObject::Create("ui", canvas);
    GameObject::Create("view", ui);
    EXPECT_NE(GameObject::Find("Canvas/ui/view"), nullptr);
    // Switches off the middle of the path. The view below is still active itself, yet it can't be
    // found through an inactive parent.
    ui->SetActive(false);
    EXPECT_EQ(GameObject::Find("Canvas/ui/view"), nullptr);
    EXPECT_EQ(GameObject::Find("Canvas/nothing"), nullptr);
}

TEST_F(ObjectTest, DisabledComponentIsNotUpdated) {
    auto* o = GameObject::Create("o");
    auto* p = o->AddComponent<Probe>("p");
    // Disabled before its first frame, so Start is still owed. Enabling it later calls OnEnable at
    // once, and Start comes with the next frame.
    p->setEnabled(false);
    events.clear();
    Frame();
    EXPECT_TRUE(events.empty());
    p->setEnabled(true);
    Frame();
    EXPECT_EQ(events, (std::vector<std::string>{"p.enable", "p.start", "p.update"}));
}

namespace {
// Overrides no hook, so it has nothing to do in a frame. LateProbe below overrides LateUpdate
// alone.
struct Quiet : Component {};
struct LateProbe : Component {
    std::string tag;
    explicit LateProbe(std::string t) : tag(std::move(t)) {}
    void LateUpdate() override { events.push_back(tag + ".late"); }
};
}  // namespace

// Components with nothing to do each frame are passed over; the ones between them keep every hook, in
// order, while destroys shrink the list around them.
TEST_F(ObjectTest, ComponentsWithNothingToDoDoNotHideTheOthersAsTheListShrinks) {
    std::vector<GameObject*> quiet, busy;
    // Each round adds two quiet components, then one with Update and one with LateUpdate, so the
    // busy ones are spread between idle neighbours.
    for (int i = 0; i < 4; ++i) {
        quiet.push_back(GameObject::Create("q" + std::to_string(i)));
        quiet.back()->AddComponent<Quiet>();
        quiet.back()->AddComponent<Quiet>();
        auto* o = busy.emplace_back(GameObject::Create("o" + std::to_string(i)));
        o->AddComponent<Probe>("u" + std::to_string(i));
        o->AddComponent<LateProbe>("l" + std::to_string(i));
    }
    // Runs one frame and returns just the update and late entries, leaving out Start and the
    // enable and destroy hooks.
    auto frameEvents = [&] {
        events.clear();
        Frame();
        std::vector<std::string> seen;
        for (auto& e : events)
            if (e.ends_with(".update") || e.ends_with(".late")) seen.push_back(e);
        return seen;
    };
    // The late updates come after the updates of all objects, not after those of their own object.
    const std::vector<std::string> all{"u0.update", "u1.update", "u2.update", "u3.update",
                                       "l0.late",   "l1.late",   "l2.late",   "l3.late"};
    EXPECT_EQ(frameEvents(), all);
    EXPECT_EQ(frameEvents(), all);
    Destroy(quiet[0]);
    Destroy(quiet[2]);
    Destroy(busy[1]);
    // The result is ignored because the destroyed objects still update during this frame. The next
    // frame is the first without them.
    frameEvents();
    const std::vector<std::string> left{"u0.update", "u2.update", "u3.update",
                                        "l0.late",   "l2.late",   "l3.late"};
    EXPECT_EQ(frameEvents(), left);
    // A new one joins behind them, and a disabled one comes back to its hooks.
    GameObject::Create("late")->AddComponent<Probe>("u4");
    // The object misses one frame and returns to its old place, with u2 before u3 and not behind
    // the new u4.
    busy[2]->SetActive(false);
    frameEvents();
    busy[2]->SetActive(true);
    EXPECT_EQ(frameEvents(), (std::vector<std::string>{"u0.update", "u2.update", "u3.update", "u4.update",
                                                       "l0.late", "l2.late", "l3.late"}));
}
