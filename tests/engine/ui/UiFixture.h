#pragma once
#include <string>

#include "TestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/Canvas.h"
#include "engine/ui/layout/RectTransform.h"

// A 750 x 1334 screen with one overlay canvas ("Canvas"); helpers make rects and images under it.
class UiTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        engine::Screen::SetSize(750, 1334);
        canvasObject = engine::GameObject::Create("Canvas");
        canvas = canvasObject->AddComponent<engine::ui::Canvas>();
    }
    void TearDown() override {
        WorldTest::TearDown();
        engine::Screen::SetSize(750, 1334);
    }

    // A rect under parent (the canvas when null) with the anchors at one point.
    static engine::ui::RectTransform* MakeRect(const std::string& name, engine::GameObject* parent,
                                                engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size,
                                                engine::Vec2 pivot = engine::Vec2(0.5f)) {
        auto* o = engine::GameObject::Create(name, parent);
        auto* rt = o->AddComponent<engine::ui::RectTransform>();
        rt->setAnchorMin(anchor);
        rt->setAnchorMax(anchor);
        rt->setPivot(pivot);
        rt->setSizeDelta(size);
        rt->setAnchoredPosition(position);
        return rt;
    }
    // An image: centre is its position from the canvas's lower-left corner, or from a given parent's centre.
    engine::ui::Image* MakeImage(const std::string& name, engine::Vec2 centre, engine::Vec2 size,
                                 engine::GameObject* parent = nullptr) {
        auto* rt = MakeRect(name, parent ? parent : canvasObject, engine::Vec2(0.f), centre, size);
        if (parent) {
            rt->setAnchorMin(engine::Vec2(0.5f));
            rt->setAnchorMax(engine::Vec2(0.5f));
            rt->setAnchoredPosition(centre);
        }
        return rt->gameObject()->AddComponent<engine::ui::Image>();
    }

    engine::GameObject* canvasObject = nullptr;
    engine::ui::Canvas* canvas = nullptr;
};
