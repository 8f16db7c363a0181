/*
 * Passes a click on as OnSelected without changing its own lit state; whoever listens decides
 * which stars to switch through Enable.
 */
#include "game/ui/prompts/RateUsStarElement.h"

#include "engine/core/SceneObject.h"

namespace Zorvane::Scripts::RateUsPopUp {

void RateUsStarElement::Enable(bool value) {
    _enabled = value;
    if (Engine::SceneObject* star = _star.Get()) star->SetActive(value);
}

void RateUsStarElement::OnPointerClick(const Engine::UI::PointerEventData& /*eventData*/) { OnSelected.Raise(*this); }

} // namespace Zorvane::Scripts::RateUsPopUp
