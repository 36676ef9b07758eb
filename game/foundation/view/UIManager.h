#pragma once
#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/LoadedScene.h"
#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"

namespace game {

// Opens, finds, hides and destroys views (see BaseView) on the four layer containers of the persistent
// interface canvas: 1 view, 2 dialog, 3 tips, 4 top. A view's identity is its object name, which is the
// name it was opened with. Lives on the start scene's "Canvas" (UIRootBuilder makes it) and serves every
// scene. Everything runs on the main thread; the async operations continue in later frames.
//
//   UIManager::Instance()->OpenView("SetDialog", 2, false, nullptr, std::any(), false);
//   UIManager::Instance()->ShowMsg("挑战币不足");
//   UIManager::Instance()->CloseView("SetDialog");
class UIManager : public engine::Component {
  public:
    using ViewCallback = std::function<void(engine::GameObject*)>;
    using TemplateCallback = std::function<void(const std::shared_ptr<engine::Template>&)>;
    using SceneCallback = std::function<void(const engine::LoadedScene&)>;

    static inline const std::string kViewPrefix = "Assets/uiPrefab/";

    // The first manager to come to life; none before (or after it is destroyed).
    static UIManager* Instance();

    // Layer containers, the input mask and the canvas root; set by the start scene (or InitNode).
    engine::Ref<engine::GameObject> view;
    engine::Ref<engine::GameObject> dialog;
    engine::Ref<engine::GameObject> tips;
    engine::Ref<engine::GameObject> top;
    engine::Ref<engine::GameObject> maskBg;
    engine::Ref<engine::GameObject> canvas;
    // The loading window once it exists.
    engine::Ref<engine::GameObject> loadWindow;
    // A hide of the loading window was asked for before the window existed.
    bool isCloseError = false;
    // Templates PreloadView loads, in order.
    std::vector<std::string> preloadList;

    // Opens the view `name` on `layer`: reuses a child of that name (with onlyOne, only an inactive one) or
    // loads "Assets/uiPrefab/{name}" and makes a copy; activates it on top of its layer, hides the loading
    // window, hands it to callback, then calls its BaseView::onShow(parameters). Completes with the view
    // object; fails (nothing shown, no callback) when the template does not load.
    engine::Task<engine::Ref<engine::GameObject>> OpenView(const std::string& name, int layer,
                                                           bool closeOther = false,
                                                           ViewCallback callback = nullptr,
                                                           std::any parameters = {}, bool onlyOne = false);
    // Hides (or, with destroy, destroys) every view on the four layers named by the part of name before its
    // first "_".
    void CloseView(const std::string& name, bool destroy = false);
    // Loads the template of a view; completes with none when it does not load.
    engine::Task<std::shared_ptr<engine::Template>> AsyncLoadView(const std::string& viewName,
                                                                  TemplateCallback callback = nullptr);
    // A toast with the text on the tips layer; withAudio has no effect.
    void ShowMsg(const std::string& text, bool withAudio = false);

    // Makes the loading window under the top layer, hidden. Fails when its template does not load.
    engine::Task<void> InitLoading();
    void ShowLoading();
    void HideLoading();
    // Loads the templates of preloadList one after another.
    engine::Task<void> PreloadView();

    // Looks the containers up by their paths ("Canvas", "Canvas/ui/view" ... "Canvas/maskBg") and centres
    // the four layers on the canvas.
    void InitNode();
    // Destroys every view of the four layers.
    void CleanAllView();
    // Loads a scene, then runs callback (may be empty); logs "场景加载失败: {name}" when it does not load.
    engine::Task<void> AsyncLoadScene(const std::string& sceneName, SceneCallback callback = nullptr);
    // Switches the full-screen input mask on or off.
    void OutControl(bool state);

    // Height of the canvas's rectangle in canvas units; none without a canvas.
    std::optional<float> CanvasHeight() const;
    // The container of a layer number (1 to 4); none for another number.
    engine::GameObject* LayerNode(int layer) const;

    void ReadFields(const engine::FieldReader& f) override;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    static engine::Task<engine::Ref<engine::GameObject>> OpenViewAsync(engine::Ref<UIManager> self,
                                                                       std::string name, int layer,
                                                                       bool closeOther, ViewCallback callback,
                                                                       std::any parameters, bool onlyOne);
    static engine::Task<std::shared_ptr<engine::Template>> LoadViewAsync(std::string viewName,
                                                                         TemplateCallback callback);
    static engine::Task<void> PreloadAsync(std::vector<std::string> names);
    engine::GameObject* FindReusable(engine::GameObject* container, const std::string& name,
                                     bool onlyOne) const;
};

}  // namespace game
