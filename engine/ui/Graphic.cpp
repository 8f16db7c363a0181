/*
 * Links a graphic to its surroundings: its rect transform, its canvas, and the selectable whose
 * state colours it.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace Engine::UI {

void Graphic::Awake() {
    // Called for its side effect, so the rect transform exists from the start.
    GetRectTransform();
    // A button added before its image still shows its states on it.
    if (auto* selectable = GetSceneObject().GetComponent<Selectable>(); selectable != nullptr && !selectable->GetTargetGraphic()) {
        selectable->SetTargetGraphic(this);
    }
}

RectTransform& Graphic::GetRectTransform() { return RectTransform::Of(GetSceneObject()); }

Canvas* Graphic::GetCanvas() const { return GetSceneObject().GetComponentInParent<Canvas>(); }

Color Graphic::GetStateTint(bool groupsInteractable) const {
    const Selectable* source = _tintSource.Get();
    // Without an enabled source the tint is white, which leaves the graphic's own colour unchanged
    // when multiplied in.
    if (source == nullptr || !source->IsActiveAndEnabled()) return Color::White;
    return source->GetStateTint(groupsInteractable);
}

void Graphic::SetTintSource(Selectable* selectable) { _tintSource = selectable; }

} // namespace Engine::UI
