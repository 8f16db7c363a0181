/*
 * Holds the steps layout groups share: choosing the children that take part, measuring them and
 * writing their placement. SizesOf asks a nested group for its preferred size, so measuring an
 * outer group reaches down through the inner ones. PlaceChild only records a placement in the
 * child's rect transform; the transform itself moves when the layout is applied.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

LayoutGroup::ElementSizes LayoutGroup::SizesOf(RectTransform& child, Axis axis) {
    const int i = axis == Axis::Horizontal ? 0 : 1;
    const RectTransform::Parts& parts = child.GetParts();
    ElementSizes sizes;
    // An enabled group comes before the graphic, so a panel with a background is measured by its
    // contents.
    if (parts.layout != nullptr && parts.layout->IsEnabled()) {
        sizes.preferred = parts.layout->GetPreferredSize()[i];
    } else if (parts.graphic != nullptr && parts.graphic->IsEnabled()) {
        sizes.preferred = parts.graphic->GetPreferredSize()[i];
    }
    if (const LayoutElement* element = parts.element; element != nullptr && element->IsEnabled()) {
        const float min = i == 0 ? element->GetMinWidth() : element->GetMinHeight();
        const float preferred = i == 0 ? element->GetPreferredWidth() : element->GetPreferredHeight();
        const float flexible = i == 0 ? element->GetFlexibleWidth() : element->GetFlexibleHeight();
        // Zero is a real override; only negative values leave the measured size standing.
        if (min >= 0.0f) sizes.min = min;
        if (preferred >= 0.0f) sizes.preferred = preferred;
        if (flexible >= 0.0f) sizes.flexible = flexible;
    }
    // Callers rely on this order when they shrink towards the minimum or clamp between the two.
    sizes.preferred = std::max(sizes.preferred, sizes.min);
    return sizes;
}

RectTransform& LayoutGroup::GetRectTransform() {
    if (!_rect) _rect = &RectTransform::Of(GetSceneObject());
    return *_rect;
}

const std::vector<RectTransform*>& LayoutGroup::CollectChildren() {
    _children.clear();
    for (RectTransform* child : GetRectTransform().GetParts().children) {
        // An entry is null where a child object has no rect transform.
        if (child == nullptr || !child->GetSceneObject().IsActiveInHierarchy()) continue;
        const LayoutElement* element = child->GetParts().element;
        if (element != nullptr && element->IsEnabled() && element->GetIgnoreLayout()) continue;
        _children.push_back(child);
    }
    return _children;
}

void LayoutGroup::PlaceChild(RectTransform& child, Vector2 topLeft, Vector2 size) {
    const Vector2 pivot = child.GetPivot();
    // The anchor is the parent's top-left corner and y grows upwards there, hence the negation. A
    // 100 by 40 child at (10, 20) with a central pivot gets (60, -40).
    const Vector2 anchored(topLeft.x + pivot.x * size.x, -(topLeft.y + (1.0f - pivot.y) * size.y));
    child.SetDriven({0.0f, 1.0f}, {0.0f, 1.0f}, size, anchored);
}

} // namespace Engine::UI
