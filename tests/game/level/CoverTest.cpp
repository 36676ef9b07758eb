/*
 * Drives the eggshell, switch and cloud covers without a board: a test instantiates a cover from
 * its shipped template, gives it a count and steps it by hand through UpdateState or UpdateCount,
 * as if geese had left. Checks then read the count, the clip now enabled, the child objects and
 * the sound and particle lists the fixture records. Time moves when a test calls Frame, Frames or
 * LetClipsEnd, so a check before that sees the immediate effect and a later one sees delays and
 * clip ends. Covers that may destroy themselves are watched through an engine::Ref, since a raw
 * pointer would dangle.
 */
#include <gtest/gtest.h>

#include "LevelTestSupport.h"
#include "engine/render/components/TextMesh.h"
#include "game/level/cover/ATEggshell.h"
#include "game/level/cover/ATSwitch.h"
#include "game/level/cover/Cloud.h"

using engine::GameObject;
using game::ATEggshell;
using game::ATSwitch;
using game::Cloud;

namespace {

class CoverTest : public leveltest::LevelTest {
protected:
    GameObject* Make(const std::string& address) { return engine::Instantiate(LoadTemplate(address)); }
    // Init hands over the count before the first UpdateState; val() then falls by one with each
    // leave until it reaches 0.
    ATEggshell* Eggshell(int32_t val) {
        auto* shell = Make("Assets/3dModel/ATEggshell.json")->GetComponent<ATEggshell>();
        shell->Init(val);
        return shell;
    }
    ATSwitch* Switch(int32_t val) {
        auto* sw = Make("Assets/3dModel/ATSwitch.json")->GetComponent<ATSwitch>();
        sw->Init(val);
        return sw;
    }
    // The clip now playing on a cover's model.
    static std::string Playing(game::ATBase* cover) {
        // Takes the first enabled state in list order, so the answer is clear as long as one clip
        // plays at a time. A one-shot clip that has ended is no longer enabled, which gives "".
        for (const auto& s : cover->anim()->states())
            if (s.enabled) return s.name;
        return "";
    }
    // Long enough for any one-shot clip of the covers to end.
    void LetClipsEnd() { Frames(8, 0.1f); }
};

struct CrackCase {
    // The count given to Init, and so also the number of leaves until the shell breaks: clips
    // needs exactly this many entries.
    int32_t total;
    std::vector<std::string> clips;  // clip played at each leave, "" for none
};

// gtest finds this overload by argument-dependent lookup and names a failing case by its total
// instead of dumping the bytes of the struct.
void PrintTo(const CrackCase& c, std::ostream* os) { *os << "total " << c.total; }

class EggshellCrackTest : public CoverTest, public ::testing::WithParamInterface<CrackCase> {};

TEST_P(EggshellCrackTest, CracksAtItsThresholds) {
    const auto& c = GetParam();
    ATEggshell* shell = Eggshell(c.total);
    // "Stand" is the default clip: it plays by itself and is never replayed.
    EXPECT_EQ(Playing(shell), "Stand");
    LetClipsEnd();
    // The last leave is kept out of the loop because it breaks the shell. With total 6 the loop
    // makes five leaves, down to val 1, and the sixth follows below.
    for (size_t i = 0; i + 1 < c.clips.size(); ++i) {
        EXPECT_FALSE(shell->CanClick()) << "leave " << i;
        shell->UpdateState();
        EXPECT_EQ(shell->val(), c.total - static_cast<int32_t>(i) - 1);
        EXPECT_EQ(shell->txtNum()->text(), std::to_string(shell->val()));
        // An empty entry means the leave starts no clip. On the first leave "Stand" would still be
        // running; later the previous crack has ended, so nothing plays. Total 6 has this at val 3
        // and val 1.
        const std::string expected = c.clips[i].empty() ? (i == 0 ? "Stand" : "") : c.clips[i];
        EXPECT_EQ(Playing(shell), expected) << "leave " << i;
        LetClipsEnd();
    }
    EXPECT_TRUE(sounds.empty());
    shell->UpdateState();
    EXPECT_EQ(Playing(shell), "Crack4");
    EXPECT_TRUE(shell->CanClick());
    EXPECT_EQ(Count(sounds, "danke"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Totals, EggshellCrackTest,
    ::testing::Values(CrackCase{6, {"Crack1", "Crack2", "", "Crack3", "", "Crack4"}},
                      CrackCase{3, {"Crack1", "Crack3", "Crack4"}}, CrackCase{2, {"Crack1", "Crack4"}},
                      CrackCase{1, {"Crack4"}}));

TEST_F(CoverTest, BrokenShellShowsItsGooseThenRemovesItself) {
    ATEggshell* shell = Eggshell(1);
    int shown = 0;
    // Counts calls that pass true, so a call with false would leave shown at 0.
    shell->setOnRemoveCallback([&](bool v) { shown += v ? 1 : 0; });
    GameObject* obj = shell->gameObject();
    engine::Ref<GameObject> ref(obj);
    shell->UpdateState();
    // Children 1 and 2 are hidden in the same call that breaks the shell, while child 0, the
    // model, stays to play "Crack4".
    EXPECT_FALSE(obj->transform().GetChild(1)->gameObject()->activeSelf());
    EXPECT_FALSE(obj->transform().GetChild(2)->gameObject()->activeSelf());
    EXPECT_TRUE(obj->transform().GetChild(0)->gameObject()->activeSelf());
    Frame(0.1f);
    EXPECT_EQ(shown, 0);
    // 0.25 s have now passed, which is beyond the 0.2 s delay; the check at 0.1 s was still before
    // it.
    Frame(0.15f);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(ref);
    LetClipsEnd();  // "Crack4" ended: the shell removes itself
    EXPECT_FALSE(ref);
    EXPECT_EQ(shown, 1);
}

TEST_F(CoverTest, BrokenShellCountsNoFurther) {
    ATEggshell* shell = Eggshell(1);
    shell->UpdateState();
    shell->UpdateState();
    EXPECT_EQ(shell->val(), 0);
    EXPECT_EQ(Count(sounds, "danke"), 1);
}

TEST_F(CoverTest, GooseIsShownEvenWhenTheShellIsGoneBeforeTheDelay) {
    ATEggshell* shell = Eggshell(1);
    shell->anim()->AddClip("Crack4", 0.05f);  // shorter than the 0.2 s delay
    engine::Ref<GameObject> ref(shell->gameObject());
    int shown = 0;
    shell->setOnRemoveCallback([&](bool) { ++shown; });
    shell->UpdateState();
    // The first frame outlasts the 0.05 s clip, and after the second just 0.15 s have passed. The
    // shell is gone by then, so the pending callback must not depend on the shell being alive;
    // three more frames carry the time past 0.2 s.
    Frame(0.1f);
    Frame(0.05f);
    EXPECT_FALSE(ref);
    EXPECT_EQ(shown, 0);
    Frames(3, 0.05f);
    EXPECT_EQ(shown, 1);
}

TEST_F(CoverTest, ShellWithoutAClipPlayerStillCountsAndLetsItsGooseGo) {
    GameObject* obj = Make("Assets/3dModel/ATEggshell.json");
    // Without the player no "Crack4" can end, and its end is what makes a shell remove itself. The
    // shell therefore still exists at the last check, although it counts to 0 and can be clicked.
    engine::DestroyImmediate(obj->transform().GetChild(0)->gameObject()->GetComponent<engine::ClipAnimation>());
    auto* shell = obj->GetComponent<ATEggshell>();
    shell->Init(2);
    shell->UpdateState();
    shell->UpdateState();
    EXPECT_TRUE(shell->CanClick());
    LetClipsEnd();
    EXPECT_FALSE(shell->IsRemoved());
}

TEST_F(CoverTest, SwitchFlipsWithEveryGooseAndRestsInItsStand) {
    ATSwitch* sw = Switch(1);
    EXPECT_FALSE(sw->CanClick());
    EXPECT_EQ(Playing(sw), "Change1");
    LetClipsEnd();
    EXPECT_EQ(Playing(sw), "Stand2");

    sw->UpdateState();
    EXPECT_TRUE(sw->CanClick());
    EXPECT_EQ(Playing(sw), "Change2");
    LetClipsEnd();
    EXPECT_EQ(Playing(sw), "Stand1");

    sw->UpdateState();
    EXPECT_FALSE(sw->CanClick());
    EXPECT_EQ(sw->totalVal(), 0);

    // A switch that begins at 0 is open and goes straight to "Stand1", with no change clip before
    // it.
    ATSwitch* open = Switch(0);
    EXPECT_TRUE(open->CanClick());
    EXPECT_EQ(Playing(open), "Stand1");
    LetClipsEnd();
    EXPECT_EQ(Playing(open), "Stand1");
}

// The leaves' world placement, to tell the switch's poses apart.
static std::vector<engine::Vec3> LeafPlaces(ATSwitch* sw) {
    std::vector<engine::Vec3> places;
    for (const char* leaf : {"model/leafLeft", "model/leafRight"}) {
        engine::Transform* t = sw->transform().Find(leaf);
        // The point lies 0.3 off the leaf's origin, so a leaf that merely turns about that origin
        // also shows as moved. A missing leaf gives the zero vector in both poses, which makes
        // Apart 0 and fails the checks that expect a distance.
        places.push_back(t ? t->TransformPoint(engine::Vec3{0.3f, 0.f, 0.f}) : engine::Vec3{0.f});
    }
    return places;
}

// The largest distance between points of the same index; surplus points in the longer list are
// ignored.
static float Apart(const std::vector<engine::Vec3>& a, const std::vector<engine::Vec3>& b) {
    float most = 0.f;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) most = std::max(most, glm::length(a[i] - b[i]));
    return most;
}

TEST_F(CoverTest, SwitchStandsInADifferentPoseForEachState) {
    ATSwitch* open = Switch(0);
    ATSwitch* closed = Switch(1);
    LetClipsEnd();
    const auto openPose = LeafPlaces(open);
    const auto closedPose = LeafPlaces(closed);
    EXPECT_GT(Apart(openPose, closedPose), 0.2f);

    // Flipping moves it through its change into the other state's pose, and back.
    closed->UpdateState();
    // 0.2 s lie inside the change clip, so the leaves must be away from both resting poses.
    Frames(2, 0.1f);
    EXPECT_GT(Apart(LeafPlaces(closed), closedPose), 0.05f);
    EXPECT_GT(Apart(LeafPlaces(closed), openPose), 0.05f);
    LetClipsEnd();
    EXPECT_LT(Apart(LeafPlaces(closed), openPose), 1e-3f);
    open->UpdateState();
    LetClipsEnd();
    EXPECT_LT(Apart(LeafPlaces(open), closedPose), 1e-3f);
}

TEST_F(CoverTest, ShellWobblesHarderWithEachCrack) {
    ATEggshell* shell = Eggshell(6);
    engine::Transform* body = shell->transform().Find("model/shell");
    ASSERT_NE(body, nullptr);
    float last = 0.f;
    for (int crack = 1; crack <= 3; ++crack) {
        SCOPED_TRACE(crack);
        // Total 6 cracks at 5, 4 and 2. The step from 4 to 3 plays nothing, so the third crack
        // needs two leaves.
        for (int leave = 0; leave < (crack == 3 ? 2 : 1); ++leave) shell->UpdateState();  // 6 -> 5, 4, 2
        Frames(1, 0.1f);  // the wobble's first peak
        // The sign is dropped because the shell may lean to either side; the size of the tilt has
        // to grow from crack to crack.
        const float tilt = std::abs(body->localEulerAngles().z);
        EXPECT_GT(tilt, last);
        last = tilt;
        LetClipsEnd();
        EXPECT_NEAR(body->localEulerAngles().z, 0.f, 1e-2f);
    }
}

TEST_F(CoverTest, RemovedCoverIsGone) {
    ATSwitch* sw = Switch(1);
    engine::Ref<GameObject> ref(sw->gameObject());
    sw->Remove();
    // The removed mark is set at once, while the object is checked to be gone after the next
    // frame.
    EXPECT_TRUE(sw->IsRemoved());
    Frame();
    EXPECT_FALSE(ref);
}

class CloudTest : public leveltest::LevelTest {
  protected:
    Cloud* MakeCloud(int32_t count) {
        GameObject* obj = engine::Instantiate(LoadTemplate("Assets/3dEffect/Cloud.json"));
        obj->transform().setPosition({0.5f, 3.f, 0.5f});
        auto* cloud = obj->GetComponent<Cloud>();
        cloud->UpdateCount(count);
        GameObject* fx = engine::Instantiate(LoadTemplate("Assets/3dEffect/CloudRemove.json"), obj);
        // The tests look this child up by name, so it needs the plain name; it starts inactive and
        // is switched on when the count reaches 0.
        fx->setName("CloudRemove");
        fx->SetActive(false);
        return cloud;
    }
};

TEST_F(CloudTest, NumberShowsAfterTheFirstSecond) {
    Cloud* cloud = MakeCloud(2);
    GameObject* holder = cloud->transform().Find("num")->gameObject();
    EXPECT_FALSE(holder->activeSelf());
    EXPECT_EQ(cloud->txtCount->text(), "2");
    // 0.9 s in all keeps the number hidden, and 1.1 s is past the first second. The text is
    // already right while its holder is inactive.
    Frames(9, 0.1f);
    EXPECT_FALSE(holder->activeSelf());
    Frames(2, 0.1f);
    EXPECT_TRUE(holder->activeSelf());
    EXPECT_TRUE(cloud->GetComponent<engine::ClipAnimation>()->IsPlaying("yundonghua"));
}

TEST_F(CloudTest, DissolvesAtZero) {
    Cloud* cloud = MakeCloud(2);
    engine::Ref<GameObject> ref(cloud->gameObject());
    cloud->UpdateCount(1);
    EXPECT_EQ(cloud->txtCount->text(), "1");
    EXPECT_FALSE(cloud->removing());
    cloud->UpdateCount(0);
    EXPECT_TRUE(cloud->removing());
    GameObject* fx = cloud->transform().Find("CloudRemove")->gameObject();
    EXPECT_TRUE(fx->activeSelf());
    EXPECT_EQ(particles, (std::vector<std::string>{"puff1", "puff2", "puff3"}));
    // At 1.1 s the body is hidden but the effect still runs, so the cloud object must live on; by
    // 1.9 s it is destroyed together with its children.
    Frames(11, 0.1f);
    EXPECT_FALSE(cloud->transform().Find("body")->gameObject()->activeSelf());
    EXPECT_TRUE(fx->activeSelf());
    EXPECT_TRUE(ref);
    Frames(8, 0.1f);
    EXPECT_FALSE(ref);
}

}  // namespace
