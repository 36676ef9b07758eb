/*
 * Loads the real effect templates from the shipped content and checks what the effect code relies
 * on: each template loads, has something to draw, and the coin has its spin clip where the flight
 * looks for it. The names come from a fixed list plus one trail for each row of the shipped trail
 * table.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/assets/AssetManager.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/render/components/Shape.h"
#include "game/foundation/effect/EffectMng.h"

using game::EffectMng;

namespace {

std::vector<std::string> EffectNames() {
    std::vector<std::string> names = {"huoxingzi", "yanwu",  "baozha",         "xuanyun", "shuibowen",
                                      "Gold",      "ufoNew", "shuiguoxiaochu", "jiantou"};
    // A trail for every trail of the shipped table.
    auto table = engine::AssetManager::Load<engine::TextAsset>("Assets/Config/trailing.json");
    // If the table does not load, the list stays at the nine fixed names and the count check in
    // the test fails.
    if (table) {
        // The rows are the value of the table's first entry, and their keys become names: a row
        // keyed 3001 adds "trailing_3001".
        const auto rows = engine::Json::parse(table->text()).begin().value();
        for (auto it = rows.begin(); it != rows.end(); ++it) names.push_back("trailing_" + it.key());
    }
    return names;
}

}  // namespace

class ShippedEffects : public WorldTest {};

TEST_F(ShippedEffects, EveryEffectTemplateLoadsAndIsDrawnWithShapes) {
    const auto names = EffectNames();
    ASSERT_GE(names.size(), 18u) << "nine trails expected";
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        std::string error;
        // The address without "Assets/", as the effects load it.
        auto tpl = engine::AssetManager::Load<engine::Template>("Assets/" + EffectMng::Address(name), &error);
        ASSERT_NE(tpl, nullptr) << error;
        engine::GameObject* copy = engine::Instantiate(tpl);
        ASSERT_NE(copy, nullptr);
        // A shape on any object of the copy will do; the root itself need not have one.
        EXPECT_FALSE(copy->GetComponentsInChildren<engine::Shape>().empty());
    }
}

TEST_F(ShippedEffects, CoinSpinsOnItsFirstChild) {
    auto tpl = engine::AssetManager::Load<engine::Template>("Assets/" + EffectMng::Address("Gold"));
    ASSERT_NE(tpl, nullptr);
    engine::GameObject* coin = engine::Instantiate(tpl);
    // GetChild(0) below needs at least one child, so this check stops the test first.
    ASSERT_GT(coin->transform().childCount(), 0);
    auto* spin = coin->transform().GetChild(0)->gameObject()->GetComponent<engine::ClipAnimation>();
    ASSERT_NE(spin, nullptr);
    EXPECT_TRUE(spin->HasClip("kuaisuxuanzhuan"));
}
