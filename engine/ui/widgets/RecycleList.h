#pragma once
#include <map>
#include <vector>

#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/widgets/RecycleCellSource.h"
#include "engine/ui/widgets/RecycleDataSource.h"
#include "engine/ui/widgets/ScrollRect.h"

namespace engine::ui {

// A scroll view over totalCount cells that keeps objects only for the cells in view: as the content scrolls,
// cells leaving the view go back to the cell source and the cells coming in are asked of it and filled by the
// data source. Cells sit in lines along the scroll direction (cellsPerLine side by side), all of one size:
// cellSize, or the first cell's own size when cellSize is zero. The content is sized to hold every line.
class RecycleList : public ScrollRect {
public:
    enum class Direction { Vertical, Horizontal };

    int totalCount() const { return totalCount_; }
    // Takes effect at the next update or refill.
    void setTotalCount(int n) { totalCount_ = n < 0 ? 0 : n; }
    RecycleCellSource* cellSource() const;
    void setCellSource(RecycleCellSource* s);
    RecycleDataSource* dataSource() const;
    void setDataSource(RecycleDataSource* s);

    Direction direction() const { return direction_; }
    void setDirection(Direction d) { direction_ = d; }
    int cellsPerLine() const { return cellsPerLine_; }
    void setCellsPerLine(int n) { cellsPerLine_ = n < 1 ? 1 : n; }
    Vec2 cellSize() const { return cellSize_; }
    void setCellSize(const Vec2& s) { cellSize_ = s; }
    Vec2 spacing() const { return spacing_; }
    void setSpacing(const Vec2& s) { spacing_ = s; }
    const Padding& padding() const { return padding_; }
    void setPadding(const Padding& p) { padding_ = p; }

    // Gives back every cell and fills again with startIndex's line at the top (or left).
    void RefillCells(int startIndex = 0);
    // Fills the cells in view again from the data source.
    void RefreshCells();
    // Gives back every cell.
    void ClearCells();
    // Brings the cells in line with the scroll position (also done every frame and when the content moves).
    void UpdateCells();

    // Cells that have objects now, by index.
    std::vector<std::pair<int, GameObject*>> visibleCells() const;
    GameObject* CellAt(int index) const;

    void ReadFields(const FieldReader& f) override;
    void DumpFields(Json& out) const override;

protected:
    void LateUpdate() override { UpdateCells(); }
    void OnContentMoved() override { UpdateCells(); }

private:
    int Lines() const;
    float Extent(const Vec2& cell) const;
    // How far the content has scrolled from its start, along the scroll axis.
    float ScrollOffset() const;
    void ScrollTo(float offset);
    void SizeContent(const Vec2& cell);
    bool Measure(int index);
    GameObject* Acquire(int index);
    void Release(int index);
    void PlaceCell(GameObject* cell, int index, const Vec2& size) const;

    int totalCount_ = 0;
    RecycleCellSource* cellSource_ = nullptr;
    RecycleDataSource* dataSource_ = nullptr;
    Ref<Component> cellSourceOwner_;   // set when the source is a component, to notice it going away
    Ref<Component> dataSourceOwner_;
    bool cellSourceIsComponent_ = false;
    bool dataSourceIsComponent_ = false;
    Direction direction_ = Direction::Vertical;
    int cellsPerLine_ = 1;
    Vec2 cellSize_{0.f};
    Vec2 measured_{0.f};
    Vec2 spacing_{0.f};
    Padding padding_;
    std::map<int, Ref<GameObject>> cells_;
    bool updating_ = false;
};

}  // namespace engine::ui
