/*
 * Shows a long list with cells just for the lines in view: the content is sized for all lines, and
 * cells_ maps an index to the object standing in for it. UpdateCells is the central step, which
 * turns the scroll offset into a range of indices, gives back the cells outside it, then fetches
 * and places those inside. RefillCells starts over at a chosen index and ends in the same step.
 * The cell size, fixed or measured, must be known before any offset can be worked out.
 */
#include "engine/ui/widgets/RecycleList.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/ui/layout/RectTransform.h"

namespace engine::ui {

RecycleCellSource* RecycleList::cellSource() const {
    // cellSource_ is a raw pointer. When the source is a component, the owner reference tells
    // whether it still exists, and a destroyed one reads as none; any other source has to outlive
    // its use here.
    return cellSourceIsComponent_ && !cellSourceOwner_ ? nullptr : cellSource_;
}

void RecycleList::setCellSource(RecycleCellSource* s) {
    cellSource_ = s;
    auto* c = dynamic_cast<Component*>(s);
    cellSourceIsComponent_ = c != nullptr;
    cellSourceOwner_ = c;
}

RecycleDataSource* RecycleList::dataSource() const {
    return dataSourceIsComponent_ && !dataSourceOwner_ ? nullptr : dataSource_;
}

void RecycleList::setDataSource(RecycleDataSource* s) {
    dataSource_ = s;
    auto* c = dynamic_cast<Component*>(s);
    dataSourceIsComponent_ = c != nullptr;
    dataSourceOwner_ = c;
}

// Rounds up: 10 cells at 3 per line make 12 / 3 = 4 lines. cellsPerLine_ must be at least 1.
int RecycleList::Lines() const { return (totalCount_ + cellsPerLine_ - 1) / cellsPerLine_; }

float RecycleList::Extent(const Vec2& cell) const {
    const int main = direction_ == Direction::Vertical ? 1 : 0;
    int lines = Lines();
    float pad = main == 1 ? padding_.vertical() : padding_.horizontal();
    return pad + lines * cell[main] + std::max(0, lines - 1) * spacing_[main];
}

float RecycleList::ScrollOffset() const {
    Rect cb, vb;
    if (!Bounds(cb, vb)) return 0.f;
    // 0 at the start and growing towards the end: y points up, so scrolling down lifts the
    // content's top above the viewport's, while scrolling right moves its left edge leftwards.
    return direction_ == Direction::Vertical ? cb.yMax() - vb.yMax() : vb.xMin() - cb.xMin();
}

void RecycleList::ScrollTo(float offset) {
    RectTransform* c = content();
    if (!c) return;
    float delta = offset - ScrollOffset();
    if (std::abs(delta) < 1e-4f) return;
    Vec2 ap = c->anchoredPosition();
    if (direction_ == Direction::Vertical)
        ap.y += delta;
    else
        ap.x -= delta;
    c->setAnchoredPosition(ap);
}

void RecycleList::SizeContent(const Vec2& cell) {
    RectTransform* c = content();
    float extent = Extent(cell);
    Vec2 aMin = c->anchorMin(), aMax = c->anchorMax(), pivot = c->pivot(), sd = c->sizeDelta();
    // Lines start at the content's top (or left) edge, which stays put as the content grows.
    if (direction_ == Direction::Vertical) {
        // With both anchors on one edge, sizeDelta is the full length along this axis. The other
        // axis is left as set.
        aMin.y = aMax.y = 1.f;
        pivot.y = 1.f;
        sd.y = extent;
    } else {
        aMin.x = aMax.x = 0.f;
        pivot.x = 0.f;
        sd.x = extent;
    }
    if (aMin != c->anchorMin()) c->setAnchorMin(aMin);
    if (aMax != c->anchorMax()) c->setAnchorMax(aMax);
    if (pivot != c->pivot()) c->setPivot(pivot);
    if (sd != c->sizeDelta()) c->setSizeDelta(sd);
}

bool RecycleList::Measure(int index) {
    if (cellSize_.x > 0.f && cellSize_.y > 0.f) return true;
    if (measured_.x > 0.f && measured_.y > 0.f) return true;
    GameObject* cell = CellAt(index);
    // A cell fetched for measuring stays in cells_, so UpdateCells can use it for its row instead
    // of fetching a second one.
    if (!cell) cell = Acquire(index);
    if (!cell) return false;
    RectTransform* rt = RectTransform::Of(cell);
    measured_ = rt->SizeIn(content()->rect());
    if (measured_.x <= 0.f || measured_.y <= 0.f) {
        Log::Error("RecycleList " + gameObject()->path() + ": cells have no size");
        measured_ = Vec2(0.f);
        return false;
    }
    return true;
}

GameObject* RecycleList::Acquire(int index) {
    RecycleCellSource* src = cellSource();
    if (!src) return nullptr;
    GameObject* cell = src->GetObject(index);
    if (!cell) return nullptr;
    cell->transform().SetParent(&content()->transform(), false);
    if (!cell->activeSelf()) cell->SetActive(true);
    RectTransform::Of(cell);
    cells_[index] = cell;
    // The cell is recorded first, so a data source that asks for the visible cells already finds
    // this one.
    if (RecycleDataSource* data = dataSource()) data->ProvideData(cell, index);
    return cell;
}

void RecycleList::Release(int index) {
    auto it = cells_.find(index);
    if (it == cells_.end()) return;
    GameObject* cell = it->second.get();
    cells_.erase(it);
    if (!cell) return;
    if (RecycleCellSource* src = cellSource())
        src->ReturnObject(cell);
    else
        cell->SetActive(false);  // nobody to give it back to: at least it stops showing a stale row
}

void RecycleList::PlaceCell(GameObject* cell, int index, const Vec2& size) const {
    int line = index / cellsPerLine_;
    int k = index % cellsPerLine_;
    float x, y;  // from the content's upper-left corner, y downwards
    if (direction_ == Direction::Vertical) {
        x = padding_.left + k * (size.x + spacing_.x);
        y = padding_.top + line * (size.y + spacing_.y);
    } else {
        x = padding_.left + line * (size.x + spacing_.x);
        y = padding_.top + k * (size.y + spacing_.y);
    }
    RectTransform* rt = RectTransform::Of(cell);
    Vec2 pivot = rt->pivot();
    rt->SetDrivenPlacement(Vec2(0.f, 1.f), Vec2(0.f, 1.f), Vec2(x + size.x * pivot.x, -(y + size.y * (1.f - pivot.y))), size);
    rt->ForceUpdate();
}

void RecycleList::UpdateCells() {
    if (updating_) return;
    RectTransform* c = content();
    RectTransform* v = viewport();
    if (!c || !v) return;
    // The sources called below may come back into UpdateCells, and the flag turns that call away.
    // Each return from here on has to clear it.
    updating_ = true;
    for (auto it = cells_.begin(); it != cells_.end();) it = it->second ? std::next(it) : cells_.erase(it);
    // Cells past a shrunk count go back first.
    while (!cells_.empty() && cells_.rbegin()->first >= totalCount_) Release(cells_.rbegin()->first);
    if (totalCount_ == 0 || !cellSource() || !Measure(cells_.empty() ? 0 : cells_.begin()->first)) {
        if (totalCount_ == 0) SizeContent(cellSize_);
        updating_ = false;
        return;
    }
    const Vec2 cell = cellSize_.x > 0.f && cellSize_.y > 0.f ? cellSize_ : measured_;
    const int main = direction_ == Direction::Vertical ? 1 : 0;
    SizeContent(cell);

    const float view = v->rect().size()[main];
    const float maxOffset = std::max(0.f, Extent(cell) - view);
    float offset = ScrollOffset();
    // A shrunk list can leave the view past the end: with extent 1000 and view 300, an offset of
    // 900 is pulled back to 700.
    if (offset > maxOffset + 0.01f) {
        ScrollTo(maxOffset);
        offset = maxOffset;
    }
    const float start = main == 1 ? padding_.top : padding_.left;
    const float step = cell[main] + spacing_[main];
    const int lines = Lines();
    int first = static_cast<int>(std::floor((offset - start) / step));
    int last = static_cast<int>(std::floor((offset + view - start - 0.001f) / step));
    first = std::clamp(first, 0, lines - 1);
    last = std::clamp(last, first, lines - 1);
    const int lo = first * cellsPerLine_;
    const int hi = std::min(totalCount_, (last + 1) * cellsPerLine_);

    std::vector<int> leaving;
    for (auto& [index, obj] : cells_)
        if (index < lo || index >= hi) leaving.push_back(index);
    // Giving back before fetching lets the source reuse these cells for the lines coming in. The
    // indices were gathered first because Release erases from cells_.
    for (int index : leaving) Release(index);
    for (int i = lo; i < hi; ++i) {
        GameObject* obj = CellAt(i);
        if (!obj) obj = Acquire(i);
        if (obj) PlaceCell(obj, i, cell);
    }
    updating_ = false;
}

void RecycleList::RefillCells(int startIndex) {
    ClearCells();
    if (!content() || totalCount_ == 0) {
        UpdateCells();
        return;
    }
    startIndex = std::clamp(startIndex, 0, totalCount_ - 1);
    if (Measure(startIndex)) {
        const Vec2 cell = cellSize_.x > 0.f && cellSize_.y > 0.f ? cellSize_ : measured_;
        const int main = direction_ == Direction::Vertical ? 1 : 0;
        SizeContent(cell);
        const float start = main == 1 ? padding_.top : padding_.left;
        const float target = startIndex / cellsPerLine_ * (cell[main] + spacing_[main]) + (startIndex >= cellsPerLine_ ? start : 0.f);
        const float maxOffset = std::max(0.f, Extent(cell) - viewport()->rect().size()[main]);
        ScrollTo(std::min(target, maxOffset));
    }
    UpdateCells();
}

void RecycleList::RefreshCells() {
    RecycleDataSource* data = dataSource();
    if (!data) return;
    auto cells = visibleCells();
    for (auto& [index, obj] : cells) data->ProvideData(obj, index);
}

void RecycleList::ClearCells() {
    std::vector<int> all;
    for (auto& [index, obj] : cells_) all.push_back(index);
    for (int index : all) Release(index);
    // The next cells may have another size, so the old measurement must not outlive them.
    measured_ = Vec2(0.f);
}

std::vector<std::pair<int, GameObject*>> RecycleList::visibleCells() const {
    std::vector<std::pair<int, GameObject*>> out;
    for (auto& [index, obj] : cells_)
        if (obj) out.emplace_back(index, obj.get());
    return out;
}

GameObject* RecycleList::CellAt(int index) const {
    auto it = cells_.find(index);
    return it == cells_.end() ? nullptr : it->second.get();
}

void RecycleList::ReadFields(const FieldReader& f) {
    ScrollRect::ReadFields(f);
    setTotalCount(f.Get<int>("totalCount", totalCount_));
    std::string d = f.Get<std::string>("direction", "");
    // Any other word leaves the direction as it was.
    if (d == "Vertical") direction_ = Direction::Vertical;
    if (d == "Horizontal") direction_ = Direction::Horizontal;
    setCellsPerLine(f.Get<int>("cellsPerLine", cellsPerLine_));
    cellSize_ = f.GetVec2("cellSize", cellSize_);
    spacing_ = f.GetVec2("spacing", spacing_);
    if (f.Has("padding")) padding_ = PaddingFromJson(f.json().at("padding"), padding_);
}

void RecycleList::DumpFields(Json& out) const {
    ScrollRect::DumpFields(out);
    out["totalCount"] = totalCount_;
    Json shown = Json::array();
    for (auto& [index, obj] : visibleCells()) shown.push_back(index);
    out["cells"] = shown;
}

}  // namespace engine::ui
