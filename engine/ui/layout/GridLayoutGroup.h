#pragma once
#include "engine/ui/layout/LayoutGroup.h"

namespace engine::ui {

// Places its children in cells of one size, row by row (or column by column) from a start corner.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 cellSize() const { return cellSize_; }
    void setCellSize(const Vec2& s) { cellSize_ = s; }
    Vec2 spacing() const { return spacing_; }
    void setSpacing(const Vec2& s) { spacing_ = s; }
    Corner startCorner() const { return startCorner_; }
    void setStartCorner(Corner c) { startCorner_ = c; }
    Axis startAxis() const { return startAxis_; }
    void setStartAxis(Axis a) { startAxis_ = a; }
    Constraint constraint() const { return constraint_; }
    void setConstraint(Constraint c) { constraint_ = c; }
    // Columns or rows for the fixed constraints; at least 1.
    int constraintCount() const { return constraintCount_; }
    void setConstraintCount(int n) { constraintCount_ = n < 1 ? 1 : n; }

    void Apply(const Rect& rect) override;
    Vec2 PreferredSize(const Rect& rect) const override;
    void ReadFields(const FieldReader& f) override;

private:
    struct Grid {
        int columns = 1;
        int rows = 1;
        int perLine = 1;  // cells along the start axis
    };
    Grid Arrange(const Rect& rect, int count) const;

    Vec2 cellSize_{100.f, 100.f};
    Vec2 spacing_{0.f, 0.f};
    Corner startCorner_ = Corner::UpperLeft;
    Axis startAxis_ = Axis::Horizontal;
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

}  // namespace engine::ui
