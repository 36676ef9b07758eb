#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Routine.h"
#include "game/foundation/config/ConfigTextAsset.h"
#include "sdk/facade/SdkRecords.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

// The loading screen of the start scene, the first game code to run. On start it sets the frame rate,
// loads the configuration tables listed on it and the player record (rolling it over to a new day), then
// loads the first scene: "Game" for a player whose record was made in this run, "Home" otherwise. Meanwhile
// it fills the bar and animates the "加载中" label; once the scene is there the loading object is hidden.
//
// A failure while loading the tables or the record shows "加载本地配置失败" in the child "errMsg" and the
// scene loads all the same. A loading window or a first scene that fails to load shows what failed
// instead; the failure is logged and start-up goes on (to "Home" when the chosen scene is the one that
// failed).
//
// Template fields: "img_rato" (path of the bar's image), "loadTxt" (path of the dotted label) and
// "jsonArr" (addresses of the configuration text assets, e.g. "Assets/Config/level").
class Load : public engine::Component {
  public:
    static constexpr int kFrameRate = 60;
    // The bar gains 0.15 per second (frame seconds x 0.001 x 150).
    static constexpr float kFillPerSecond = 0.001f * 150.f;
    static inline const std::string kErrMsgChild = "errMsg";
    static inline const std::string kConfigError = "加载本地配置失败";
    static inline const std::string kUserDataError = "游戏用户数据获取失败";
    // Shown when the loading window, or the scene named after it, cannot be made.
    static inline const std::string kWindowError = "加载二级loading失败";
    static inline const std::string kSceneError = "加载场景失败: ";

    engine::Ref<engine::ui::Image> img_rato;
    std::vector<std::optional<ConfigTextAsset>> jsonArr;
    // The SDK's login record; nothing in the game fills it, so every reader finds it absent.
    static inline std::optional<tavik::LoginData> loginData;
    engine::Ref<engine::ui::Text> loadTxt;

    // The bar's value, its cap, the scene to load and the dot step shown (for the screen and tests).
    float progress() const { return curProgress; }
    float progressCap() const { return maxCurProgess; }
    const std::string& sceneName() const { return goToSceneName; }
    int dotStep() const { return charIdx; }
    // The text of the "errMsg" child; empty when there is none.
    std::string errorText() const;

    void ReadFields(const engine::FieldReader& f) override;
    void DumpFields(engine::Json& out) const override;

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    // Hands the local store to the player record (or, off the local store, asks the SDK for the archive).
    virtual void GetUserData();

  private:
    void GetConfig();
    void getLogin();
    // The record from the server's archive: asks for it, then waits (at most ArchiveStart::kWaitSeconds)
    // before it chooses the first scene; a failure or no answer plays on the local record.
    void RequestArchive();
    engine::Routine WaitForArchive();
    void FinishLogin();
    engine::Routine LoadScene(std::string sceneName);
    void PreloadAssetAsync();
    void setErrMsg(const std::string& msg);
    void setPointAni();
    void StartSceneLoad();

    std::string goToSceneName = "Home";
    float curProgress = 0.f;
    float maxCurProgess = 0.7f;
    int frameCount = 0;
    int charIdx = -1;
    bool sceneLoadStarted = false;
    // The archive request: answered (once), its record or its failure.
    struct ArchiveWait {
        bool answered = false;
        std::optional<engine::Json> archive;
        std::string error;
    };
    std::shared_ptr<ArchiveWait> archiveWait_;
};

}  // namespace game
