/*
 * Lays children end to end along one axis and aligns each on its own along the other. Arrange
 * measures the children into _main, turns those measurements into final lengths for the space
 * available, then walks the children again to place them. GetPreferredSize adds up the same
 * measurements without placing anything. Both read a child through Sizes, where the control flags
 * decide between what the child asks for and the size it has now. Axis 0 is horizontal and 1
 * vertical, in vectors as in the flag arrays.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

namespace {

Axis AxisOf(int index) { return index == 0 ? Axis::Horizontal : Axis::Vertical; }

// Padding before the start of an axis (left, or top as y grows downwards) and in total.
float LeadingPadding(const Padding& padding, int axis) { return axis == 0 ? padding.left : padding.top; }
float TotalPadding(const Padding& padding, int axis) {
    return axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
}

} // namespace

HorizontalOrVerticalLayoutGroup::ElementSizes HorizontalOrVerticalLayoutGroup::Sizes(RectTransform& child, int axis,
                                                                                     Vector2 parentSize) const {
    if (_control[axis]) {
        ElementSizes sizes = SizesOf(child, AxisOf(axis));
        if (_expand[axis]) sizes.flexible = std::max(sizes.flexible, 1.0f);
        return sizes;
    }
    // An uncontrolled child keeps its length: minimum and preferred are equal and it takes no
    // flexible share. Once PlaceChild has made its anchors coincide, the parent size no longer
    // affects this result.
    const float current = child.ComputeRect(parentSize).Size()[axis];
    return {current, current, 0.0f};
}

void HorizontalOrVerticalLayoutGroup::Arrange(const Rect& rect) {
    const auto& children = CollectChildren();
    // Needed before the gap count below: size() is unsigned, so size() - 1 would wrap round for an
    // empty list.
    if (children.empty()) return;
    const int along = _vertical ? 1 : 0;
    const int across = 1 - along;
    const Padding padding = GetPadding();
    const Vector2 inner(rect.width - TotalPadding(padding, 0), rect.height - TotalPadding(padding, 1));
    const float gaps = _spacing * static_cast<float>(children.size() - 1);

    _main.clear();
    float totalMin = 0.0f;
    float totalPreferred = 0.0f;
    float totalFlexible = 0.0f;
    for (RectTransform* child : children) {
        const ElementSizes sizes = Sizes(*child, along, rect.Size());
        _main.push_back(sizes);
        totalMin += sizes.min;
        totalPreferred += sizes.preferred;
        totalFlexible += sizes.flexible;
    }

    // The final length along the axis goes into `preferred`.
    const float available = inner[along] - gaps;
    if (_control[along]) {
        if (available < totalPreferred) {
            const float range = totalPreferred - totalMin;
            // Every child gives up the same fraction of its range. With minimums 20 and 40,
            // preferred 60 and 80 and 100 available, t is (100 - 60) / 80 = 0.5 and the lengths
            // become 40 and 60. Below the total minimum t stays 0 and the children overflow.
            const float t = range > 0.0f ? Clamp01((available - totalMin) / range) : 0.0f;
            for (ElementSizes& sizes : _main) sizes.preferred = LerpUnclamped(sizes.min, sizes.preferred, t);
        } else if (totalFlexible > 0.0f) {
            const float extra = available - totalPreferred;
            // With 200 available, two children preferring 50 and flexible shares of 1 and 3, the
            // extra 100 makes them 75 and 125.
            for (ElementSizes& sizes : _main) sizes.preferred += extra * sizes.flexible / totalFlexible;
        }
    }
    float used = gaps;
    for (const ElementSizes& sizes : _main) used += sizes.preferred;

    const TextAnchor alignment = GetChildAlignment();
    const float alongFraction = _vertical ? VerticalFraction(alignment) : HorizontalFraction(alignment);
    const float acrossFraction = _vertical ? HorizontalFraction(alignment) : VerticalFraction(alignment);
    const bool spread = !_control[along] && _expand[along];
    // Two children of 50 in 300 units without spacing leave 200, so each slot gains 100. The floor
    // at zero keeps children that overflow from being pulled over each other.
    const float slotExtra = spread ? std::max(inner[along] - used, 0.0f) / static_cast<float>(children.size()) : 0.0f;
    // The leftover is negative when the children overflow, so a fraction of one half lets them
    // stick out equally at both ends.
    float position = spread ? 0.0f : (inner[along] - used) * alongFraction;

    for (std::size_t i = 0; i < children.size(); ++i) {
        RectTransform& child = *children[i];
        Vector2 size(0.0f);
        size[along] = _main[i].preferred;
        const ElementSizes cross = Sizes(child, across, rect.Size());
        if (_control[across]) {
            // std::clamp needs its bounds in order; SizesOf guarantees that by never returning a
            // preferred size below the minimum.
            size[across] = cross.flexible > 0.0f ? std::max(inner[across], cross.min)
                                                 : std::clamp(inner[across], cross.min, cross.preferred);
        } else {
            size[across] = cross.preferred;
        }
        Vector2 topLeft(0.0f);
        topLeft[along] = LeadingPadding(padding, along) + position + slotExtra * alongFraction;
        topLeft[across] = LeadingPadding(padding, across) + (inner[across] - size[across]) * acrossFraction;
        PlaceChild(child, topLeft, size);
        position += size[along] + slotExtra + _spacing;
    }
}

Vector2 HorizontalOrVerticalLayoutGroup::GetPreferredSize() {
    const auto& children = CollectChildren();
    const int along = _vertical ? 1 : 0;
    const int across = 1 - along;
    const Padding padding = GetPadding();
    const Vector2 ownSize = GetRectTransform().GetSize();
    Vector2 size(0.0f);
    size[along] = TotalPadding(padding, along);
    // There is one gap fewer than there are children, and none for an empty group, which asks for
    // its padding alone.
    if (!children.empty()) size[along] += _spacing * static_cast<float>(children.size() - 1);
    float widest = 0.0f;
    for (RectTransform* child : children) {
        size[along] += Sizes(*child, along, ownSize).preferred;
        widest = std::max(widest, Sizes(*child, across, ownSize).preferred);
    }
    size[across] = TotalPadding(padding, across) + widest;
    return size;
}

} // namespace Engine::UI
