#pragma once
// Lines children up in a row or a column with spacing between them. Controlling a child's size
// gives it its preferred size, growing by its flexible share into space left over and shrinking
// towards its minimum when space runs short; force-expand makes every child flexible (without
// size control it spreads them out instead).
#include <vector>

#include "engine/ui/LayoutGroup.h"

namespace Engine::UI {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float GetSpacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }
    bool GetControlChildWidth() const { return _control[0]; }
    void SetControlChildWidth(bool control) { _control[0] = control; }
    bool GetControlChildHeight() const { return _control[1]; }
    void SetControlChildHeight(bool control) { _control[1] = control; }
    bool GetChildForceExpandWidth() const { return _expand[0]; }
    void SetChildForceExpandWidth(bool expand) { _expand[0] = expand; }
    bool GetChildForceExpandHeight() const { return _expand[1]; }
    void SetChildForceExpandHeight(bool expand) { _expand[1] = expand; }

    void Arrange(const Rect& rect) override;
    Vector2 GetPreferredSize() override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : _vertical(vertical) {}

private:
    ElementSizes Sizes(RectTransform& child, int axis, Vector2 parentSize) const;

    bool _vertical;
    float _spacing = 0.0f;
    bool _control[2] = {false, false};
    bool _expand[2] = {false, false};
    std::vector<ElementSizes> _main;   // reused each arrangement
};

} // namespace Engine::UI
