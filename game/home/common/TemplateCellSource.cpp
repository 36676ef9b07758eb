/*
 * Supplies a recycling list with cells and takes them back. GetObject prefers a spare from pool
 * and falls back to a new copy of the template; ReturnObject hides the cell and adds it to pool.
 * Refill connects both to the list.
 */
#include "game/home/common/TemplateCellSource.h"

#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/widgets/RecycleList.h"
#include "game/home/common/HomeUi.h"

namespace game {

void TemplateCellSource::ReadFields(const engine::FieldReader& f) {
    item = HomeUi::InlineTemplate(f, "item", "list");
}

engine::ui::RecycleList* TemplateCellSource::list() const {
    return gameObject()->GetComponent<engine::ui::RecycleList>();
}

void TemplateCellSource::Refill(int count) {
    engine::ui::RecycleList* l = list();
    if (!l) return;
    // Sources and count are set before RefillCells, which relies on them to fill the list.
    l->setCellSource(this);
    l->setDataSource(this);
    l->setTotalCount(count);
    l->RefillCells(0);
}

engine::GameObject* TemplateCellSource::GetObject(int /*index*/) {
    while (!pool.empty()) {
        engine::GameObject* cell = pool.back().get();
        pool.pop_back();
        // A spare destroyed in the meantime reads as null; it is dropped and the next one is
        // tried.
        if (!cell) continue;
        cell->SetActive(true);
        return cell;
    }
    engine::ui::RecycleList* l = list();
    engine::GameObject* parent = l && l->content() ? l->content()->gameObject() : gameObject();
    return HomeUi::Make(item, parent);
}

void TemplateCellSource::ReturnObject(engine::GameObject* cell) {
    if (!cell) return;
    cell->SetActive(false);
    // Spares wait under this object, outside the list's content.
    cell->transform().SetParent(&transform(), false);
    pool.emplace_back(cell);
}

}  // namespace game
