/*
 * Keeps the graphic's enabled state equal to the toggle's value, whichever of the two is replaced.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace Engine::UI {

void Toggle::SetIsOn(bool on, bool notify) {
    if (_isOn == on) return;
    _isOn = on;
    // Done before the event, so listeners find the graphic already switched.
    ShowGraphic();
    if (notify) OnValueChanged.Raise(on);
}

void Toggle::SetGraphic(Graphic* graphic) {
    _graphic = graphic;
    ShowGraphic();
}

void Toggle::OnPointerClick(const PointerEventData& /*eventData*/) {
    if (IsInteractable()) SetIsOn(!_isOn);
}

void Toggle::ShowGraphic() {
    if (Graphic* graphic = _graphic.Get()) graphic->SetEnabled(_isOn);
}

} // namespace Engine::UI
