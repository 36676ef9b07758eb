// Filling the challenge board's page of 100 entries: the list from rank 4 through the recycling list (its
// cells made, placed and filled), the own row and the top three.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetManager.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/storage/MemoryPreferences.h"
#include "engine/ui/layout/Canvas.h"
#include "engine/ui/widgets/RecycleList.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/home/rank/ChallengeRankDialog.h"
#include "game/home/rank/ChallengeRankItem.h"
#include "game/home/rank/ChallengeRankScroll.h"
#include "game/home/rank/TopChallengeRankItem.h"

namespace {

// Builds 100 rows already in rank order: the number falls from 300 to 201 while the last field
// rises from 1000 to 1099. The benchmark relies on this order when it takes index + 1 as the rank.
std::vector<tavik::PersonRankData> Board() {
    std::vector<tavik::PersonRankData> rows;
    for (int i = 0; i < 100; ++i)
        rows.push_back({"", "玩家名字" + std::to_string(i), 300 - i, "", std::to_string(1000 + i)});
    return rows;
}

void BM_ChallengeBoardPageOf100(benchmark::State& state) {
    engine::Log::SetConsole(false);
    engine::Engine::Reset();
    engine::Screen::SetSize(750, 1334);
    // Preferences held in memory keep the run independent of files stored on the machine.
    engine::Preferences::Set(std::make_shared<engine::MemoryPreferences>());
    engine::AssetManager::SetRoot(engine::AssetManager::DefaultRoot());
    game::ConfigManager::Ins().LoadAll((engine::AssetManager::DefaultRoot() / "Assets/Config").string());
    auto tpl = engine::AssetManager::Load<engine::Template>("Assets/uiPrefab/ChallengeRankDialog");
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::ui::Canvas>();
    engine::GameObject* dialog = engine::Instantiate(*tpl, canvas, true);
    auto* view = dialog->GetComponent<game::ChallengeRankDialog>();
    // Gives the new dialog one untimed frame before it is filled.
    engine::Engine::Step(1.f / 60.f);
    const auto board = Board();
    // The same index 2 is passed to the list and to the own row below, so all three agree on whose
    // row it is.
    view->rankIndex = 2;
    for (auto _ : state) {
        // FreshData is handed the rows by move, so each iteration needs a new copy; copying these
        // 97 rows is part of the measured time. The first three are left out because rankItems
        // shows them.
        std::vector<tavik::PersonRankData> rest(board.begin() + 3, board.end());
        view->rankScroll->FreshData(std::move(rest), 2);
        // Looked up in the full board, not in the shortened list, so that the rank counts from the
        // top.
        auto own = game::ChallengeRankDialog::OwnRowOf(board, 2);
        view->selfRankItem->setData(own.entry, own.rank);
        // Item 0 shows rank 1, item 1 rank 2, and so on.
        for (size_t i = 0; i < view->rankItems.size(); ++i)
            view->rankItems[i]->setData(board[i], static_cast<int>(i) + 1);
        benchmark::DoNotOptimize(view->rankScroll->list()->visibleCells().size());
    }
    // Must be read before the reset. It counts the cells the list has visible, which can be fewer
    // than its 97 rows.
    state.counters["cells"] = static_cast<double>(view->rankScroll->list()->visibleCells().size());
    engine::Engine::Reset();
}
BENCHMARK(BM_ChallengeBoardPageOf100)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
