/*
 * Uses the sign object's own active switch as the only record of availability, so a button without
 * a sign ignores changes and reports false.
 */
#include "game/ui/buttons/InGameWindowButton.h"

#include "engine/core/SceneObject.h"

namespace UI::Buttons {

void InGameWindowButton::AvailableChanged(bool available) {
    if (Engine::SceneObject* sign = _availableSignAnimation.Get()) sign->SetActive(available);
}

bool InGameWindowButton::IsAvailableShown() const {
    const Engine::SceneObject* sign = _availableSignAnimation.Get();
    return sign && sign->IsActiveSelf();
}

} // namespace UI::Buttons
