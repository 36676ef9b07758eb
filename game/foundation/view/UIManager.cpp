/*
 * Opens, reuses and closes views as children of four layer objects, and runs the toast, the
 * loading window and scene changes. OpenView passes through OpenViewAsync, which looks for a
 * reusable child, loads and copies the template if there is none, activates the object, and hands
 * it to the callback and then to onShow. Views are found by object name, so names must match those
 * the callers use. The layer references have to be set, by ReadFields or InitNode, before anything
 * is opened. ShowLoading and HideLoading share loadWindow and isCloseError.
 */
#include "game/foundation/view/UIManager.h"

#include <array>

#include "engine/assets/Instantiate.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/tasks/Routines.h"
#include "engine/tasks/TaskSource.h"
#include "engine/tasks/Wait.h"
#include "engine/ui/layout/RectTransform.h"
#include "game/foundation/common/util/ConstantFun.h"
#include "game/foundation/view/BaseView.h"
#include "game/foundation/view/ResourceManager.h"
#include "game/foundation/view/ViewName.h"

namespace game {

using engine::GameObject;
using engine::Ref;

namespace {

Ref<UIManager>& Registered() {
    static Ref<UIManager> instance;
    return instance;
}

// Returns a separate list, so callers can activate or destroy objects while looping over it. A
// null parent gives an empty list, which lets CloseView pass on what LayerNode answers without a
// check.
std::vector<GameObject*> Children(GameObject* parent) {
    std::vector<GameObject*> out;
    if (!parent) return out;
    for (auto* t : parent->transform().children()) out.push_back(t->gameObject());
    return out;
}

// Looks the manager up at each call; with none registered the text goes to the log.
void ShowTipThroughManager(const std::string& text) {
    if (UIManager* m = UIManager::Instance())
        m->ShowMsg(text, false);
    else
        engine::Log::Info("ShowTip: " + text);
}

}  // namespace

UIManager* UIManager::Instance() { return Registered().get(); }

void UIManager::Awake() {
    // The first manager to wake stays registered. A later one changes nothing here, and OnDestroy
    // likewise ignores it.
    if (Registered()) return;
    Registered() = this;
    engine::DontDestroyOnLoad(transform().root()->gameObject());
    ConstantFun::tipHandler = ShowTipThroughManager;
}

void UIManager::OnDestroy() {
    if (Registered().get() != this) return;
    Registered().reset();
    ConstantFun::tipHandler = nullptr;
}

void UIManager::ReadFields(const engine::FieldReader& f) {
    // A key missing from the data leaves its reference as it was.
    for (auto [key, field] : std::array<std::pair<const char*, Ref<GameObject>*>, 6>{{{"view", &view},
                                                                                      {"dialog", &dialog},
                                                                                      {"tips", &tips},
                                                                                      {"top", &top},
                                                                                      {"maskBg", &maskBg},
                                                                                      {"canvas", &canvas}}})
        if (f.Has(key)) *field = f.Object(key);
}

GameObject* UIManager::LayerNode(int layer) const {
    switch (layer) {
        case ViewLayer::view:
            return view.get();
        case ViewLayer::dialog:
            return dialog.get();
        case ViewLayer::tips:
            return tips.get();
        case ViewLayer::top:
            return top.get();
        default:
            return nullptr;
    }
}

// --- opening ---

engine::Task<Ref<GameObject>> UIManager::OpenView(const std::string& name, int layer, bool closeOther,
                                                  ViewCallback callback, std::any parameters, bool onlyOne) {
    // The coroutine takes its name and manager by value, because the caller's string may be gone
    // before a load completes.
    return OpenViewAsync(this, name, layer, closeOther, std::move(callback), std::move(parameters), onlyOne);
}

// Passes over objects already marked for destruction, as hide() leaves them, so a reopened view
// isn't lost with the old copy. With onlyOne, active matches are skipped too: a toast lasts 1 +
// 0.2 seconds, so a second one 0.5 s after the first gets its own object, while one 2 s later can
// reuse the first.
GameObject* UIManager::FindReusable(GameObject* container, const std::string& name, bool onlyOne) const {
    for (GameObject* child : Children(container)) {
        if (child->destroyRequested() || child->name() != name) continue;
        if (onlyOne && child->activeSelf()) continue;
        return child;
    }
    return nullptr;
}

engine::Task<Ref<GameObject>> UIManager::OpenViewAsync(Ref<UIManager> self, std::string name, int layer,
                                                       bool closeOther, ViewCallback callback,
                                                       std::any parameters, bool onlyOne) {
    if (layer != ViewLayer::dialog && layer != ViewLayer::tips && layer != ViewLayer::top)
        self->ShowLoading();
    Ref<GameObject> container = self->LayerNode(layer);
    if (!container) {
        engine::Log::Error(
            engine::FormatText("打开界面失败: {0}, 没有第 {1} 层", {name, std::to_string(layer)}));
        co_return engine::Failure{"no layer " + std::to_string(layer)};
    }
    // Done before the search below, so a view hidden here can be picked up again, even with
    // onlyOne. Dialogs are hidden whichever layer the new view opens on.
    if (closeOther) {
        for (GameObject* child : Children(container.get())) child->SetActive(false);
        for (GameObject* child : Children(self->dialog.get())) child->SetActive(false);
    }

    Ref<GameObject> viewObj = self->FindReusable(container.get(), name, onlyOne);
    if (!viewObj) {
        auto loading = LoadViewAsync(name, nullptr);
        auto loaded = co_await loading;
        std::shared_ptr<engine::Template> tpl = loaded ? *loaded : nullptr;
        if (!tpl) co_return engine::Failure{"view template not loaded: " + name};
        // The manager or the layer may have been destroyed during the wait, so both are tested
        // again.
        if (!self || !container) co_return engine::Failure{"view manager gone: " + name};
        viewObj = engine::Instantiate(*tpl, container.get(), true);
        if (!viewObj) co_return engine::Failure{"view not made: " + name};
        // The copy comes with a "(Clone)" name; FindReusable and CloseView need the plain one.
        viewObj->setName(name);
    }

    viewObj->SetActive(true);
    viewObj->transform().SetAsLastSibling();
    self->HideLoading();
    if (callback) callback(viewObj.get());
    // The callback may have destroyed the view, so the reference is tested again before onShow.
    if (!viewObj) co_return engine::Failure{"view gone while opening: " + name};
    if (auto* baseView = viewObj->GetComponent<BaseView>()) baseView->onShow(std::move(parameters));
    co_return viewObj;
}

engine::Task<std::shared_ptr<engine::Template>> UIManager::AsyncLoadView(const std::string& viewName,
                                                                         TemplateCallback callback) {
    return LoadViewAsync(viewName, std::move(callback));
}

engine::Task<std::shared_ptr<engine::Template>> UIManager::LoadViewAsync(std::string viewName,
                                                                         TemplateCallback callback) {
    const std::string address = kViewPrefix + viewName + ResourceManager::kTemplateExt;
    auto handle = ResourceManager::LoadAsset<engine::Template>(address);
    // When a load can't be started, LoadAsset answers an empty handle; testing valid() ends the
    // wait for it.
    auto loaded = engine::WaitUntil([handle] { return !handle.valid() || handle.isDone(); });
    co_await loaded;
    try {
        if (handle.status() == engine::LoadStatus::Succeeded && handle.result()) {
            if (callback) callback(handle.result());
            co_return handle.result();
        }
        engine::Log::Error(engine::FormatText("加载预制体失败: {0}, 状态: {1}",
                                              {viewName, engine::ToString(handle.status())}));
    } catch (const std::exception& e) {
        // There is no stack to show in C++; the trace line names where it happened.
        engine::Log::Error("加载预制体时发生异常: " + viewName + ", 错误: " + e.what() + "\n" +
                           "at UIManager.AsyncLoadView");
    }
    co_return std::shared_ptr<engine::Template>();
}

// --- closing ---

void UIManager::CloseView(const std::string& name, bool destroy) {
    // Drops everything from the first underscore: "SetDialog_2" closes "SetDialog". Without an
    // underscore, find gives npos and substr keeps the whole name.
    const std::string key = name.substr(0, name.find('_'));
    std::vector<GameObject*> found;
    // A number in this range without a layer object adds nothing to the list. Matches are
    // collected from all layers first and changed afterwards.
    for (int layer = ViewLayer::view; layer <= ViewLayer::top; ++layer)
        for (GameObject* child : Children(LayerNode(layer)))
            if (child->name() == key) found.push_back(child);
    if (destroy) {
        for (auto it = found.rbegin(); it != found.rend(); ++it) engine::Destroy(*it);
    } else {
        // These stay in their layer, where FindReusable can pick them up for the next opening.
        for (GameObject* obj : found) obj->SetActive(false);
    }
}

// Takes inactive views too, and the loading window under top. After that loadWindow is empty, so
// the next ShowLoading opens a new one.
void UIManager::CleanAllView() {
    std::vector<GameObject*> found;
    for (int layer = ViewLayer::view; layer <= ViewLayer::top; ++layer)
        for (GameObject* child : Children(LayerNode(layer))) found.push_back(child);
    for (auto it = found.rbegin(); it != found.rend(); ++it) engine::Destroy(*it);
}

// --- toast ---

void UIManager::ShowMsg(const std::string& text, bool /*withAudio*/) {
    // The text is wrapped as std::string because TipUI asks for exactly that type; any_cast
    // doesn't convert from others.
    OpenView(ViewName::TipUI, ViewLayer::tips, false, nullptr, std::any(text), true);
}

// --- loading window ---

engine::Task<void> UIManager::InitLoading() {
    engine::TaskSource<void> done;
    // The routine has no owner, so it can outlive the manager; hence the tests of self and its top
    // layer after the wait.
    engine::Routines::Start(engine::OwnerRef{}, [self = Ref<UIManager>(this), done]() -> engine::Routine {
        auto loading = LoadViewAsync(ViewName::LoadWindow, nullptr);
        auto loaded = co_await loading;
        std::shared_ptr<engine::Template> tpl = loaded ? *loaded : nullptr;
        if (!tpl || !self || !self->top) {
            done.Fail(std::string("loading window not made: ") + ViewName::LoadWindow);
            co_return;
        }
        // The copy keeps its "(Clone)" name, so opening and closing by name never find it.
        GameObject* window = engine::Instantiate(*tpl, self->top.get(), true);
        self->loadWindow = window;
        if (window) window->SetActive(false);
        done.Resolve();
    });
    return done.task();
}

void UIManager::ShowLoading() {
    if (loadWindow) {
        loadWindow->SetActive(true);
        return;
    }
    // This opens on the top layer, for which OpenViewAsync doesn't call ShowLoading, so the two
    // don't call each other endlessly.
    OpenView(ViewName::LoadWindow, ViewLayer::top, false, [self = Ref<UIManager>(this)](GameObject* window) {
        if (!self) return;
        self->loadWindow = window;
        if (self->isCloseError) {
            self->isCloseError = false;
            window->SetActive(false);
        }
    });
}

void UIManager::HideLoading() {
    if (loadWindow) {
        isCloseError = false;
        loadWindow->SetActive(false);
    } else {
        // There is no window to hide yet, so the request is kept; the callback in ShowLoading
        // clears the flag and hides the window when it arrives.
        isCloseError = true;
    }
}

engine::Task<void> UIManager::PreloadView() { return PreloadAsync(preloadList); }

// Loads one template after another and makes no objects. ResourceManager holds what was loaded, so
// a later opening finds it ready. A failed load gives null and the loop goes on. The list is taken
// by value, so changes to preloadList don't disturb a running preload.
engine::Task<void> UIManager::PreloadAsync(std::vector<std::string> names) {
    for (const auto& name : names) {
        auto loading = LoadViewAsync(name, nullptr);
        co_await loading;
        engine::Log::Info("闲时加载界面完毕:" + name);
    }
}

// --- nodes, scenes, mask ---

void UIManager::InitNode() {
    // These lookups replace what ReadFields set. A layer that isn't found leaves its reference
    // empty, and opening a view on it then fails with "no layer".
    canvas = GameObject::Find("Canvas");
    view = GameObject::Find("Canvas/ui/view");
    dialog = GameObject::Find("Canvas/ui/dialog");
    tips = GameObject::Find("Canvas/ui/tips");
    top = GameObject::Find("Canvas/ui/top");
    maskBg = GameObject::Find("Canvas/maskBg");
    // Interface world space is screen pixels here, so "at the origin" means centred on the canvas.
    for (auto* layerRef : {&view, &dialog, &tips, &top}) {
        GameObject* layerObj = layerRef->get();
        if (!layerObj) continue;
        if (auto* rt = layerObj->GetComponent<engine::ui::RectTransform>())
            rt->setAnchoredPosition(engine::Vec2(0.f));
        else
            layerObj->transform().setLocalPosition(engine::Vec3(0.f));
    }
}

engine::Task<void> UIManager::AsyncLoadScene(const std::string& sceneName, SceneCallback callback) {
    // Kept in the coroutine's own frame, since the error line needs the name after the wait, when
    // the caller's string may be gone.
    std::string name = sceneName;
    auto handle = ResourceManager::LoadScene(name);
    auto loaded = engine::WaitUntil([handle] { return handle.isDone(); });
    co_await loaded;
    if (handle.status() == engine::LoadStatus::Succeeded && handle.result()) {
        if (callback) callback(*handle.result());
    } else {
        engine::Log::Error("场景加载失败: " + name);
    }
}

void UIManager::OutControl(bool state) {
    if (maskBg) maskBg->SetActive(state);
}

std::optional<float> UIManager::CanvasHeight() const {
    GameObject* c = canvas.get();
    if (!c) return std::nullopt;
    auto* rt = c->GetComponent<engine::ui::RectTransform>();
    if (!rt) return std::nullopt;
    // Brings the layout up to date before its height is read.
    rt->ForceUpdate();
    return rt->rect().height;
}

VANDRA_REGISTER_COMPONENT(UIManager, "UIManager")

}  // namespace game
