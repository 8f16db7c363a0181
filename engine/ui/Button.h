#pragma once
// A pressable control: OnClick is raised when a touch goes down and up on it while it is
// interactable. Windows and HUD controls wire their actions to it.
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine::UI {

class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> OnClick;

    // Clicks as a touch would, when interactable (scripted input, tutorials).
    void Press();

    void OnPointerClick(const PointerEventData& eventData) override;
};

} // namespace Engine::UI
