#pragma once
#include <any>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenTypes.h"

namespace game {

// Base of every dialog and of the toast. UIManager opens a view by name, reuses its object while it
// lives, and calls onShow with the one parameter the opener gave.
//
// How a view is made
// ------------------
// 1. The template: content/Assets/uiPrefab/{ViewName}.json (the address "Assets/uiPrefab/{ViewName}"),
//    an object tree in the engine's template form (engine/assets/TemplateNode.h). The root usually
//    stretches over its layer ("rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]})
//    and carries the view's component; a child (often "bg", the panel) is the part that pops in:
//      {"name": "SetDialog", "rect": {...},
//       "components": [{"type": "SetDialog", "aniObj": "bg", "btnClose": "bg/btnClose",
//                       "lblTitle": "bg/lblTitle"}],
//       "children": [{"name": "bg", "rect": {...}, "components": [{"type": "Image", "color": "#FFF4DC"}],
//                     "children": [...]}]}
//    Look: cream panels ("#FFF4DC"; the renderer rounds blocks and gives them a warm border), dark-brown
//    text ("#5A3A1E") at 44 (title), 32 (body) and 26 (small).
// 2. The class: derive from BaseView, register it under the type name the template uses, and read the
//    fields. A field naming another object holds its path inside the template ("" is the root, "a/b" a
//    descendant); FieldReader::Object resolves it in the copy being made, before any component wakes:
//      class SetDialog : public BaseView {
//        public:
//          void ReadFields(const engine::FieldReader& f) override {
//              BaseView::ReadFields(f);  // isShowAni, aniObj
//              if (auto* o = f.Object("btnClose")) btnClose = o->GetComponent<engine::ui::Button>();
//          }
//          void onShow(std::any parameters) override {
//              BaseView::onShow(parameters);  // always first
//              auto id = GetParameter<int>();  // none when nothing or another type was given
//          }
//        protected:
//          void Awake() override { if (btnClose) btnClose->onClick().AddListener([this] { hide(); }); }
//        private:
//          engine::Ref<engine::ui::Button> btnClose;
//      };
//      VANDRA_REGISTER_COMPONENT(SetDialog, "SetDialog")   // in SetDialog.cpp, inside namespace game
// 3. Open it: UIManager::Instance()->OpenView("SetDialog", 2, false, nullptr, std::any(), false).
//    Openers start it and go on; a coroutine that awaits it names the task first
//    (auto opening = ui->OpenView(...); auto view = co_await opening;): GCC 12 destroys the temporaries
//    of a co_await expression twice.
//    Close it with UIManager::CloseView("SetDialog", false) (kept inactive with its state and reused by the
//    next opening) or hide() (destroyed; the next opening makes a fresh copy).
class BaseView : public engine::Component {
  public:
    // Play the pop-in when shown.
    bool isShowAni = true;
    // The part of the view the pop-in scales.
    engine::Ref<engine::GameObject> aniObj;
    // What the last onShow was given.
    std::any parameters;

    // Sends "EnableGameClubBtn" false (unless this is "GameClubDialog"), keeps the parameters and plays the
    // pop-in: aniObj from scale 0 to 1.1 in 0.3 s, then to 1 in 0.1 s, both linear.
    virtual void onShow(std::any params);
    // Sends "EnableGameClubBtn" true (unless this is "GameClubDialog") and destroys the view's object.
    void hide();

    // The stored parameters as T; none when nothing was stored or it is of another type (logged).
    template <class T>
    std::optional<T> GetParameter() const {
        if (!parameters.has_value()) return std::nullopt;
        if (const T* p = std::any_cast<T>(&parameters)) return *p;
        LogParameterMismatch(parameters.type().name(), typeid(T).name());
        return std::nullopt;
    }

    void ReadFields(const engine::FieldReader& f) override;

    static inline const std::string kGameClubDialog = "GameClubDialog";

  private:
    void LogParameterMismatch(const char* stored, const char* wanted) const;
    engine::SequencePtr popIn_;
};

}  // namespace game
