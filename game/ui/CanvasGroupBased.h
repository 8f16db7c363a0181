#pragma once
// A stand-alone panel that fades in and out on its canvas group, taking touches only once shown.
// Its listeners hear when it starts to show or hide (OnEnableAll) and when it starts or stops
// taking touches (OnEnableInteractable).
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace Engine::UI {
class CanvasGroup;
}

namespace UI::Windows {

class CanvasGroupBased : public Engine::Component {
public:
    Engine::Event<bool> OnEnableAll;
    Engine::Event<bool> OnEnableInteractable;

    // Before the creation call; seconds.
    void SetTimings(float showDelay, float fadeInDuration, float fadeOutDuration);
    bool IsShown() const { return _isShown; }
    Engine::UI::CanvasGroup* GetCanvasGroup() const { return _canvasGroup.Get(); }

    // A negative delay or duration takes the panel's own (show delay, fade-in or fade-out duration).
    virtual void Enable(bool value, float delay, float duration);
    void Enable0(bool value) { Enable(value, -1.0f, -1.0f); }
    void EnableInteractable(bool enabled, float duration);
    // Raises OnEnableAll only.
    void DoEnable(bool value) { OnEnableAll.Raise(value); }

    // Takes the canvas group on its own object when it is not set.
    void Awake() override;

protected:
    // After the panel starts or stops taking touches.
    virtual void OnEnableEnd(bool /*enabled*/) {}

private:
    void Apply(bool value, float duration);
    Engine::Routine ShowAfter(bool value, float delay, float duration);
    Engine::Routine InteractableAfter(bool enabled, float duration);

    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::RoutineHandle _routine;
    float _showDelay = 0.0f;
    float _fadeInDuration = 0.0f;
    float _fadeOutDuration = 0.0f;
    bool _isShown = false;
};

} // namespace UI::Windows
