#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/widgets/RecycleList.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Pools cells like the game's list sources: spares on a stack, new ones made when it is empty.
class PoolSource : public Component, public RecycleCellSource, public RecycleDataSource {
public:
    std::vector<GameObject*> pool;
    std::vector<int> asked;     // indices GetObject was called with
    std::vector<int> provided;  // indices ProvideData was called with
    int made = 0;

    GameObject* GetObject(int index) override {
        asked.push_back(index);
        if (!pool.empty()) {
            GameObject* cell = pool.back();
            pool.pop_back();
            cell->SetActive(true);
            return cell;
        }
        ++made;
        auto* cell = GameObject::Create("cell", gameObject());
        auto* rt = cell->AddComponent<RectTransform>();
        rt->setSizeDelta(Vec2(300.f, 100.f));
        cell->AddComponent<Text>();
        return cell;
    }
    void ReturnObject(GameObject* cell) override {
        cell->SetActive(false);
        cell->transform().SetParent(&transform(), false);
        pool.push_back(cell);
    }
    void ProvideData(GameObject* cell, int index) override {
        provided.push_back(index);
        cell->GetComponent<Text>()->setText("row " + std::to_string(index));
    }
};

// A 300 x 250 view at the centre with 20 cells of 100 and 10 between them.
class RecycleListTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        auto* view = MakeRect("scroll", canvasObject, Vec2(0.5f), Vec2(0.f), Vec2(300.f, 250.f));
        view->gameObject()->AddComponent<Image>();
        list = view->gameObject()->AddComponent<RecycleList>();
        auto* content = MakeRect("content", view->gameObject(), Vec2(0.f, 1.f), Vec2(0.f), Vec2(0.f));
        content->setAnchorMax(Vec2(1.f, 1.f));
        list->setContent(content);
        list->setSpacing(Vec2(0.f, 10.f));
        source = GameObject::Create("source")->AddComponent<PoolSource>();
        list->setCellSource(source);
        list->setDataSource(source);
        list->setTotalCount(20);
    }
    std::vector<int> Shown() const {
        std::vector<int> out;
        for (auto& [i, cell] : list->visibleCells()) out.push_back(i);
        return out;
    }
    void ScrollBy(float y) {
        auto* c = list->content();
        c->setAnchoredPosition(c->anchoredPosition() + Vec2(0.f, y));
        list->UpdateCells();
    }
    RecycleList* list = nullptr;
    PoolSource* source = nullptr;
};

}  // namespace

TEST_F(RecycleListTest, AsksOnlyForTheCellsInView) {
    list->RefillCells();
    // 250 tall: cells 0 (0..100), 1 (110..210) and 2 (220..320) show.
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(source->asked, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(source->provided, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(list->content()->rect().height, 20 * 100.f + 19 * 10.f);
    // Cell 1 sits below cell 0, inside the view's top.
    ASSERT_NE(list->CellAt(1), nullptr);
    Rect view = list->GetComponent<RectTransform>()->GetScreenRect();
    Rect cell1 = list->CellAt(1)->GetComponent<RectTransform>()->GetScreenRect();
    EXPECT_NEAR(cell1.yMax(), view.yMax() - 110.f, 0.01f);
    EXPECT_EQ(list->CellAt(1)->GetComponent<Text>()->text(), "row 1");
}

TEST_F(RecycleListTest, ReusesCellsWhileScrolling) {
    list->RefillCells();
    source->asked.clear();
    ScrollBy(115.f);  // view covers 115..365: cells 1, 2, 3
    EXPECT_EQ(Shown(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(source->asked, (std::vector<int>{3}));
    EXPECT_EQ(source->made, 3);  // cell 0's object came back for cell 3
    for (int i = 0; i < 40; ++i) ScrollBy(50.f);
    // Clamped at the end: the last three cells, never more than four objects made.
    EXPECT_EQ(Shown(), (std::vector<int>{17, 18, 19}));
    EXPECT_LE(source->made, 4);
    std::set<int> asked(source->asked.begin(), source->asked.end());
    EXPECT_EQ(asked.size(), source->asked.size());  // each index asked once on the way down
    ASSERT_NE(list->CellAt(19), nullptr);
    EXPECT_EQ(list->CellAt(19)->GetComponent<Text>()->text(), "row 19");
}

TEST_F(RecycleListTest, RefillFromAnIndexAndShrink) {
    list->RefillCells(10);
    EXPECT_EQ(Shown().front(), 10);
    // Fewer rows than before: the cells past the end go back and the content shrinks to fit the view.
    list->setTotalCount(2);
    list->UpdateCells();
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1}));
    EXPECT_NEAR(list->content()->anchoredPosition().y, 0.f, 0.01f);
    list->setTotalCount(0);
    list->RefillCells();
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(source->pool.size(), static_cast<size_t>(source->made));
}

TEST_F(RecycleListTest, RefreshFillsVisibleCellsAgainAndLinesHoldSeveralCells) {
    list->setCellsPerLine(2);
    list->setCellSize(Vec2(140.f, 100.f));
    list->setSpacing(Vec2(20.f, 10.f));
    list->RefillCells();
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    Rect c0 = list->CellAt(0)->GetComponent<RectTransform>()->GetScreenRect();
    Rect c1 = list->CellAt(1)->GetComponent<RectTransform>()->GetScreenRect();
    EXPECT_NEAR(c1.x - c0.x, 160.f, 0.01f);
    EXPECT_NEAR(c0.width, 140.f, 0.01f);
    source->provided.clear();
    list->RefreshCells();
    EXPECT_EQ(source->provided, (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

TEST_F(RecycleListTest, DestroyedSourceIsNotCalled) {
    list->RefillCells();
    DestroyImmediate(source->gameObject());
    EXPECT_EQ(list->cellSource(), nullptr);
    auto cells = list->visibleCells();
    ScrollBy(300.f);
    list->RefillCells();
    EXPECT_TRUE(list->visibleCells().empty());
    for (auto& [index, cell] : cells) EXPECT_FALSE(cell->activeSelf());
}
