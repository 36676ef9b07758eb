/*
 * Exercises InputScript from JSON text to the state the engine's Input reports. FromJson either
 * gives a script or fills the error text; after that each turn calls Feed first and then steps a
 * frame, so that the fed events show up in Input during that frame.
 */
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "app/game/InputScript.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"

using app::InputScript;
using engine::Json;

namespace {
class InputScriptTest : public WorldTest {};
}  // namespace

TEST_F(InputScriptTest, RejectsMalformedEvents) {
    const char* bad[] = {
        R"({})", R"([1])", R"([{"x":1,"y":1}])", R"([{"frame":1,"action":"tap","x":1,"y":1}])",
        R"([{"frame":-1,"x":1,"y":1}])", R"([{"frame":1}])", R"([{"frame":1,"target":5}])",
        // Fields of the wrong kind, and a target that names nothing.
        R"([{"frame":1,"action":5,"x":1,"y":1}])", R"([{"frame":1,"action":null,"x":1,"y":1}])",
        R"([{"frame":1,"action":"scroll","dy":"up"}])", R"([{"frame":1,"target":""}])",
        R"([{"frame":1.5,"x":1,"y":1}])", R"([{"frame":"3","x":1,"y":1}])", R"([{"time":"1","x":1,"y":1}])",
        R"([{"time":-0.5,"x":1,"y":1}])", R"([{"frame":1,"x":"1","y":1}])",
        R"([{"frame":1,"x":1e300,"y":1}])"};
    // Each text is valid JSON, so Json::parse succeeds and the refusal has to come from FromJson
    // itself. The last one holds a number that a double can carry but a float cannot.
    for (const char* text : bad) {
        std::string error;
        EXPECT_FALSE(InputScript::FromJson(Json::parse(text), &error)) << text;
        // rfind with position 0 matches only at the start, so the message must begin with one of
        // the two prefixes.
        EXPECT_EQ(error.rfind("input event ", 0) == 0 || error.rfind("input file", 0) == 0, true) << error;
    }
}

// A time event falls when its time comes, even when frame events listed before it fall later.
TEST_F(InputScriptTest, FramesAndTimesFireWhenTheyFall) {
    std::string error;
    auto script = InputScript::FromJson(Json::parse(R"([{"frame": 100000, "action": "up", "x": 1, "y": 1},
                                                         {"time": 0, "action": "down", "x": 7, "y": 9}])"),
                                        &error);
    ASSERT_TRUE(script) << error;
    // Both events carry their own coordinates, so no target resolver is needed.
    script->Feed(nullptr);
    Frame();
    EXPECT_TRUE(engine::Input::GetMouseButtonDown(0));
    EXPECT_FLOAT_EQ(engine::Input::mousePosition().x, 7.f);
    // The event for frame 100000 is still waiting after this single frame.
    EXPECT_FALSE(script->finished());
}

TEST_F(InputScriptTest, ClickPressesThenReleasesAtTheFlippedPoint) {
    std::string error;
    auto script = InputScript::FromJson(Json::parse(R"([{"frame": 2, "action": "click", "x": 100, "y": 34}])"), &error);
    ASSERT_TRUE(script) << error;
    bool sawDown = false, sawUp = false;
    engine::Vec3 downAt{0.f};
    // Press and release are reported in frames of their own, so six turns leave room for a click
    // due at frame 2 to complete.
    for (int i = 0; i < 6; ++i) {
        script->Feed(nullptr);
        Frame();
        // The position is taken in the very frame of the press, the moment the flipped point is
        // checked for.
        if (engine::Input::GetMouseButtonDown(0)) {
            sawDown = true;
            downAt = engine::Input::mousePosition();
        }
        if (engine::Input::GetMouseButtonUp(0)) sawUp = true;
    }
    EXPECT_TRUE(sawDown);
    EXPECT_TRUE(sawUp);
    EXPECT_FLOAT_EQ(downAt.x, 100.f);
    // Scripts measure y from the top while mousePosition measures it from the bottom: on a screen
    // 1000 high, 34 becomes 966.
    EXPECT_FLOAT_EQ(downAt.y, static_cast<float>(engine::Screen::height()) - 34.f);
    EXPECT_TRUE(script->finished());
}

TEST_F(InputScriptTest, TargetsResolveWhenTheEventFires) {
    std::string error;
    auto script = InputScript::FromJson(Json::parse(R"([{"time": 0, "action": "down", "target": "Canvas/btn"}])"), &error);
    ASSERT_TRUE(script);
    std::string asked;
    // FromJson saw only the path; the point comes from this callback during Feed, so a target
    // needs to exist only when its event fires. The recorded path shows that it arrives unchanged.
    script->Feed([&](const std::string& path) -> std::optional<engine::Vec2> {
        asked = path;
        return engine::Vec2{5.f, 6.f};
    });
    Frame();
    EXPECT_EQ(asked, "Canvas/btn");
    EXPECT_TRUE(engine::Input::GetMouseButtonDown(0));
    EXPECT_FLOAT_EQ(engine::Input::mousePosition().x, 5.f);
}
