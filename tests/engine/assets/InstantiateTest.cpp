/*
 * Turns JSON templates into live objects and checks wake order, path references, names, placement
 * and failure handling. Most tests parse a text, call Instantiate and inspect the returned root;
 * Probe components in the template append their life-cycle calls to one static journal, which the
 * fixture empties before each test. Awake and OnEnable run inside Instantiate or SetActive, while
 * Start waits for the next Frame, so the place of a Frame call decides which entries a comparison
 * may expect.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "AssetTestFixture.h"
#include "Probes.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/World.h"

namespace {

using namespace engine;

// A rejected text fails the test with the parser's message but does not stop it, and null is
// returned. The address shows up in log messages; without one the template's own name stands
// there, as "A" does in the unresolved-path test.
std::shared_ptr<Template> Parse(const char* json, const std::string& address = "") {
    std::string error;
    auto t = Template::FromText(json, address, error);
    EXPECT_NE(t, nullptr) << error;
    return t;
}

// Compares each component with an absolute tolerance of 1e-4, because positions and angles that
// went through rotations and parent transforms rarely come out bit-exact.
bool Near(const Vec3& a, const Vec3& b) { return glm::all(glm::epsilonEqual(a, b, 1e-4f)); }

class InstantiateTest : public AssetTest {
protected:
    // The journal is a static that outlives a test, so entries left from the test before would
    // break the exact comparisons below.
    void SetUp() override {
        AssetTest::SetUp();
        Probe::Journal().clear();
    }
};

// Root "Dialog" with children "bg" (child "ok") and "title"; the root's probe points forward at "bg/ok".
constexpr const char* kDialog = R"({
  "name": "Dialog", "layer": 5,
  "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2],
  "components": [{"type": "Probe", "value": 7, "target": "bg/ok"}],
  "children": [
    {"name": "bg", "tag": "panel",
     "children": [{"name": "ok", "components": [{"type": "Probe", "target": ""}]}]},
    {"name": "title", "components": [{"type": "Probe", "value": 3}]}
  ]
})";

// Entries follow the hierarchy depth first: the root, then "ok" inside "bg", then "title". "bg"
// has no probe and leaves no entry.
TEST_F(InstantiateTest, EveryComponentWakesBeforeAnyStartsWithPathsBound) {
    auto t = Parse(kDialog);
    GameObject* root = Instantiate(*t);
    ASSERT_NE(root, nullptr);
    // The entries already say "Dialog(Clone)", so the copy has to be renamed before its Awake
    // runs.
    EXPECT_EQ(Probe::Journal(), (std::vector<std::string>{"Awake Dialog(Clone)", "Awake ok", "Awake title",
                                                          "OnEnable Dialog(Clone)", "OnEnable ok", "OnEnable title"}));
    Frame();
    // Three Awake and three OnEnable entries come first; skipping those 6 leaves only what the
    // frame added.
    EXPECT_EQ(std::vector<std::string>(Probe::Journal().begin() + 6, Probe::Journal().end()),
              (std::vector<std::string>{"Start Dialog(Clone)", "Start ok", "Start title"}));

    auto* rootProbe = root->GetComponent<Probe>();
    GameObject* ok = root->transform().Find("bg/ok")->gameObject();
    auto* okProbe = ok->GetComponent<Probe>();
    // Probe copies its fieldsRead flag inside Awake, so this holds only if ReadFields ran earlier.
    EXPECT_TRUE(rootProbe->fieldsReadBeforeAwake);
    EXPECT_EQ(rootProbe->value, 7);
    EXPECT_EQ(rootProbe->target.get(), ok);  // forward reference, bound in the copy
    EXPECT_EQ(okProbe->target.get(), root);  // "" is the copy's root
    EXPECT_EQ(okProbe->value, -1);           // a missing field keeps the default

    // A second copy binds to its own objects, never the first one's.
    GameObject* second = Instantiate(*t);
    EXPECT_EQ(second->GetComponent<Probe>()->target.get(), second->transform().Find("bg/ok")->gameObject());
}

TEST_F(InstantiateTest, CopyIsNamedCloneAndKeepsTheTemplatesData) {
    auto t = Parse(kDialog);
    GameObject* root = Instantiate(*t);
    EXPECT_EQ(root->name(), "Dialog(Clone)");
    EXPECT_EQ(root->layer(), 5);
    ASSERT_EQ(root->transform().childCount(), 2);
    EXPECT_EQ(root->transform().GetChild(0)->gameObject()->name(), "bg");
    EXPECT_EQ(root->transform().GetChild(0)->gameObject()->tag(), "panel");
    EXPECT_EQ(root->transform().GetChild(1)->gameObject()->name(), "title");
    // The count covers nested objects: Dialog, bg, ok and title make 4.
    EXPECT_EQ(t->objectCount(), 4u);

    // A template without a name is named after its address.
    Write("Assets/uiPrefab/SetDialog.json", R"({"children": [{"name": "close"}]})");
    // The address omits ".json", and its last segment becomes the name:
    // "Assets/uiPrefab/SetDialog" gives "SetDialog", to which the copy adds "(Clone)".
    auto loaded = AssetManager::Load<Template>("Assets/uiPrefab/SetDialog");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(Instantiate(loaded)->name(), "SetDialog(Clone)");
}

TEST_F(InstantiateTest, PlacementUnderAParent) {
    auto t = Parse(kDialog);
    GameObject* parent = GameObject::Create("parent");
    parent->transform().setPosition({10, 0, 0});

    // With just a parent, the template's position is taken as local. The parent sits at x = 10
    // without rotation or scale, so world x is 10 + 1 = 11.
    GameObject* local = Instantiate(*t, parent);
    EXPECT_EQ(local->parentObject(), parent);
    EXPECT_TRUE(Near(local->transform().localPosition(), {1, 2, 3}));
    EXPECT_TRUE(Near(local->transform().position(), {11, 2, 3}));
    EXPECT_TRUE(Near(local->transform().localScale(), {2, 2, 2}));

    // Passing false takes the template's position as a world position instead, so the local x has
    // to make up for the parent: 1 - 10 = -9.
    GameObject* world = Instantiate(*t, parent, false);
    EXPECT_EQ(world->parentObject(), parent);
    EXPECT_TRUE(Near(world->transform().position(), {1, 2, 3}));
    EXPECT_TRUE(Near(world->transform().localPosition(), {-9, 2, 3}));

    Quat rot = QuatFromEuler({0, 180, 0});
    // An explicit position and rotation are world values even under a parent, and replace the
    // template's (1, 2, 3) and 90 degrees. The scale has no argument and still comes from the
    // template.
    GameObject* at = Instantiate(*t, Vec3(5, 0, 5), rot, parent);
    EXPECT_EQ(at->parentObject(), parent);
    EXPECT_TRUE(Near(at->transform().position(), {5, 0, 5}));
    // A half turn about y can also be written as (180, 0, 180); eulerAngles() has to give the
    // plain form for this comparison to hold.
    EXPECT_TRUE(Near(at->transform().eulerAngles(), {0, 180, 0}));
    EXPECT_TRUE(Near(at->transform().localScale(), {2, 2, 2}));

    // Leaving out the parent makes the copy a root object, so its world position is the one given.
    GameObject* noParent = Instantiate(*t, Vec3(0, 1, 0), Quat(1, 0, 0, 0));
    EXPECT_EQ(noParent->parentObject(), nullptr);
    EXPECT_TRUE(Near(noParent->transform().position(), {0, 1, 0}));
}

TEST_F(InstantiateTest, UnknownTypeIsLoggedAndSkipped) {
    // Capture starts before the parse, so the messages are caught whether parsing or instantiating
    // reports them.
    LogCapture log;
    auto t = Parse(R"({"name": "Fx", "components": [{"type": "NoSuchThing"}, {"type": "Probe", "value": 1}],
                       "children": [{"name": "spark", "components": [{"type": "Glow"}]}]})",
                   "Assets/3dEffect/Fx");
    GameObject* root = Instantiate(*t);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "template \"Assets/3dEffect/Fx\": unknown component type \"NoSuchThing\" on \"Fx\" skipped"));
    // The object is named by its path from the template's root, using the template's name "Fx" and
    // not the copy's "Fx(Clone)".
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "template \"Assets/3dEffect/Fx\": unknown component type \"Glow\" on \"Fx/spark\" skipped"));
    // The unknown entry leaves no placeholder, and the Probe listed after it is still created.
    ASSERT_EQ(root->components().size(), 1u);
    EXPECT_EQ(root->GetComponent<Probe>()->value, 1);
    EXPECT_EQ(root->transform().GetChild(0)->gameObject()->name(), "spark");
}

// A path that leads nowhere is a warning, not an error: the copy is still returned and its
// reference compares equal to null.
TEST_F(InstantiateTest, UnresolvedPathWarnsAndLeavesNone) {
    LogCapture log;
    auto t = Parse(R"({"name": "A", "components": [{"type": "Probe", "target": "no/such"}]})");
    GameObject* root = Instantiate(*t);
    EXPECT_EQ(root->GetComponent<Probe>()->target, nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "template \"A\": no object at path \"no/such\""));
}

TEST_F(InstantiateTest, InactiveObjectsAndDisabledComponentsWaitToComeAlive) {
    auto t = Parse(R"({"name": "A", "children": [
        {"name": "hidden", "active": false, "components": [{"type": "Probe", "target": ""}]},
        {"name": "off", "components": [{"type": "Probe", "enabled": false}]}]})");
    GameObject* root = Instantiate(*t);
    Frame();
    // "off" is a disabled component on an active object, so it gets Awake but neither OnEnable nor
    // Start. "hidden" is on an inactive object and gets none of the three.
    EXPECT_EQ(Probe::Journal(), (std::vector<std::string>{"Awake off"}));
    GameObject* hidden = root->transform().Find("hidden")->gameObject();
    EXPECT_FALSE(hidden->activeSelf());
    EXPECT_FALSE(root->transform().Find("off")->gameObject()->GetComponent<Probe>()->enabled());
    EXPECT_EQ(hidden->GetComponent<Probe>()->target.get(), root);  // fields are read even while inactive

    // Activation makes up for the missed Awake and OnEnable, and the frame after it adds Start.
    // "off" stays disabled, so it adds nothing more.
    hidden->SetActive(true);
    Frame();
    EXPECT_EQ(Probe::Journal(), (std::vector<std::string>{"Awake off", "Awake hidden", "OnEnable hidden", "Start hidden"}));
}

TEST_F(InstantiateTest, UnderAnInactiveParentNothingWakes) {
    GameObject* parent = GameObject::Create("parent");
    parent->SetActive(false);
    Instantiate(Parse(kDialog), parent);
    // A whole frame passes to show that nothing is woken late while the parent is inactive,
    // although the copy's own objects are active.
    Frame();
    EXPECT_TRUE(Probe::Journal().empty());
    parent->SetActive(true);
    // No frame follows the activation, so there are no Start entries yet; with them the size would
    // be 9.
    EXPECT_EQ(Probe::Journal().size(), 6u);  // three wakes, three enables
}

// RectProbe is registered under the engine's rect component type, so the "rect" block creates one.
// It has to sit at index 0, ahead of the entries in "components".
TEST_F(InstantiateTest, RectBlockGoesToTheRectComponentFirst) {
    auto t = Parse(R"({"name": "Btn", "rect": {"sizeDelta": [200, 80]}, "components": [{"type": "Probe"}]})");
    GameObject* root = Instantiate(*t);
    ASSERT_EQ(root->components().size(), 2u);
    auto* rect = dynamic_cast<RectProbe*>(root->components()[0].get());
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->size, Vec2(200, 80));
}

TEST_F(InstantiateTest, NullTemplateIsAnErrorNotACrash) {
    LogCapture log;
    // The typed empty pointer selects the overload taking a shared_ptr, the form that can carry
    // null; the tests above mostly pass a dereferenced template.
    EXPECT_EQ(Instantiate(std::shared_ptr<Template>()), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Instantiate: no template"));
}

}  // namespace
