#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

LayoutGroup::ElementSizes LayoutGroup::SizesOf(RectTransform& child, Axis axis) {
    const int i = axis == Axis::Horizontal ? 0 : 1;
    const SceneObject& object = child.GetSceneObject();
    ElementSizes sizes;
    if (auto* group = object.GetComponent<LayoutGroup>(); group != nullptr && group->IsEnabled()) {
        sizes.preferred = group->GetPreferredSize()[i];
    } else if (auto* graphic = object.GetComponent<Graphic>(); graphic != nullptr && graphic->IsEnabled()) {
        sizes.preferred = graphic->GetPreferredSize()[i];
    }
    if (const auto* element = object.GetComponent<LayoutElement>(); element != nullptr && element->IsEnabled()) {
        const float min = i == 0 ? element->GetMinWidth() : element->GetMinHeight();
        const float preferred = i == 0 ? element->GetPreferredWidth() : element->GetPreferredHeight();
        const float flexible = i == 0 ? element->GetFlexibleWidth() : element->GetFlexibleHeight();
        if (min >= 0.0f) sizes.min = min;
        if (preferred >= 0.0f) sizes.preferred = preferred;
        if (flexible >= 0.0f) sizes.flexible = flexible;
    }
    sizes.preferred = std::max(sizes.preferred, sizes.min);
    return sizes;
}

const std::vector<RectTransform*>& LayoutGroup::CollectChildren() {
    _children.clear();
    for (const Transform* child : GetTransform().Children()) {
        const SceneObject& object = child->GetSceneObject();
        if (!object.IsActiveInHierarchy()) continue;
        auto* rect = object.GetComponent<RectTransform>();
        if (rect == nullptr) continue;
        const auto* element = object.GetComponent<LayoutElement>();
        if (element != nullptr && element->IsEnabled() && element->GetIgnoreLayout()) continue;
        _children.push_back(rect);
    }
    return _children;
}

void LayoutGroup::PlaceChild(RectTransform& child, Vector2 topLeft, Vector2 size) {
    const Vector2 pivot = child.GetPivot();
    const Vector2 anchored(topLeft.x + pivot.x * size.x, -(topLeft.y + (1.0f - pivot.y) * size.y));
    child.SetDriven({0.0f, 1.0f}, {0.0f, 1.0f}, size, anchored);
}

} // namespace Engine::UI
