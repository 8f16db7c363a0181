#pragma once
// The base of the full-screen level windows (play HUD, victory, defeat): a canvas that fades in
// and out on its canvas group. A shown window takes touches only once its fade has ended; a hidden
// window's canvas is switched off, so it costs nothing to draw.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace Engine::UI {
class Canvas;
class CanvasGroup;
} // namespace Engine::UI

namespace UI::Windows {

class CanvasBasedWindow : public Engine::Component {
public:
    Engine::Event<bool> OnEnabled;   // the new shown state, when the fade starts

    // Before the creation call; seconds.
    void SetTimings(float showDelay, float fadeInDuration, float fadeOutDuration);
    bool IsShown() const { return _isShown; }
    Engine::UI::Canvas* GetCanvas() const { return _canvas.Get(); }
    Engine::UI::CanvasGroup* GetCanvasGroup() const { return _canvasGroup.Get(); }

    // Shows or hides the window after `delay` over `duration` seconds; a negative delay or
    // duration takes the window's own (the show delay, the fade-in or fade-out duration).
    virtual void Enable(bool value, float delay, float duration);
    // Touches reach the window or pass through it, after `duration` seconds.
    void EnableInteractable(bool enabled, float duration);

    // Takes the canvas and canvas group on its own object when they are not set.
    void Awake() override;

private:
    void Apply(bool value, float duration);
    Engine::Routine ShowAfter(bool value, float delay, float duration);
    Engine::Routine InteractableAfter(bool enabled, float duration);

    Engine::Ref<Engine::UI::Canvas> _canvas;
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::RoutineHandle _routine;
    float _showDelay = 0.0f;
    float _fadeInDuration = 0.0f;
    float _fadeOutDuration = 0.0f;
    bool _isShown = false;
};

} // namespace UI::Windows
