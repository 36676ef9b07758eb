/*
 * Runs the helpers that touch the screen against real engine objects: loading pictures, fetching
 * head pictures over HTTP, clearing child nodes and opening dialogs. Loads and dialogs finish in
 * later frames, so a test starts the action, pumps frames and then reads the result. Pictures and
 * dialog templates come from a temporary asset root built for each test, and head pictures from a
 * server started inside the test. Opened dialogs are found by name on the dialog layer and
 * questioned about the parameter they received.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <any>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "HelperFixture.h"
#include "engine/assets/AssetManager.h"
#include "engine/assets/Picture.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/net/HttpClient.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/RectTransform.h"
#include "game/foundation/helper/AvatarLoader.h"
#include "game/foundation/helper/AwardDialgParam.h"
#include "game/foundation/helper/GameHelper.h"
#include "game/foundation/view/BaseView.h"
#include "game/foundation/view/UIManager.h"
#include "game/foundation/view/UIRootBuilder.h"
#include "game/player/hooks/PlayerHooks.h"
#include "game/shared/helper/PlayerHelper.h"

namespace fs = std::filesystem;
using game::GameHelper;
using game::PlayerHelper;

namespace {

// A dialog that keeps what it was shown with.
class ProbeDialog : public game::BaseView {
public:
    // The probe stores no parameter itself, as GetParameter comes from BaseView. The counter lets
    // a test tell a view that was shown again from one shown once.
    void onShow(std::any params) override {
        BaseView::onShow(params);
        ++shows;
    }
    int shows = 0;
};
// The templates written in SetUp name this component in their type field, so the registered name
// and the JSON must agree.
VANDRA_REGISTER_COMPONENT(ProbeDialog, "ProbeDialog")

}  // namespace

// An asset root of its own with one 12 x 7 picture and probe templates for the dialogs.
class HelperViewTest : public HelperTest {
protected:
    void SetUp() override {
        HelperTest::SetUp();
        // The process id keeps runs at the same time out of each other's folder, and remove_all
        // clears what an earlier run with the same id may have left.
        root = fs::temp_directory_path() / ("vandra_helper_" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "Assets/Res/award");
        fs::create_directories(root / "Assets/uiPrefab");
        // Width and height differ, so a size check also notices swapped axes. The pixels are never
        // painted because the tests read only the size.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 12, 7, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(s, nullptr);
        ASSERT_EQ(IMG_SavePNG(s, (root / "Assets/Res/award/1.png").string().c_str()), 0);
        SDL_FreeSurface(s);
        // All five dialogs share one probe template, so the openers can be tested without the real
        // dialogs. The file name is the view name that Dialog later looks for.
        for (const char* view : {"ShowAwardDialog", "SkinDialog", "SuitAwardDialog", "PartDetailDialog", "SlotAwardDialog"})
            std::ofstream(root / "Assets/uiPrefab" / (std::string(view) + ".json"))
                << R"({"components": [{"type": "ProbeDialog", "isShowAni": false}]})";
        engine::AssetManager::SetRoot(root);
    }
    // Asset root and HTTP client are shared by the whole process and are put back for the next
    // test. The folder is deleted last, after the world that used its files is gone.
    void TearDown() override {
        engine::AssetManager::SetRoot(engine::AssetManager::DefaultRoot());
        engine::HttpClient::Set(nullptr);
        HelperTest::TearDown();
        fs::remove_all(root);
    }

    // Without a sprite the image starts with no picture, the state in which LoadImage hides it
    // while loading.
    engine::ui::Image* NewImage(const std::string& sprite = "") {
        auto* obj = engine::GameObject::Create("icon");
        auto* img = obj->AddComponent<engine::ui::Image>();
        if (!sprite.empty()) img->setSprite(sprite);
        return img;
    }
    // The view of that name on the dialog layer, or none.
    ProbeDialog* Dialog(const std::string& name) {
        // Looks at direct children only and returns the first with that name. The dialog layer
        // must exist, so UIRootBuilder::Build has to run before this is called.
        for (auto* child : game::UIManager::Instance()->dialog->transform().children())
            if (child->gameObject()->name() == name) return child->gameObject()->GetComponent<ProbeDialog>();
        return nullptr;
    }

    fs::path root;
};

TEST_F(HelperViewTest, LoadImageShowsThePictureAtItsOwnSize) {
    auto* img = NewImage();
    // The last argument asks for the picture's own size, so the rectangle ends at 12 x 7. With
    // false, as in the next test, it keeps the size it had.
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
    // An image that already shows something stays visible, so the old picture remains until the
    // new one is ready.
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
    // The former sprite is dropped as well; otherwise the image would go on showing a picture that
    // belongs to another path.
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
    // Hidden beforehand, so the check at the end proves that the failed load switched the label on
    // and did not just leave it alone.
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
    // One error for the null image and one for the empty path. The second call gives up before
    // hiding anything, which is why the image is still active although it has no picture.
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 2);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Image or path is null"));
    EXPECT_TRUE(img->gameObject()->activeSelf());

    GameHelper::LoadImage(img, "Assets/Res/award/1.png", true);
    // The object goes away while its load is still pending. Reaching the end of the test without a
    // crash is the whole check.
    engine::Destroy(img->gameObject());
    Frames(3);  // the completion finds nothing to touch
    SUCCEED();
}

// Head pictures come from a loopback server: a picture shows in its image, decoded; every other answer, an
// address of another kind and a reply that stalls past the time-out keep the image hidden with a log line.
TEST_F(HelperViewTest, AvatarsShowOnlyAPictureDownloadedInTimeAndInSize) {
    // The server sends the bytes of the file written in SetUp, so the good answer is a real PNG
    // that has to be decoded.
    std::ifstream in(root / "Assets/Res/award/1.png", std::ios::binary);
    const std::string png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(png.empty());
    httplib::Server server;
    server.Get("/a.png",
               [&](const httplib::Request&, httplib::Response& res) { res.set_content(png, "image/png"); });
    server.Get("/text", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("hello", "text/plain");
    });
    // A valid PNG followed by kMaxBytes zero bytes is over the limit by the length of the PNG
    // itself, so it tests the size rule and not bad picture data.
    server.Get("/big.png", [&](const httplib::Request&, httplib::Response& res) {
        res.set_content(png + std::string(game::AvatarLoader::kMaxBytes, '\0'), "image/png");
    });
    // A redirect to a file address has to end as a failed load, not as a read from the local disk.
    server.Get("/away", [](const httplib::Request&, httplib::Response& res) {
        res.set_redirect("file:///etc/passwd");
    });
    // The 1.5 s wait is three times the time-out set below, so the answer is late by a clear
    // margin even on a slow machine.
    server.Get("/stall", [](const httplib::Request&, httplib::Response& res) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        res.set_content("late", "text/plain");
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    // listen_after_bind blocks until the server is stopped, so it gets its own thread while this
    // one pumps frames. The wait below keeps the first request from coming before the server runs.
    std::thread serving([&] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const std::string base = "http://127.0.0.1:" + std::to_string(port);
    engine::HttpClient::Set(nullptr);  // the real client
    // Shared by all avatar loads, so it is shortened before the first one starts and set back to
    // 10 at the end.
    game::AvatarLoader::timeoutSeconds = 0.5;

    struct Case {
        std::string url;
        bool shown;
    };
    const Case cases[] = {
        {base + "/a.png", true},          {base + "/missing.png", false}, {base + "/text", false},
        {base + "/big.png", false},       {base + "/away", false},        {base + "/stall", false},
        {"ftp://127.0.0.1/a.png", false}, {"file:///etc/passwd", false},  {"Assets/Res/award/1.png", false}};
    std::vector<engine::ui::Image*> images;
    for (const Case& c : cases) {
        images.push_back(NewImage());
        // Each image starts in the opposite of its expected state, so an image that LoadAvatar
        // never touched cannot satisfy the check.
        images.back()->gameObject()->SetActive(!c.shown);
        GameHelper::LoadAvatar(images.back(), c.url);
    }
    const auto settled = [&] {
        for (size_t i = 0; i < images.size(); ++i)
            if (images[i]->gameObject()->activeSelf() != cases[i].shown) return false;
        return true;
    };
    // The answers arrive in real time, so the loop polls with short pauses. It uses steady_clock
    // because the fixture's WallClock stands still, and the 10 s limit turns a load that never
    // ends into a failed check instead of a hang.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!settled() && std::chrono::steady_clock::now() < until) {
        Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    for (size_t i = 0; i < images.size(); ++i) {
        EXPECT_EQ(images[i]->gameObject()->activeSelf(), cases[i].shown) << cases[i].url;
        if (cases[i].shown) continue;
        bool logged = false;
        // rfind with position 0 tests whether the line starts with this text. The reason after the
        // comma is left unchecked.
        for (const auto& line : log->lines())
            logged |= line.text.rfind("头像加载失败: " + cases[i].url + ", ", 0) == 0;
        EXPECT_TRUE(logged) << cases[i].url;
    }
    // The picture itself is what the image draws: decoded at its own size, held under its address.
    EXPECT_EQ(images[0]->sprite(), base + "/a.png");
    auto held = engine::AssetManager::Held<engine::Picture>(base + "/a.png");
    ASSERT_TRUE(held);
    EXPECT_EQ(held->width(), 12);
    EXPECT_EQ(held->height(), 7);
    // A second image of the same head shows at once.
    auto* again = NewImage();
    again->gameObject()->SetActive(false);
    // No frame runs between the call and the check, so the picture must come from the copy already
    // held and not from a second download.
    GameHelper::LoadAvatar(again, base + "/a.png");
    EXPECT_TRUE(again->gameObject()->activeSelf());
    auto* none = NewImage();
    // The image was active, so an empty address hides it, and does so without waiting for a frame.
    GameHelper::LoadAvatar(none, "");
    EXPECT_FALSE(none->gameObject()->activeSelf());

    game::AvatarLoader::timeoutSeconds = 10.0;
    // Stopping lets listen_after_bind return, and the join must follow: destroying a thread that
    // is still joinable ends the program, and the handlers use local variables of this test.
    server.stop();
    serving.join();
}

TEST_F(HelperViewTest, DestroyAllChildEmptiesTheNode) {
    auto* parent = engine::GameObject::Create("parent");
    for (int i = 0; i < 3; ++i) engine::GameObject::Create("c" + std::to_string(i), parent);
    // The children are counted only after a frame, which gives the removal time to finish. A null
    // node must be accepted and do nothing.
    GameHelper::DestroyAllChild(&parent->transform());
    GameHelper::DestroyAllChild(nullptr);
    Frame();
    EXPECT_TRUE(parent->transform().children().empty());
}

TEST_F(HelperViewTest, OpenersShowTheirDialogWithTheirParameter) {
    LoadTables();
    // Build creates the layers the openers put their views on, so it comes before any of them.
    game::UIRootBuilder::Build();
    Frame();
    bool closed = false;
    // Four dialogs are opened in a row before any frame runs, and all four are looked up
    // afterwards, so none may replace another.
    GameHelper::ShowAwardDialog(std::vector<int32_t>{1, 2}, [&] { closed = true; });
    GameHelper::OpenSkinDialog(1);
    GameHelper::ShowSuitAwardDailog(2);
    GameHelper::ShowPartDetailDailog(103);
    Frames(3);

    auto* award = Dialog("ShowAwardDialog");
    ASSERT_NE(award, nullptr);
    auto param = award->GetParameter<game::AwardDialgParam>();
    ASSERT_TRUE(param.has_value());
    // Ids and finished records travel in separate optional fields, and only the one that was
    // passed is set. A dialog can thus tell whether it still has to look the awards up.
    EXPECT_EQ(param->awardIds, (std::optional<std::vector<int32_t>>{{1, 2}}));
    EXPECT_FALSE(param->awardDatas.has_value());
    ASSERT_TRUE(param->callBack);
    // The probe never calls the callback, so the test does it to prove that the one inside the
    // parameter is the one passed to the opener.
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
    // The pointer from the first opening now counts two shows: the open view is used again. Its
    // new parameter replaces the old one completely, so the earlier ids must be gone.
    EXPECT_EQ(award->shows, 2);
    param = award->GetParameter<game::AwardDialgParam>();
    ASSERT_TRUE(param && param->awardDatas);
    EXPECT_EQ(param->awardDatas->at(0).icon, "Assets/Res/clothes/103.png");
    EXPECT_FALSE(param->awardIds.has_value());
}

TEST_F(HelperViewTest, PlayerRecordOpensDialogsThroughTheHooks) {
    LoadTables();
    game::UIRootBuilder::Build();
    // SetUp leaves the hooks empty, so this call has to link them to the dialog openers before the
    // two hook calls below can show anything.
    PlayerHelper::InstallPlayerHooks();
    Frame();
    game::PlayerHooks::ShowAwardDialog({9});
    // std::any keeps the exact type it was given, so the value is made an int32_t to match the
    // type asked for at the end.
    game::PlayerHooks::OpenDialog("SlotAwardDialog", std::any(int32_t{4}));
    Frames(3);
    ASSERT_NE(Dialog("ShowAwardDialog"), nullptr);
    EXPECT_EQ(Dialog("ShowAwardDialog")->GetParameter<game::AwardDialgParam>()->awardIds,
              (std::optional<std::vector<int32_t>>{{9}}));
    ASSERT_NE(Dialog("SlotAwardDialog"), nullptr);
    EXPECT_EQ(Dialog("SlotAwardDialog")->GetParameter<int32_t>(), 4);
}
