/*
 * Drives start-up from the loading screen: tables first, then the player record, then the first
 * scene. The local store is read at once, whereas the server's archive is awaited in a routine;
 * both ways end in StartSceneLoad, which starts LoadScene a single time. Update runs beside this
 * and moves the bar towards a cap that LoadScene raises as stages finish. Errors are written to
 * the "errMsg" label and start-up carries on, unless the home scene itself fails.
 */
#include "game/startup/Load.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <map>
#include <thread>

#include "engine/assets/AssetAddress.h"
#include "engine/assets/AssetManager.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tasks/Routines.h"
#include "engine/tasks/Wait.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/foundation/common/storage/DataManager.h"
#include "game/foundation/common/util/GameData.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/foundation/view/ResourceManager.h"
#include "game/foundation/view/UIManager.h"
#include "game/player/model/UserModel.h"
#include "game/shared/helper/PlayerHelper.h"
#include "game/startup/ArchiveStart.h"
#include "game/startup/LoadingDots.h"
#include "sdk/facade/Tavik.h"

namespace game {

using engine::FormatText;
using engine::Log;

namespace {

constexpr const char* kHome = "Home";

// Looks at direct children only. The first child with the name decides, so the result is null when
// that child has no Text.
engine::ui::Text* ErrLabel(engine::GameObject* root) {
    for (auto* child : root->transform().children())
        if (child->gameObject()->name() == Load::kErrMsgChild)
            return child->gameObject()->GetComponent<engine::ui::Text>();
    return nullptr;
}

}  // namespace

// A reference that does not resolve leaves its field as it was, and jsonArr is replaced only when
// the template holds an array for it.
void Load::ReadFields(const engine::FieldReader& f) {
    if (auto* o = f.Object("img_rato")) img_rato = o->GetComponent<engine::ui::Image>();
    if (auto* o = f.Object("loadTxt")) loadTxt = o->GetComponent<engine::ui::Text>();
    if (f.Has("jsonArr") && f.json().at("jsonArr").is_array()) {
        jsonArr.clear();
        for (const auto& entry : f.json().at("jsonArr")) {
            // The scene holds its text assets; a missing one stays a gap that the registry logs and skips.
            std::shared_ptr<engine::TextAsset> text;
            if (entry.is_string())
                text = engine::AssetManager::Load<engine::TextAsset>(entry.get<std::string>());
            if (text)
                jsonArr.emplace_back(
                    ConfigTextAsset{engine::AssetAddress::NameOf(text->address()), text->text()});
            else
                jsonArr.emplace_back(std::nullopt);
        }
    }
}

// configFiles is the number of entries, with the gaps for missing assets counted in.
void Load::DumpFields(engine::Json& out) const {
    out["curProgress"] = curProgress;
    out["maxCurProgess"] = maxCurProgess;
    out["goToSceneName"] = goToSceneName;
    out["configFiles"] = jsonArr.size();
}

std::string Load::errorText() const {
    auto* label = ErrLabel(gameObject());
    return label ? label->text() : "";
}

void Load::Awake() {
    // The loading screen outlives the start scene until the first scene is there.
    engine::DontDestroyOnLoad(transform().root()->gameObject());
}

void Load::Start() {
    engine::Time::setTargetFrameRate(kFrameRate);
    // The bar shows its value as a part filled from the left.
    if (img_rato && img_rato->type() != engine::ui::Image::Type::Filled) {
        img_rato->setType(engine::ui::Image::Type::Filled);
        img_rato->setFillMethod(engine::ui::Image::FillMethod::Horizontal);
        img_rato->setFillOrigin(0);
    }
    if (img_rato) img_rato->setFillAmount(curProgress);
    GetConfig();
}

// The cap holds the bar back until the work catches up: at 0.15 per second it reaches the first
// cap of 0.7 after about 4.7 seconds and stands there until LoadScene raises it.
void Load::Update() {
    curProgress = std::min(curProgress + engine::Time::deltaTime() * kFillPerSecond, maxCurProgess);
    if (img_rato) img_rato->setFillAmount(curProgress);
    setPointAni();
}

// Tables are loaded before the record is filled. An exception from either step lands in the catch,
// which still loads a scene: goToSceneName is "Home" unless getLogin had already changed it.
void Load::GetConfig() {
    try {
        ConfigManager::Ins().LoadAllConfig(jsonArr);
        Log::Info(FormatText("本地配置文件数量: {0}", {std::to_string(jsonArr.size())}));
        getLogin();
        // Set only by RequestArchive. In that case the first scene is not chosen yet, so the load
        // must wait for FinishLogin.
        if (archiveWait_)
            engine::Routines::Start(this, WaitForArchive());
        else
            StartSceneLoad();
    } catch (const std::exception& e) {
        Log::Error(FormatText("加载本地配置异常: {0}", {e.what()}));
        setErrMsg(kConfigError);
        StartSceneLoad();
    }
    Log::Info("获取配置完成");
}

// With the local store the record and the first scene are settled on return. Otherwise this only
// sends the request, and goToSceneName is set later by FinishLogin.
void Load::getLogin() {
    auto& user = UserModel::Ins();
    user.userId = "1";
    user.isTest = false;
    user.version = "1.0.0";
    if (!GameData::isLocal) {
        RequestArchive();
        return;
    }
    GetUserData();
    // isNewUser is read after GetUserData, because filling the record comes first.
    goToSceneName = user.isNewUser ? "Game" : kHome;
    Log::Info("登录成功");
}

// The hooks go in before the request, so they are in place by the time FinishLogin fills the
// record.
void Load::RequestArchive() {
    PlayerHelper::InstallPlayerHooks();
    auto wait = std::make_shared<ArchiveWait>();
    archiveWait_ = wait;
    tavik::GetArchiveDataParam param;
    // Both callbacks hold the shared wait state and not this component, so an answer that comes
    // after the loading screen is gone still writes to a live object. Whichever comes first sets
    // answered and the other does nothing.
    param.success = [wait](const engine::Json& archive) {
        if (wait->answered) return;
        wait->answered = true;
        wait->archive = archive;
    };
    param.fail = [wait](const tavik::ErrorInfo& err) {
        if (wait->answered) return;
        wait->answered = true;
        wait->error = err.ToString();
    };
    tavik::Tavik::GetArchiveData(param);
    Log::Info(FormatText("GameData.isLocal  {0}", {"False"}));
}

engine::Routine Load::WaitForArchive() {
    using clock = std::chrono::steady_clock;
    const auto deadline = clock::now() + std::chrono::duration<double>(ArchiveStart::kWaitSeconds);
    auto wait = archiveWait_;
    // Real time, not frame time: a fast headless run must not give up before the server could answer.
    // Frames are paced meanwhile so the wait does not spend them.
    auto answered = engine::WaitUntil([wait, deadline] {
        if (wait->answered || clock::now() >= deadline) return true;
        // This sleeps the calling thread, so each unanswered check adds about 5 ms to the frame.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return false;
    });
    co_await answered;
    FinishLogin();
    StartSceneLoad();
}

// Runs once the wait ends, by an answer or by the deadline. Only a successful answer goes through
// ArchiveStart::Merge; a failure or a timeout uses the local store alone and shows kUserDataError.
void Load::FinishLogin() {
    auto wait = archiveWait_;
    // Must be worked out before answered is forced to true below, as that line would hide the
    // difference between a timeout and an answer.
    const bool got = wait->answered && wait->archive;
    if (!wait->answered)
        wait->error = "no answer in " + std::to_string(static_cast<int>(ArchiveStart::kWaitSeconds)) + " s";
    wait->answered = true;  // a late answer is ignored
    if (got) {
        UserModel::Ins().InitData(ArchiveStart::Merge(*wait->archive));
    } else {
        Log::Error(kUserDataError + ": " + wait->error + ", 使用本地存档");
        setErrMsg(kUserDataError);
        UserModel::Ins().InitData(DataManager::Instance().GetAllData());
    }
    goToSceneName = UserModel::Ins().isNewUser ? "Game" : kHome;
    Log::Info("登录成功");
}

void Load::GetUserData() {
    // The dialogs the record opens at start-up (owed level awards) go through the shared helpers.
    PlayerHelper::InstallPlayerHooks();
    if (GameData::isLocal) {
        UserModel::Ins().InitData(DataManager::Instance().GetAllData());
    } else {
        tavik::GetArchiveDataParam param;
        param.success = [](const engine::Json& archive) {
            UserModel::StoreDict dict;
            if (archive.is_object())
                for (const auto& [key, value] : archive.items()) dict[key] = StoredValue::FromLoaded(value);
            UserModel::Ins().InitData(dict);
        };
        param.fail = [self = engine::Ref<Load>(this)](const tavik::ErrorInfo& err) {
            Log::Error("获取存档失败: " + err.ToString());
            if (self) self->setErrMsg(kUserDataError);
        };
        tavik::Tavik::GetArchiveData(param);
    }
    Log::Info(FormatText("GameData.isLocal  {0}", {GameData::isLocal ? "True" : "False"}));
}

// The flag is set before the routine starts. If starting it throws inside GetConfig's try block,
// the second call from the catch returns without starting another load.
void Load::StartSceneLoad() {
    if (sceneLoadStarted) return;
    sceneLoadStarted = true;
    engine::Routines::Start(this, LoadScene(goToSceneName));
}

// The name is taken by value because the routine outlives the call that started it, and because a
// failed scene replaces it with kHome.
engine::Routine Load::LoadScene(std::string sceneName) {
    PreloadAssetAsync();
    Log::Info("预加载资源完成=====");
    maxCurProgess = 0.8f;

    // A loading window that cannot be made must not hold the player here: say so and go on.
    UIManager* ui = UIManager::Instance();
    if (ui) {
        // Awaited through named locals: temporaries inside a co_await are not destroyed reliably by every
        // compiler this builds with.
        engine::Task<void> windowTask = ui->InitLoading();
        auto window = co_await windowTask;
        if (window) {
            Log::Info("预加载二级loading完成");
        } else {
            Log::Error("加载二级loading失败: " + window.error());
            setErrMsg(kWindowError);
        }
    } else {
        Log::Error("加载二级loading失败: 没有界面管理器");
        setErrMsg(kWindowError);
    }
    maxCurProgess = 0.9f;

    auto handle = ResourceManager::LoadScene(sceneName);
    // Capturing handle by reference works since it lives in the routine's frame, which is kept
    // while the routine is suspended.
    auto sceneLoaded = engine::WaitUntil([&handle] { return handle.isDone(); });
    co_await sceneLoaded;
    // When kHome was the chosen scene there is nothing else to fall back on, so the second attempt
    // is skipped and the check below reports the failure.
    if (handle.status() != engine::LoadStatus::Succeeded && sceneName != kHome) {
        // The chosen scene failed (logged by the loader): the home screen is the way on.
        setErrMsg(kSceneError + sceneName);
        sceneName = kHome;
        handle = ResourceManager::LoadScene(sceneName);
        auto homeLoaded = engine::WaitUntil([&handle] { return handle.isDone(); });
        co_await homeLoaded;
    }
    // Covers the first attempt and the fallback alike. Returning here leaves the loading object
    // active with the message on it.
    if (handle.status() != engine::LoadStatus::Succeeded) {
        Log::Error("加载场景失败, 停在加载界面: " + sceneName);
        setErrMsg(kSceneError + sceneName);
        co_return;
    }

    // The cap rises together with the value, or the next Update would pull the bar back to 0.9.
    // The image is filled directly because the object is hidden below, before another Update can
    // draw it.
    curProgress = maxCurProgess = 1.f;
    if (img_rato) img_rato->setFillAmount(1.f);
    if (UIManager* after = UIManager::Instance()) after->PreloadView();
    gameObject()->SetActive(false);
    Log::Info("加载场景完成--------------");
}

void Load::PreloadAssetAsync() {}

// A later message replaces an earlier one, so the label shows the latest failure.
void Load::setErrMsg(const std::string& msg) {
    if (auto* label = ErrLabel(gameObject()))
        label->setText(msg);
    else
        Log::Warning("加载界面没有 errMsg: " + msg);
}

// frameCount and charIdx keep the animation's place between frames.
void Load::setPointAni() { LoadingDots::Step(frameCount, charIdx, loadTxt.get()); }

VANDRA_REGISTER_COMPONENT(Load, "Load")

}  // namespace game
