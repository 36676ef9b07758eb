#pragma once
#include <any>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "game/foundation/common/event/EventStruct.h"
#include "game/foundation/view/BaseView.h"
#include "sdk/facade/SdkRecords.h"

namespace engine::ui {
class Text;
class Toggle;
}  // namespace engine::ui

namespace game {

class ChallengeRankItem;
class ChallengeRankScroll;
class FriendView;
class TopChallengeRankItem;

// The leaderboards: world (0), friends (1) and challenge (2) with its week (0) and month (1) boards. World
// and challenge pages show the top three, the list from rank 4 and the player's own row; the challenge page
// counts down to the board's reset.
class ChallengeRankDialog : public BaseView {
  public:
    using Board = std::vector<tavik::PersonRankData>;

    // What a tab shows (the layout of a page refresh).
    struct Layout {
        bool subTabs, friends, countdown, topThree, list;
        std::optional<float> listHeight;  // none: unchanged
    };
    static Layout LayoutOf(int tab, float canvasOffHeight);
    // The own row: the player's entry with its place, or a made-up entry at rank 10000.
    struct OwnRow {
        tavik::PersonRankData entry;
        int rank = 10000;
    };
    static OwnRow OwnRowOf(const Board& board, int tab);
    // The countdown target of a sub-tab in unix seconds; none for another sub-tab.
    static std::optional<int64_t> CountdownTarget(int subTab);

    engine::Ref<engine::GameObject> titleTrans;
    engine::Ref<engine::GameObject> topThree;
    engine::Ref<engine::ui::Text> txtTime;
    engine::Ref<ChallengeRankItem> selfRankItem;
    engine::Ref<ChallengeRankScroll> rankScroll;
    engine::Ref<engine::GameObject> challengeRank;
    engine::Ref<engine::GameObject> challengeTgGroup;
    engine::Ref<engine::GameObject> bottomTgGroup;
    std::vector<engine::Ref<TopChallengeRankItem>> rankItems;
    engine::Ref<engine::GameObject> requireBtn;
    engine::Ref<FriendView> friendView;
    engine::Ref<engine::GameObject> friendTop;
    engine::Ref<engine::GameObject> btnClose;

    int rankIndex = -1;
    int challengeIndex = -1;
    int friendState = -1;
    std::array<int, 3> tabFlags{};
    std::optional<Board> worldLists, weekLists, monthLists;
    int64_t targetTimestamp = 0;

    void onShow(std::any params) override;
    void OnToggleRank(bool isOn, int index);
    void OnToggleChallengeRank(bool isOn, int index);
    void OnAuthorBtn();
    bool countingDown() const { return counting_; }

    void ReadFields(const engine::FieldReader& f) override;

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void RefreshPage();
    void Fill(const Board& board);
    void FillOwnRow(const Board& board);
    void StartCountdown();
    void StopCountdown() { counting_ = false; }
    void ShowCountdown();
    void ShowFriendsPage(bool show);
    void UpdateFriendsPage();
    void AskFriendScope();
    void OnGameWxOnShow(const EventStruct& evt);
    std::vector<engine::ui::Toggle*> TogglesOf(engine::GameObject* group) const;

    bool counting_ = false;
    float tick_ = 0.f;
};

}  // namespace game
