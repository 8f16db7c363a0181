/*
 * Keeps a control's pressed flag and derives its tint from that flag, its own interactable flag
 * and what the canvas groups allow. The target graphic is given this control as its tint source.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Engine::UI {

void Selectable::Awake() {
    if (!_targetGraphic) SetTargetGraphic(GetSceneObject().GetComponent<Graphic>());
}

void Selectable::OnDisable() { _pressed = false; }

void Selectable::SetInteractable(bool interactable) {
    _interactable = interactable;
    if (!interactable) _pressed = false;
}

bool Selectable::IsInteractable() const {
    return _interactable && IsActiveAndEnabled() && CanvasGroup::Combined(GetSceneObject()).interactable;
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    // The old graphic is detached first, so setting the same graphic again still ends with this
    // control as its source.
    if (Graphic* previous = _targetGraphic.Get()) previous->SetTintSource(nullptr);
    _targetGraphic = graphic;
    if (graphic != nullptr) graphic->SetTintSource(this);
}

Color Selectable::GetStateTint(bool groupsInteractable) const {
    if (_transition == Transition::None) return Color::White;
    Color tint = _colors.normal;
    // Disabled is tested before pressed, because a group can be switched off during a press
    // without clearing _pressed.
    if (!_interactable || !groupsInteractable) {
        tint = _colors.disabled;
    } else if (_pressed) {
        tint = _colors.pressed;
    }
    return tint * _colors.multiplier;
}

void Selectable::OnPointerDown(const PointerEventData& /*eventData*/) {
    if (IsInteractable()) _pressed = true;
}

void Selectable::OnPointerUp(const PointerEventData& /*eventData*/) { _pressed = false; }

} // namespace Engine::UI
