#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "HelperFixture.h"
#include "engine/assets/AssetManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/net/FakeHttpClient.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/RectTransform.h"
#include "game/foundation/helper/AwardDialgParam.h"
#include "game/foundation/helper/GameHelper.h"
#include "game/foundation/view/BaseView.h"
#include "game/foundation/view/UIManager.h"
#include "game/foundation/view/UIRootBuilder.h"
#include "game/player/hooks/PlayerHooks.h"

namespace fs = std::filesystem;
using game::GameHelper;

namespace {

// A dialog that keeps what it was shown with.
class ProbeDialog : public game::BaseView {
public:
    void onShow(std::any params) override {
        BaseView::onShow(params);
        ++shows;
    }
    int shows = 0;
};
VANDRA_REGISTER_COMPONENT(ProbeDialog, "ProbeDialog")

}  // namespace

// An asset root of its own with one 12 x 7 picture and probe templates for the dialogs.
class HelperViewTest : public HelperTest {
protected:
    void SetUp() override {
        HelperTest::SetUp();
        root = fs::temp_directory_path() / ("vandra_helper_" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "Assets/Res/award");
        fs::create_directories(root / "Assets/uiPrefab");
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 12, 7, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(s, nullptr);
        ASSERT_EQ(IMG_SavePNG(s, (root / "Assets/Res/award/1.png").string().c_str()), 0);
        SDL_FreeSurface(s);
        for (const char* view : {"ShowAwardDialog", "SkinDialog", "SuitAwardDialog", "PartDetailDialog", "SlotAwardDialog"})
            std::ofstream(root / "Assets/uiPrefab" / (std::string(view) + ".json"))
                << R"({"components": [{"type": "ProbeDialog", "isShowAni": false}]})";
        engine::AssetManager::SetRoot(root);
    }
    void TearDown() override {
        engine::AssetManager::SetRoot(engine::AssetManager::DefaultRoot());
        engine::HttpClient::Set(nullptr);
        HelperTest::TearDown();
        fs::remove_all(root);
    }

    engine::ui::Image* NewImage(const std::string& sprite = "") {
        auto* obj = engine::GameObject::Create("icon");
        auto* img = obj->AddComponent<engine::ui::Image>();
        if (!sprite.empty()) img->setSprite(sprite);
        return img;
    }
    // The view of that name on the dialog layer, or none.
    ProbeDialog* Dialog(const std::string& name) {
        for (auto* child : game::UIManager::Instance()->dialog->transform().children())
            if (child->gameObject()->name() == name) return child->gameObject()->GetComponent<ProbeDialog>();
        return nullptr;
    }

    fs::path root;
};

TEST_F(HelperViewTest, LoadImageShowsThePictureAtItsOwnSize) {
    auto* img = NewImage();
    GameHelper::LoadImage(img, "Assets/Res/award/1.png", true);
    // Hidden while loading, since it had no picture.
    EXPECT_FALSE(img->gameObject()->activeSelf());
    Frames(2);
    EXPECT_TRUE(img->gameObject()->activeSelf());
    EXPECT_EQ(img->sprite(), "Assets/Res/award/1.png");
    EXPECT_EQ(engine::ui::RectTransform::Of(img->gameObject())->sizeDelta(), engine::Vec2(12.f, 7.f));
}

TEST_F(HelperViewTest, LoadImageKeepsAShownPictureAndSizeWhenAsked) {
    auto* img = NewImage("Assets/Res/award/old.png");
    engine::ui::RectTransform::Of(img->gameObject())->setSizeDelta({50.f, 50.f});
    GameHelper::LoadImage(img, "Assets/Res/award/1.png", false);
    EXPECT_TRUE(img->gameObject()->activeSelf());
    Frames(2);
    EXPECT_EQ(img->sprite(), "Assets/Res/award/1.png");
    EXPECT_EQ(engine::ui::RectTransform::Of(img->gameObject())->sizeDelta(), engine::Vec2(50.f, 50.f));
}

TEST_F(HelperViewTest, FailedLoadShowsTheImageWithoutAPicture) {
    auto* img = NewImage("Assets/Res/award/old.png");
    GameHelper::LoadImage(img, "Assets/Res/award/missing.png", true);
    Frames(2);
    EXPECT_TRUE(img->gameObject()->activeSelf());
    EXPECT_FALSE(img->hasSprite());
}

TEST_F(HelperViewTest, AStandInLabelShowsOnlyWhileTheIconHasNoPicture) {
    auto addLabel = [](engine::ui::Image* icon, const char* name) {
        auto* label = engine::GameObject::Create(name);
        label->AddComponent<engine::ui::Text>()->setText("头像");
        label->transform().SetParent(&icon->gameObject()->transform(), false);
        return label;
    };
    auto* shown = NewImage();
    auto* label = addLabel(shown, "lbl");
    auto* count = addLabel(shown, "numLab");  // not a stand-in: left alone
    auto* failed = NewImage();
    auto* failedLabel = addLabel(failed, "lbl");
    failedLabel->SetActive(false);
    GameHelper::LoadImage(shown, "Assets/Res/award/1.png", false);
    GameHelper::LoadImage(failed, "Assets/Res/award/missing.png", false);
    Frames(2);
    EXPECT_FALSE(label->activeSelf()) << "no name written over the picture";
    EXPECT_TRUE(count->activeSelf());
    EXPECT_TRUE(failedLabel->activeSelf()) << "the badge names the item where no picture exists";
}

TEST_F(HelperViewTest, LoadImageGuardsAndADestroyedImage) {
    GameHelper::LoadImage(nullptr, "Assets/Res/award/1.png", true);
    auto* img = NewImage();
    GameHelper::LoadImage(img, "", true);
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 2);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Image or path is null"));
    EXPECT_TRUE(img->gameObject()->activeSelf());

    GameHelper::LoadImage(img, "Assets/Res/award/1.png", true);
    engine::Destroy(img->gameObject());
    Frames(3);  // the completion finds nothing to touch
    SUCCEED();
}

TEST_F(HelperViewTest, AvatarShownOnSuccessHiddenOnEmptyOrFailedDownload) {
    auto http = std::make_shared<engine::FakeHttpClient>();
    engine::HttpClient::Set(http);
    engine::HttpResponse ok;
    ok.status = 200;
    ok.body = "\x89PNG";
    http->Respond("https://cdn.example/a.png", ok);
    engine::HttpResponse missing;
    missing.status = 404;
    http->Respond("https://cdn.example/b.png", missing);

    auto* good = NewImage();
    good->gameObject()->SetActive(false);
    GameHelper::LoadAvatar(good, "https://cdn.example/a.png");
    auto* bad = NewImage();
    GameHelper::LoadAvatar(bad, "https://cdn.example/b.png");
    auto* none = NewImage();
    GameHelper::LoadAvatar(none, "");
    EXPECT_FALSE(none->gameObject()->activeSelf());
    EXPECT_EQ(http->requestCount(), 2u);
    Frames(2);
    EXPECT_TRUE(good->gameObject()->activeSelf());
    EXPECT_EQ(good->sprite(), "https://cdn.example/a.png");
    EXPECT_FALSE(bad->gameObject()->activeSelf());
}

TEST_F(HelperViewTest, DestroyAllChildEmptiesTheNode) {
    auto* parent = engine::GameObject::Create("parent");
    for (int i = 0; i < 3; ++i) engine::GameObject::Create("c" + std::to_string(i), parent);
    GameHelper::DestroyAllChild(&parent->transform());
    GameHelper::DestroyAllChild(nullptr);
    Frame();
    EXPECT_TRUE(parent->transform().children().empty());
}

TEST_F(HelperViewTest, OpenersShowTheirDialogWithTheirParameter) {
    LoadTables();
    game::UIRootBuilder::Build();
    Frame();
    bool closed = false;
    GameHelper::ShowAwardDialog(std::vector<int32_t>{1, 2}, [&] { closed = true; });
    GameHelper::OpenSkinDialog(1);
    GameHelper::ShowSuitAwardDailog(2);
    GameHelper::ShowPartDetailDailog(103);
    Frames(3);

    auto* award = Dialog("ShowAwardDialog");
    ASSERT_NE(award, nullptr);
    auto param = award->GetParameter<game::AwardDialgParam>();
    ASSERT_TRUE(param.has_value());
    EXPECT_EQ(param->awardIds, (std::optional<std::vector<int32_t>>{{1, 2}}));
    EXPECT_FALSE(param->awardDatas.has_value());
    ASSERT_TRUE(param->callBack);
    param->callBack();
    EXPECT_TRUE(closed);

    ASSERT_NE(Dialog("SkinDialog"), nullptr);
    EXPECT_EQ(Dialog("SkinDialog")->GetParameter<int32_t>(), 1);
    ASSERT_NE(Dialog("SuitAwardDialog"), nullptr);
    EXPECT_EQ(Dialog("SuitAwardDialog")->GetParameter<int32_t>(), 2);
    ASSERT_NE(Dialog("PartDetailDialog"), nullptr);
    EXPECT_EQ(Dialog("PartDetailDialog")->GetParameter<int32_t>(), 103);

    // Prepared records travel as records.
    GameHelper::ShowAwardDialog(std::vector<game::AwardData>{GameHelper::getAwardData(4)}, nullptr);
    Frames(2);
    EXPECT_EQ(award->shows, 2);
    param = award->GetParameter<game::AwardDialgParam>();
    ASSERT_TRUE(param && param->awardDatas);
    EXPECT_EQ(param->awardDatas->at(0).icon, "Assets/Res/clothes/103.png");
    EXPECT_FALSE(param->awardIds.has_value());
}

TEST_F(HelperViewTest, PlayerRecordOpensDialogsThroughTheHooks) {
    LoadTables();
    game::UIRootBuilder::Build();
    GameHelper::InstallPlayerHooks();
    Frame();
    game::PlayerHooks::ShowAwardDialog({9});
    game::PlayerHooks::OpenDialog("SlotAwardDialog", std::any(int32_t{4}));
    Frames(3);
    ASSERT_NE(Dialog("ShowAwardDialog"), nullptr);
    EXPECT_EQ(Dialog("ShowAwardDialog")->GetParameter<game::AwardDialgParam>()->awardIds,
              (std::optional<std::vector<int32_t>>{{9}}));
    ASSERT_NE(Dialog("SlotAwardDialog"), nullptr);
    EXPECT_EQ(Dialog("SlotAwardDialog")->GetParameter<int32_t>(), 4);
}
