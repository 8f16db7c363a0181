#pragma once
// Places its children in a grid of equal cells, filling rows (or columns) from a start corner;
// every child gets the cell size. The number of columns follows the width unless it is fixed.
#include "engine/ui/LayoutGroup.h"

namespace Engine::UI {

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

class GridLayoutGroup : public LayoutGroup {
public:
    Vector2 GetCellSize() const { return _cellSize; }
    void SetCellSize(Vector2 size) { _cellSize = size; }
    Vector2 GetSpacing() const { return _spacing; }
    void SetSpacing(Vector2 spacing) { _spacing = spacing; }
    GridCorner GetStartCorner() const { return _startCorner; }
    void SetStartCorner(GridCorner corner) { _startCorner = corner; }
    // Horizontal fills a row before starting the next.
    GridAxis GetStartAxis() const { return _startAxis; }
    void SetStartAxis(GridAxis axis) { _startAxis = axis; }
    GridConstraint GetConstraint() const { return _constraint; }
    void SetConstraint(GridConstraint constraint) { _constraint = constraint; }
    int GetConstraintCount() const { return _constraintCount; }
    void SetConstraintCount(int count);   // at least 1

    void Arrange(const Rect& rect) override;
    Vector2 GetPreferredSize() override;

private:
    // Columns and rows for `count` children in an inner area of `inner`.
    Vector2Int CellCounts(Vector2 inner, int count) const;

    Vector2 _cellSize{100.0f, 100.0f};
    Vector2 _spacing{0.0f, 0.0f};
    GridCorner _startCorner = GridCorner::UpperLeft;
    GridAxis _startAxis = GridAxis::Horizontal;
    GridConstraint _constraint = GridConstraint::Flexible;
    int _constraintCount = 2;
};

} // namespace Engine::UI
