#pragma once
// The base of components that place their object's children: in sibling order, skipping
// inactive children and those whose LayoutElement ignores layout, inside the rectangle less its
// padding. The canvas's layout pass arranges every group each frame before laying out the
// children, so reordering or (de)activating a child re-flows the group at once.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UiPartVersion.h"

namespace Engine::UI {


// Local units kept free inside a group's rectangle.
struct Padding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

class LayoutGroup : public Component {
public:
    // What a child asks of a group on one axis.
    struct ElementSizes {
        float min = 0.0f;
        float preferred = 0.0f;
        float flexible = 0.0f;
    };

    Padding GetPadding() const { return _padding; }
    void SetPadding(Padding padding) { _padding = padding; }
    // Where the children sit when they do not fill the group.
    TextAnchor GetChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor alignment) { _childAlignment = alignment; }

    // Places (and where the group controls it, sizes) each child inside `rect`, this object's rectangle.
    virtual void Arrange(const Rect& rect) = 0;
    // The size the children need, padding included; what an enclosing group gives this one.
    virtual Vector2 GetPreferredSize() = 0;

    // From the child's LayoutElement, or else its own group's or graphic's preferred size.
    static ElementSizes SizesOf(RectTransform& child, Axis axis);

protected:
    RectTransform& GetRectTransform();
    // The children that take part, in sibling order; the buffer is reused.
    const std::vector<RectTransform*>& CollectChildren();
    // Puts a child's top-left corner at `topLeft`, measured from the top-left of `rect` with y
    // growing downwards, and gives it `size`.
    static void PlaceChild(RectTransform& child, Vector2 topLeft, Vector2 size);

private:
    Padding _padding;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
    std::vector<RectTransform*> _children;
    Ref<RectTransform> _rect;
    UiPartVersion _partVersion;
};

} // namespace Engine::UI
