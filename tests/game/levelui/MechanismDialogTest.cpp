/*
 * Checks the dialog that introduces a kind of goose or obstacle: its texts, its figure, and the
 * hint event sent on closing. The first tests open it for chosen kinds, including kinds without a
 * table row and kinds out of range. The last one walks the shipped levels and compares three
 * sources of the same number: the dialog text, the tip text and the type rows of the geese on the
 * board. NumberAtDollar reads the number back out of the filled texts.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "LevelUiFixture.h"
#include "engine/anim/SkeletonAnimation.h"
#include "game/foundation/common/util/Constant.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/levelui/common/UiText.h"
#include "game/levelui/dialog/MechanismDialog.h"

namespace {

class MechanismDialogTest : public leveluitest::LevelUiTest {};

TEST_F(MechanismDialogTest, NamesRulesAndTheNewMarkByKind) {
    struct Case {
        int32_t kind;
        const char* name;
        const char* desc;
        bool isNew;
    };
    // The shipped mechanism row 1 has typeValue 3.
    const Case cases[] = {{1, "爆炸鹅", "小心挪出爆炸鹅，3次撞击后将爆炸", true},
                          {2, "计时鹅", "尽快挪出计时鹅，时间到0后将爆炸", true},
                          {5, "熊孩子", "注意躲避熊孩子", false},
                          {6, "云朵", "被云朵遮挡的动物无法点击，当指定数量动物逃脱后云朵散开", false},
                          {9, "绿叶鹅", "叶子遮挡时无法移动，移出鹅将改变叶子状态", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        engine::GameObject* dialog = Open("MechanismDialog", c.kind);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(TextAt(dialog, "bg/txtName"), c.name);
        EXPECT_EQ(TextAt(dialog, "bg/txtDesc"), c.desc);
        EXPECT_EQ(ShownAt(dialog, "bg/goNewTip"), c.isNew);
        // Closed before the next kind opens, so each lookup reads the dialog of its own case.
        dialog->GetComponent<game::MechanismDialog>()->hide();
        Frame();
    }
}

TEST_F(MechanismDialogTest, TheFigurePlaysItsKindHalfASecondLaterAndCloseShowsTheHint) {
    engine::Ref<engine::GameObject> dialog(Open("MechanismDialog", 3));
    auto* figure = Find(dialog.get(), "bg/figure")->GetComponent<engine::SkeletonAnimation>();
    // The figure is inactive at first; the 30 frames below are the half second after which it
    // appears.
    EXPECT_FALSE(figure->gameObject()->activeSelf());
    Frames(30);
    EXPECT_TRUE(figure->gameObject()->activeSelf());
    // The skin is named after the kind, so kind 3 wears skin "3", while the animation name does
    // not carry the kind.
    EXPECT_EQ(figure->skin(), "3");
    ASSERT_TRUE(figure->GetCurrent(0));
    EXPECT_EQ(figure->GetCurrent(0)->animation(), "animation");
    EXPECT_FALSE(figure->GetCurrent(0)->loop());

    std::vector<int32_t> kinds;
    // The listener records the payload of each event, so the comparison below checks both that one
    // hint was sent and that it was for kind 3.
    game::EventMng::addEventListener("ShowMechanismTip", game::EventListenerDelegate(this, "kind", [&](const game::EventStruct& e) {
        kinds.push_back(e.TargetOr<int32_t>(0));
    }));
    Click(dialog.get(), "bg/btnClose");
    EXPECT_EQ(kinds, std::vector<int32_t>{3});
    Frame();
    EXPECT_FALSE(engine::Alive(dialog));
}

// A kind whose mechanism row is missing keeps its text as written, and a kind out of range shows nothing;
// neither stops the dialog.
TEST_F(MechanismDialogTest, AMissingMechanismRowOrAnUnknownKindDoesNotStopTheDialog) {
    // With a row for kind 2 alone, kind 1 has no value to fill in: its "$" stays where the shipped
    // table gives 3, and the log names the kind.
    Table("mechanism", R"({"mechanism": {"2": {"id": 2, "gooseType": 2, "typeValue": 45}}})");
    engine::GameObject* dialog = Open("MechanismDialog", 1);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(TextAt(dialog, "bg/txtDesc"), "小心挪出爆炸鹅，$次撞击后将爆炸");
    EXPECT_TRUE(log->Contains("机制配置缺失: 1"));
    dialog->GetComponent<game::MechanismDialog>()->hide();
    Frame();

    // 0 and -3 lie below the first kind, and 10 is one past the highest kind opened above.
    for (int32_t kind : {0, 10, -3}) {
        engine::GameObject* odd = Open("MechanismDialog", kind);
        ASSERT_NE(odd, nullptr);
        EXPECT_EQ(TextAt(odd, "bg/txtName"), "");
        // 40 frames go beyond the half second at which the figure would start, so that step is
        // exercised too.
        Frames(40);  // the figure's skin of an unknown kind is refused, not fatal
        odd->GetComponent<game::MechanismDialog>()->hide();
        Frame();
    }
}

// The number a filled text tells where its pattern holds "$"; none for a pattern without one.
std::optional<int32_t> NumberAtDollar(const std::string& pattern, const std::string& filled) {
    const auto at = pattern.find('$');
    // The text before the "$" must be the same in both strings; then the number starts at the same
    // byte offset in the filled one. With "in $ s" and "in 45 s" the offset is 3, the digits end
    // at 5, and the result is 45.
    if (at == std::string::npos || filled.compare(0, at, pattern, 0, at) != 0) return std::nullopt;
    const auto end = filled.find_first_not_of("0123456789", at);
    // No digit at that place means the "$" was not filled in.
    if (end == at) return std::nullopt;
    // When the digits run to the end of the text, end is npos and substr simply takes the rest.
    return std::stoi(filled.substr(at, end - at));
}

// Over the shipped content: every level that introduces a kind with a number shows, in its dialog and in
// the slide-in tip after it, the number that each goose of that kind on the level's boards takes.
TEST_F(MechanismDialogTest, EveryShippedIntroductionTellsTheNumberItsBoardHolds) {
    auto& cm = game::ConfigManager::Ins();
    int told = 0;
    for (const auto& [key, row] : cm.getConfig<game::ConfigLevel>()->data()) {
        // Levels with no kind to introduce have nothing to compare.
        if (row->mechanism <= 0) continue;
        SCOPED_TRACE("level " + std::to_string(row->level));
        engine::GameObject* dialog = Open("MechanismDialog", row->mechanism);
        ASSERT_NE(dialog, nullptr);
        auto* shown = dialog->GetComponent<game::MechanismDialog>();
        // Kinds count from 1 and the list from 0, so kind 3 reads entry 2. The pattern is copied
        // because it is still needed after the dialog is hidden.
        const std::string pattern = shown->desc.at(static_cast<size_t>(row->mechanism - 1));
        const auto number = NumberAtDollar(pattern, TextAt(dialog, "bg/txtDesc"));
        shown->hide();
        Frame();
        const std::string& tipPattern =
            game::Constant::MechanismTip.at(static_cast<size_t>(row->mechanism - 1));
        // The tip's text is built directly by the text helper, without opening the tip on a HUD.
        const auto tip = NumberAtDollar(tipPattern, game::UiText::MechanismText(tipPattern, row->mechanism));
        if (tipPattern.find('$') != std::string::npos)
            EXPECT_EQ(tip, number) << "the tip tells the dialog's number";
        // A kind whose text has no number, such as a plain warning, has nothing to match against
        // the boards.
        if (pattern.find('$') == std::string::npos) continue;
        ASSERT_TRUE(number.has_value()) << "the dialog fills its number";
        // A level can name two layouts, and the number has to hold on both; an id of 0 or less
        // means there is none.
        for (const int32_t layoutId : {row->invokeId, row->dynamicsLevel}) {
            if (layoutId <= 0) continue;
            const auto layout = cm.getLevelMap(layoutId);
            ASSERT_TRUE(layout) << layoutId;
            int ofKind = 0;
            for (const auto& g : layout->movables) {
                // Entries with type id 0 are not looked up, and an entry without a type row is
                // passed over below.
                const auto m = g.typeID != 0 ? cm.MovableTypeCfg(g.typeID) : nullptr;
                if (!m || m->gooseType != row->mechanism) continue;
                ++ofKind;
                EXPECT_EQ(m->typeValue, *number) << "layout " << layoutId << " cell " << g.index;
            }
            // Without this, a layout that lacks the introduced kind would pass with no goose
            // compared.
            EXPECT_GT(ofKind, 0) << "layout " << layoutId << " shows the kind it introduces";
            // Counts checked layouts, not levels, so a level with two layouts adds 2.
            ++told;
        }
    }
    // Makes sure that the walk reached at least one comparison and did not pass by skipping all
    // the levels.
    EXPECT_GT(told, 0) << "some introduction tells a number";
}

}  // namespace
