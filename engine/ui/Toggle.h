#pragma once
// An on/off switch: a click flips it, its graphic (the check mark) shows while it is on, and
// OnValueChanged reports each change.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace Engine::UI {

class Toggle : public Selectable, public IPointerClickHandler {
public:
    Event<bool> OnValueChanged;

    bool IsOn() const { return _isOn; }
    // Raises OnValueChanged when the value changes, unless `notify` is false.
    void SetIsOn(bool on, bool notify = true);
    Graphic* GetGraphic() const { return _graphic.Get(); }
    void SetGraphic(Graphic* graphic);

    void OnPointerClick(const PointerEventData& eventData) override;

private:
    void ShowGraphic();

    Ref<Graphic> _graphic;
    bool _isOn = true;
};

} // namespace Engine::UI
