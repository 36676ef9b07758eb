/*
 * Sets up an interface root over a temporary asset folder and offers helpers that open views and
 * run frames until they arrive. SetUp builds the folder first and the root second; WriteDialog
 * fills in templates that name ProbeView, so an opened dialog records its showings for the tests
 * to read. Tests add further files with Write and reach the interface through manager. TearDown
 * ends the world before the folder goes away.
 */
#pragma once
#include <stdlib.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/assets/AssetManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "game/foundation/common/event/EventCode.h"
#include "game/foundation/common/event/EventMng.h"
#include "game/foundation/view/BaseView.h"
#include "game/foundation/view/UIManager.h"
#include "game/foundation/view/UIRootBuilder.h"
#include "game/foundation/view/ViewName.h"

// A dialog that counts its showings and keeps a piece of state the tests change.
class ProbeView : public game::BaseView {
  public:
    int shown = 0;
    int state = 0;
    // Holds the parameters of each showing in order, so its size equals shown.
    std::vector<std::any> seen;
    void onShow(std::any params) override {
        BaseView::onShow(params);
        ++shown;
        seen.push_back(params);
    }
};

// The interface root on a fresh world, with the asset root in a private folder holding the shipped toast
// and loading window and a few test dialogs.
class ViewTest : public WorldTest {
  public:
    // Static and public so that free functions in the tests can call it. It looks at direct
    // children only, keeps their order, includes inactive ones and leaves out those already due
    // for destruction.
    static std::vector<engine::GameObject*> ChildrenNamed(engine::GameObject* parent,
                                                          const std::string& name) {
        std::vector<engine::GameObject*> out;
        for (auto* t : parent->transform().children())
            if (t->gameObject()->name() == name && !t->gameObject()->destroyRequested())
                out.push_back(t->gameObject());
        return out;
    }

  protected:
    // The order matters: the world comes first, then the screen size, then the asset root with its
    // files, and the interface root last, so that the root is built on top of them.
    void SetUp() override {
        WorldTest::SetUp();
        engine::Screen::SetSize(750, 1334);
        std::string pattern = (std::filesystem::temp_directory_path() / "vandra-views-XXXXXX").string();
        // mkdtemp replaces the X characters inside pattern itself, so root_ may take the name only
        // afterwards. On failure the assertion leaves SetUp early and manager stays null.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        engine::AssetManager::SetRoot(root_);
        const std::filesystem::path shipped =
            std::filesystem::path(VANDRA_SOURCE_DIR) / "content/Assets/uiPrefab";
        for (const char* name : {"TipUI.json", "LoadWindow.json"}) {
            std::filesystem::create_directories(root_ / "Assets/uiPrefab");
            std::filesystem::copy_file(shipped / name, root_ / "Assets/uiPrefab" / name);
        }
        for (const char* name : {"SetDialog", "DayTaskDialog", "GameClubDialog", "FullView"})
            WriteDialog(name);
        manager = game::UIRootBuilder::Build();
        game::EventMng::addEventListener(
            game::EventCode::EnableGameClubBtn,
            game::EventListenerDelegate(this, "club", [this](const game::EventStruct& e) {
                // One entry per event, 1 for true and 0 for false.
                clubEvents.push_back(e.TargetOr(true) ? 1 : 0);
            }));
    }
    // The asset root goes back to its default before the folder is deleted, so it does not point
    // at a missing folder. With the error code overload a failed removal does not throw out of
    // TearDown.
    void TearDown() override {
        WorldTest::TearDown();
        engine::AssetManager::SetRoot(engine::AssetManager::DefaultRoot());
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    // Makes missing parent folders and replaces a file that already exists. The temporary stream
    // closes at the end of its statement, so the text is on disk when the call returns and a load
    // may follow at once.
    void Write(const std::string& relative, const std::string& text) {
        std::filesystem::path p = root_ / relative;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }
    // A dialog template: a full-screen root with a ProbeView and a panel "bg" that pops in.
    void WriteDialog(const std::string& name) {
        // The name goes into both the file name and the JSON without escaping, so it must not
        // contain quotes or backslashes. "SetDialog" gives Assets/uiPrefab/SetDialog.json with a
        // root of the same name.
        Write("Assets/uiPrefab/" + name + ".json",
              R"({"name": ")" + name +
                  R"(", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                  "components": [{"type": "ProbeView", "aniObj": "bg"}],
                  "children": [{"name": "bg", "rect": {"sizeDelta": [500, 400]},
                                "components": [{"type": "Image", "color": "#FFF4DC"}]}]})");
    }

    // Starts an opening and runs frames until it completes (at most n).
    engine::Task<engine::Ref<engine::GameObject>> Open(const std::string& name, int layer,
                                                       std::any params = {}, bool closeOther = false,
                                                       bool onlyOne = false) {
        auto task = manager->OpenView(name, layer, closeOther, nullptr, std::move(params), onlyOne);
        // A task that is not done after 8 frames is returned as it is, so callers must check its
        // state before they read the value.
        for (int i = 0; i < 8 && !task.IsDone(); ++i) Frame();
        return task;
    }
    // Gives null when the opening failed or did not finish in time, which spares the tests from
    // handling the task.
    engine::GameObject* OpenObject(const std::string& name, int layer, std::any params = {}) {
        auto task = Open(name, layer, std::move(params));
        return task.IsSucceeded() ? task.value().get() : nullptr;
    }
    std::filesystem::path root_;
    game::UIManager* manager = nullptr;
    std::vector<int> clubEvents;
};
