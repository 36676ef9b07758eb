/*
 * Checks how a dressed figure turns a clothes id into slot attachments, a looped animation or
 * effect parts under two anchors. The fixture loads a small clothes table and completes the figure
 * while its object is inactive. Tests then call setClothesShow or wearClothes and read the outcome
 * back through Shown, Dance and AnchorParts. Circle effects arrive some frames after the request,
 * so their tests run Frames before they look.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HomeFixture.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/home/figure/ClothFigureShow.h"

using game::ClothFigureShow;

namespace {

// Slots as the figure's skeleton data has them: a pair of shoes under one key, and names that never dress.
const std::vector<std::pair<std::string, std::string>> kSlots = {
    {"101", ""},     {"105", "105"},  {"107", "107"},   {"201", ""},     {"202", "202"},
    {"302L", "302"}, {"302R", "302"}, {"303L", "303"},  {"303R", "303"}, {"501", "501"},
    {"503", "503"},  {"505", "505"},  {"body", "body"}, {"12", "12"},    {"x05", "x05"},
};

}  // namespace

class ClothFigureShowTest : public HomeTest {
  protected:
    void SetUp() override {
        HomeTest::SetUp();
        // Each part except 4 has one row with isBasic, and these rows supply the default outfit.
        // Ids such as 204, 504, 506 and 507 have no row, yet setClothesShow is given them below,
        // so showing an id must not depend on this table.
        std::vector<std::optional<game::ConfigTextAsset>> tables = {
            game::ConfigTextAsset{"clothes", R"({"clothes": {
            "101": {"clothesId": 101, "part": 1, "isBasic": 1}, "105": {"clothesId": 105, "part": 1},
            "107": {"clothesId": 107, "part": 1}, "201": {"clothesId": 201, "part": 2, "isBasic": 1},
            "202": {"clothesId": 202, "part": 2}, "301": {"clothesId": 301, "part": 3, "isBasic": 1},
            "302": {"clothesId": 302, "part": 3}, "303": {"clothesId": 303, "part": 3},
            "501": {"clothesId": 501, "part": 5, "isBasic": 1}, "503": {"clothesId": 503, "part": 5},
            "505": {"clothesId": 505, "part": 5}, "601": {"clothesId": 601, "part": 6, "isBasic": 1},
            "603": {"clothesId": 603, "part": 6}}})"}};
        game::ConfigManager::Ins().LoadAllConfig(tables);

        auto* obj = engine::GameObject::Create("figure", Canvas());
        // The object stays inactive until the slots, animations and both anchors are in place, so
        // whatever the component does on activation finds them ready.
        obj->SetActive(false);
        skeleton = obj->AddComponent<engine::SkeletonAnimation>();
        for (const auto& [slot, attachment] : kSlots) skeleton->AddSlot(slot, attachment);
        for (const char* anim : {"yaobaiwu", "dundunwu", "niupigu", "tabu", "zhanli"})
            skeleton->AddAnimation(anim, 1.f);
        quan1 = engine::GameObject::Create("quan1", obj);
        quan2 = engine::GameObject::Create("quan2", obj);
        figure = obj->AddComponent<ClothFigureShow>();
        figure->quan1 = quan1;
        figure->quan2 = quan2;
        obj->SetActive(true);
    }

    // The slot must be one of kSlots, because the result of FindSlot is used without a null check.
    std::string Shown(const std::string& slot) const { return skeleton->FindSlot(slot)->attachment; }
    // Reads track 0 and appends " once" to an entry that does not loop, so comparing with a bare
    // name also checks the looping: a looped tabu reads "tabu", a single play "tabu once".
    std::string Dance() const {
        auto entry = skeleton->GetCurrent(0);
        return entry ? entry->animation() + (entry->loop() ? "" : " once") : "";
    }
    // Lists the children as anchor/child, quan1 before quan2, so a part hung under the wrong
    // anchor shows up in the comparison.
    std::vector<std::string> AnchorParts() const {
        std::vector<std::string> out;
        for (auto* anchor : {quan1, quan2})
            for (auto* child : anchor->transform().children())
                out.push_back(anchor->name() + "/" + child->gameObject()->name());
        return out;
    }

    engine::SkeletonAnimation* skeleton = nullptr;
    ClothFigureShow* figure = nullptr;
    engine::GameObject* quan1 = nullptr;
    engine::GameObject* quan2 = nullptr;
};

TEST_F(ClothFigureShowTest, MapsSlotsByTheirThreeDigitPrefix) {
    EXPECT_EQ(figure->figureGraphic.get(), skeleton) << "the graphic of its own object";
    // Both names start with 302, so one id reaches the left and the right shoe.
    EXPECT_EQ(figure->slotMap.at(302), (std::vector<std::string>{"302L", "302R"}));
    EXPECT_EQ(figure->slotMap.count(12), 0u);
    EXPECT_EQ(figure->AttachmentMap.count("body"), 0u);
    EXPECT_EQ(figure->AttachmentMap.at("303R"), "303");
    // Of the 15 slots, body, 12 and x05 lack a three-digit prefix. The other twelve names give ten
    // keys, as 302 and 303 cover two slots each.
    EXPECT_EQ(figure->slotMap.size(), 10u);
}

TEST_F(ClothFigureShowTest, ShowingAnIdChangesOnlyItsHundred) {
    struct Case {
        int id;
        std::vector<std::pair<std::string, std::string>> expect;  // slot -> attachment after the call
    };
    // The rows run in order on one figure and build on each other: 105 from the first row must
    // survive the later calls for 303, 204 and 0.
    const std::vector<Case> cases = {
        // 105 after 101: only the hats change.
        {105, {{"101", ""}, {"105", "105"}, {"107", ""}, {"202", "202"}, {"302L", "302"}}},
        {303, {{"302L", ""}, {"302R", ""}, {"303L", "303"}, {"303R", "303"}, {"105", "105"}}},
        // An id without slots of its own empties its hundred.
        {204, {{"202", ""}, {"201", ""}, {"105", "105"}}},
        // 0 has no slots and no hundred with slots: nothing changes.
        {0, {{"105", "105"}, {"303L", "303"}, {"body", "body"}, {"12", "12"}, {"x05", "x05"}}},
    };
    // This takes 105 and 107 off first, so the first case proves that an attachment can be put
    // back and not merely left alone.
    figure->setClothesShow(101);
    for (const auto& c : cases) {
        figure->setClothesShow(c.id);
        for (const auto& [slot, attachment] : c.expect)
            EXPECT_EQ(Shown(slot), attachment) << c.id << " " << slot;
    }
    EXPECT_EQ(Dance(), "") << "no dance started";
}

TEST_F(ClothFigureShowTest, DanceIdsPlayTheirAnimationLoopedAndTouchNoSlot) {
    // 600 and 699 have no dance of their own and fall back to yaobaiwu, the one that 601 plays.
    const std::vector<std::pair<int, std::string>> cases = {
        {600, "yaobaiwu"}, {601, "yaobaiwu"}, {602, "dundunwu"}, {603, "niupigu"},
        {604, "tabu"},     {605, "zhanli"},   {699, "yaobaiwu"},
    };
    for (const auto& [id, anim] : cases) {
        figure->setClothesShow(id);
        EXPECT_EQ(Dance(), anim) << id;
    }
    EXPECT_EQ(Shown("105"), "105");
    EXPECT_EQ(Shown("505"), "505");
}

TEST_F(ClothFigureShowTest, WearClothesOverlaysTheDefaultsLaterIdsWinAndUnknownIdsAreSkipped) {
    // A part's id sits at index part - 1. Part 4 has no row in the table, so its place stays 0.
    EXPECT_EQ(ClothFigureShow::OutfitOf({}), (std::array<int32_t, 6>{101, 201, 301, 0, 501, 601}));
    // 105 and 107 are both part 1, so the later 107 stays. 999 and 7 have no row and are dropped,
    // while 201 and 501 remain from the defaults.
    EXPECT_EQ(ClothFigureShow::OutfitOf({105, 999, 107, 303, 603, 7}),
              (std::array<int32_t, 6>{107, 201, 303, 0, 501, 603}));

    figure->wearClothes({105, 999, 107, 303, 603});
    EXPECT_EQ(Shown("107"), "107");
    EXPECT_EQ(Shown("105"), "");
    EXPECT_EQ(Shown("202"), "") << "the default cloth is worn";
    EXPECT_EQ(Shown("303L"), "303");
    EXPECT_EQ(Shown("501"), "501");
    // The outfit's last place holds 603, whose dance is niupigu; it passes through the same call
    // as the clothes.
    EXPECT_EQ(Dance(), "niupigu") << "the dance entry comes last";
}

TEST_F(ClothFigureShowTest, CirclesWithAnEffectFillTheAnchorsAndOthersEmptyThem) {
    figure->setClothesShow(505);
    EXPECT_TRUE(AnchorParts().empty()) << "the effect loads on a later frame";
    Frames(3);
    EXPECT_EQ(AnchorParts(), (std::vector<std::string>{"quan1/quan1", "quan2/quan2"}));
    // The two children are the anchors themselves. An effect root left behind after its parts were
    // moved would make it three.
    EXPECT_EQ(figure->gameObject()->transform().childCount(), 2) << "the rest of the effect is gone";
    EXPECT_EQ(Shown("505"), "505");
    EXPECT_EQ(Shown("501"), "");

    figure->setClothesShow(503);
    Frames(1);
    EXPECT_TRUE(AnchorParts().empty());
    EXPECT_EQ(Shown("503"), "503");
}

TEST_F(ClothFigureShowTest, TheLatestCircleRequestWinsOverSlowerLoads) {
    // No frame runs between the two calls, so the load of 505 is still pending when 501 replaces
    // it.
    figure->setClothesShow(505);
    figure->setClothesShow(501);
    Frames(3);
    EXPECT_TRUE(AnchorParts().empty()) << "the load of 505 finished after 501 was asked for";

    figure->setClothesShow(504);
    figure->setClothesShow(506);
    Frames(3);
    // Two parts in all, and one under quan1, show that the effects of 504 and 506 did not pile up.
    ASSERT_EQ(AnchorParts().size(), 2u);
    EXPECT_EQ(quan1->transform().childCount(), 1);
}

TEST_F(ClothFigureShowTest, DisablingEmptiesTheAnchorsAndALateLoadChangesNothing) {
    figure->setClothesShow(505);
    Frames(3);
    ASSERT_EQ(AnchorParts().size(), 2u);
    figure->gameObject()->SetActive(false);
    Frames(1);
    EXPECT_TRUE(AnchorParts().empty());

    figure->gameObject()->SetActive(true);
    figure->setClothesShow(506);
    // The disable comes before any frame has run, so the load of 506 can end only on an inactive
    // figure.
    figure->gameObject()->SetActive(false);
    Frames(3);
    EXPECT_TRUE(AnchorParts().empty()) << "a load that ends after the disable fills nothing";
}

TEST_F(ClothFigureShowTest, AMissingCircleTemplateKeepsTheAnchors) {
    figure->setClothesShow(505);
    Frames(3);
    // The switch to a root without files comes after 505 has loaded, so only the next template
    // fails. The parts already under the anchors do not need their files again.
    PictureRoot({});
    figure->setClothesShow(507);
    Frames(3);
    // A failed load differs from a circle without an effect: 503 empties the anchors, 507 leaves
    // the parts of 505 there.
    EXPECT_EQ(AnchorParts().size(), 2u);
    bool logged = false;
    // Only the level and the template path are matched, so the rest of the message may change.
    for (const auto& line : log->lines())
        logged |= line.level == engine::LogLevel::Error &&
                  line.text.find("uiPrefab/ClothQuan507") != std::string::npos;
    EXPECT_TRUE(logged);
}
