/*
 * Computes a grid's column and row counts, then places equal cells from them. Arrange collects the
 * children, gets the counts from CellCounts for the area inside the padding, aligns the whole
 * block and hands each child its position. GetPreferredSize works without a rectangle, so a
 * flexible grid is estimated there as roughly square.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace Engine::UI {

namespace {

// Rounds up for a positive divisor: 7 children in 3 columns give 9 / 3 = 3 rows.
int CeilDivide(int value, int divisor) { return (value + divisor - 1) / divisor; }

// How many cells of `cell` with `spacing` between them fit in `length`; at least one.
int CellsThatFit(float length, float cell, float spacing) {
    // n cells have only n - 1 gaps, so one spacing is added to the length: 320 with cells of 100
    // and spacing 10 gives 330 / 110 = 3. The 0.001 keeps an exact fit from rounding down to one
    // cell fewer.
    const float step = cell + spacing;
    if (step <= 0.0f) return 1;
    return std::max(1, static_cast<int>(std::floor((length + spacing + 0.001f) / step)));
}

} // namespace

// The count is used as a divisor, so it must not reach zero.
void GridLayoutGroup::SetConstraintCount(int count) { _constraintCount = std::max(count, 1); }

Vector2Int GridLayoutGroup::CellCounts(Vector2 inner, int count) const {
    int columns = 1;
    int rows = 1;
    switch (_constraint) {
        case GridConstraint::FixedColumnCount:
            columns = _constraintCount;
            rows = CeilDivide(count, columns);
            break;
        case GridConstraint::FixedRowCount:
            rows = _constraintCount;
            columns = CeilDivide(count, rows);
            break;
        case GridConstraint::Flexible:
            if (_startAxis == GridAxis::Horizontal) {
                columns = CellsThatFit(inner.x, _cellSize.x, _spacing.x);
                rows = CeilDivide(count, columns);
            } else {
                rows = CellsThatFit(inner.y, _cellSize.y, _spacing.y);
                columns = CeilDivide(count, rows);
            }
            break;
    }
    // A grid that is not full along its start axis is only as long as its children.
    if (_startAxis == GridAxis::Horizontal) {
        // With 2 children and room for 5 columns this gives 2, so alignment works on the width
        // really used. The clamp needs a count of at least 1, which Arrange ensures by returning
        // early when empty.
        columns = std::clamp(columns, 1, count);
        rows = std::max(CeilDivide(count, columns), 1);
    } else {
        rows = std::clamp(rows, 1, count);
        columns = std::max(CeilDivide(count, rows), 1);
    }
    return {columns, rows};
}

void GridLayoutGroup::Arrange(const Rect& rect) {
    const auto& children = CollectChildren();
    if (children.empty()) return;
    const Padding padding = GetPadding();
    const Vector2 inner(rect.width - padding.left - padding.right, rect.height - padding.top - padding.bottom);
    const int count = static_cast<int>(children.size());
    const Vector2Int cells = CellCounts(inner, count);
    const Vector2 required = Vector2(cells) * _cellSize + Vector2(cells - 1) * _spacing;
    const TextAnchor alignment = GetChildAlignment();
    // The spare space is shared out by the alignment fraction: 40 spare units at 0.5 shift the
    // grid by 20.
    const Vector2 start(padding.left + (inner.x - required.x) * HorizontalFraction(alignment),
                        padding.top + (inner.y - required.y) * VerticalFraction(alignment));
    const bool fromRight = _startCorner == GridCorner::UpperRight || _startCorner == GridCorner::LowerRight;
    const bool fromBottom = _startCorner == GridCorner::LowerLeft || _startCorner == GridCorner::LowerRight;

    for (int i = 0; i < count; ++i) {
        // With 3 columns filled by rows, child 4 lands in column 1, row 1.
        int column = _startAxis == GridAxis::Horizontal ? i % cells.x : i / cells.y;
        int row = _startAxis == GridAxis::Horizontal ? i / cells.x : i % cells.y;
        // Mirroring the index changes the starting corner without touching the fill order.
        if (fromRight) column = cells.x - 1 - column;
        if (fromBottom) row = cells.y - 1 - row;
        const Vector2 topLeft = start + Vector2(static_cast<float>(column), static_cast<float>(row)) * (_cellSize + _spacing);
        PlaceChild(*children[static_cast<std::size_t>(i)], topLeft, _cellSize);
    }
}

Vector2 GridLayoutGroup::GetPreferredSize() {
    const int count = static_cast<int>(CollectChildren().size());
    const Padding padding = GetPadding();
    Vector2 size(padding.left + padding.right, padding.top + padding.bottom);
    if (count == 0) return size;
    // Five flexible children give ceil(2.24) = 3 columns and so 2 rows.
    int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    if (_constraint == GridConstraint::FixedColumnCount) columns = _constraintCount;
    if (_constraint == GridConstraint::FixedRowCount) columns = CeilDivide(count, _constraintCount);
    columns = std::clamp(columns, 1, count);
    const int rows = CeilDivide(count, columns);
    const Vector2 cells(static_cast<float>(columns), static_cast<float>(rows));
    return size + cells * _cellSize + (cells - 1.0f) * _spacing;
}

} // namespace Engine::UI
