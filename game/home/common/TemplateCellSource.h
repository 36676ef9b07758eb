#pragma once
#include <memory>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/widgets/RecycleCellSource.h"
#include "engine/ui/widgets/RecycleDataSource.h"

namespace engine::ui {
class RecycleList;
}

namespace game {

// Cells of a recycling list on the same object, made from a template (the field "item") and kept on a stack
// of spares when they scroll away. A subclass fills a cell at an index.
class TemplateCellSource : public engine::Component,
                           public engine::ui::RecycleCellSource,
                           public engine::ui::RecycleDataSource {
  public:
    std::shared_ptr<engine::Template> item;
    std::vector<engine::Ref<engine::GameObject>> pool;

    engine::GameObject* GetObject(int index) override;
    void ReturnObject(engine::GameObject* cell) override;
    engine::ui::RecycleList* list() const;

    void ReadFields(const engine::FieldReader& f) override;

  protected:
    // Makes itself the list's source, sets the count and fills from the first cell.
    void Refill(int count);
};

}  // namespace game
