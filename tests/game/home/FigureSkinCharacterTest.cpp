/*
 * Checks the skin and hat picture a character starts with, and the combined skin it rebuilds when
 * one part is left out. The skeleton gets just two skins and two slots, so a request for another
 * name ends in a logged warning.
 */
#include <gtest/gtest.h>

#include "HomeFixture.h"
#include "engine/anim/SkeletonAnimation.h"
#include "game/home/figure/FigureSkinCharacter.h"

using game::FigureSkinCharacter;

class FigureSkinCharacterTest : public HomeTest {
  protected:
    void SetUp() override {
        HomeTest::SetUp();
        auto* obj = engine::GameObject::Create("goose");
        // The skins and slots have to exist before activation, because the component applies its
        // starting look from then on.
        obj->SetActive(false);
        skeleton = obj->AddComponent<engine::SkeletonAnimation>();
        skeleton->AddSkin("default");
        skeleton->AddSkin("body");
        skeleton->AddSlot("hat", "hat");
        skeleton->AddSlot("body", "body");
        skin = obj->AddComponent<FigureSkinCharacter>();
        obj->SetActive(true);
    }
    engine::SkeletonAnimation* skeleton = nullptr;
    FigureSkinCharacter* skin = nullptr;
};

TEST_F(FigureSkinCharacterTest, StartsInTheClothSkinWithTheHatPictureOnItsSlot) {
    Frames(3);
    EXPECT_EQ(skeleton->skin(), "clothSkin");
    EXPECT_EQ(skeleton->FindSlot("hat")->attachment, "Assets/Res/clothes/104.png");
    EXPECT_EQ(skeleton->FindSlot("body")->attachment, "body");

    skin->ChangeSlotAttachment("wing", "Assets/Res/clothes/105.png");
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "找不到对应的slot: wing"));
}

TEST_F(FigureSkinCharacterTest, APartSkinLeftOutRebuildsTheCharacterSkinAndNamesTheMissingOnes) {
    skin->ChangePartSkin(2, 0);
    // The part keeps its key with an empty name instead of being erased.
    EXPECT_EQ(skin->skinConf.at(2), "");
    EXPECT_EQ(skeleton->skin(), "character-base");
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "找不到对应的皮肤: eyes"));
    EXPECT_FALSE(log->Contains(engine::LogLevel::Warning, "找不到对应的皮肤: body"));
    // The skeleton has no head skin either, so the absent warning shows that the rebuild did not
    // ask for it.
    EXPECT_FALSE(log->Contains(engine::LogLevel::Warning, "找不到对应的皮肤: head"));
}
