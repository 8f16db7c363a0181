#pragma once
// The base of interface controls a touch can press (buttons, toggles): an interactable flag
// and the colour tint of its graphic for the normal, pressed and disabled states. A control is
// interactable when its own flag and every canvas group above it allow it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/EventHandlers.h"

namespace Engine::UI {

class Graphic;

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    struct ColorBlock {
        Color normal = Color::White;
        Color pressed{0.78f, 0.78f, 0.78f, 1.0f};
        Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
        float multiplier = 1.0f;
    };
    enum class Transition { None, ColorTint };

    void Awake() override;
    void OnDisable() override;

    bool GetInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);
    // The own flag, every enabled canvas group above, and the component being active.
    bool IsInteractable() const;
    bool IsPressed() const { return _pressed; }

    // The graphic that shows the state; the graphic on the same object unless set.
    Graphic* GetTargetGraphic() const { return _targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* graphic);
    const ColorBlock& GetColors() const { return _colors; }
    void SetColors(const ColorBlock& colors) { _colors = colors; }
    Transition GetTransition() const { return _transition; }
    void SetTransition(Transition transition) { _transition = transition; }

    // The tint of the current state; `groupsInteractable` is what the canvas groups allow.
    Color GetStateTint(bool groupsInteractable) const;

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;

private:
    Ref<Graphic> _targetGraphic;
    ColorBlock _colors;
    Transition _transition = Transition::ColorTint;
    bool _interactable = true;
    bool _pressed = false;
};

} // namespace Engine::UI
