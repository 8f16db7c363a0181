#pragma once
// The base of everything an interface draws (images, text): a colour, whether touches hit it,
// and the local geometry it makes for its rectangle. Graphics draw in hierarchy order inside
// their canvas, later siblings on top, and the topmost raycast target under a touch receives it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiGeometry.h"
#include "engine/ui/UiPartVersion.h"

namespace Engine::UI {

class Canvas;
class RectTransform;
class Selectable;

class Graphic : public Component {
public:
    void Awake() override;

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    // Off: touches pass through it to whatever lies beneath.
    bool IsRaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    // Added when the object has none.
    RectTransform& GetRectTransform();
    // The nearest canvas on this object or above it, or null.
    Canvas* GetCanvas() const;

    // Appends this graphic's geometry for `rect`, its rectangle in local units.
    virtual void Populate(UiGeometry& geometry, const Rect& rect) = 0;
    // Whether a local point hits it: anywhere in its rectangle.
    virtual bool Raycast(Vector2 localPoint, const Rect& rect) const { return rect.Contains(localPoint); }
    // The size layout groups give it when they size their children, in local units.
    virtual Vector2 GetPreferredSize() { return {0.0f, 0.0f}; }

    // The state colour of the selectable that drives this graphic (pressed, disabled), multiplied
    // into its own colour when drawn; white without one.
    Color GetStateTint(bool groupsInteractable) const;
    void SetTintSource(Selectable* selectable);

private:
    Color _color = Color::White;
    bool _raycastTarget = true;
    Ref<Selectable> _tintSource;
    UiPartVersion _partVersion;
};

} // namespace Engine::UI
