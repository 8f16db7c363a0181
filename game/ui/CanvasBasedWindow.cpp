/*
 * Enable settles the timings and leads, at once or through ShowAfter, to Apply, which starts the
 * fade, raises OnEnabled and hands over to EnableInteractable. The delayed show and the delayed
 * touch switch share one routine handle, so each new request cancels whichever is still waiting.
 */
#include "game/ui/CanvasBasedWindow.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/infrastructure/Helper.h"

namespace UI::Windows {

void CanvasBasedWindow::SetTimings(float showDelay, float fadeInDuration, float fadeOutDuration) {
    _showDelay = showDelay;
    _fadeInDuration = fadeInDuration;
    _fadeOutDuration = fadeOutDuration;
}

void CanvasBasedWindow::Awake() {
    Engine::SceneObject& object = GetSceneObject();
    if (!_canvas) _canvas = object.GetComponent<Engine::UI::Canvas>();
    if (!_canvasGroup) _canvasGroup = object.GetComponent<Engine::UI::CanvasGroup>();
    // The waits are cached once, so showing and hiding never builds a new one.
    Utils::Helper::GetWait(_showDelay);
    Utils::Helper::GetWait(_fadeInDuration);
    Utils::Helper::GetWait(_fadeOutDuration);
}

void CanvasBasedWindow::Enable(bool value, float delay, float duration) {
    if (value && _canvas) _canvas->SetEnabled(true);
    // With a show delay of 0.2 and a fade-in of 0.5, Enable(true, -1, -1) starts fading after 0.2
    // s and takes touches after about 0.7 s.
    if (delay < 0.0f) delay = _showDelay;
    if (duration < 0.0f) duration = value ? _fadeInDuration : _fadeOutDuration;
    // Without this, a show still waiting out its delay would reopen a window hidden in the
    // meantime.
    StopRoutine(_routine);
    // Only a show waits; a hide goes straight to Apply.
    if (value && delay > 0.0f) {
        _routine = StartRoutine(ShowAfter(value, delay, duration));
        return;
    }
    Apply(value, duration);
}

Engine::Routine CanvasBasedWindow::ShowAfter(bool value, float delay, float duration) {
    co_await Utils::Helper::GetWait(delay);
    Apply(value, duration);
}

void CanvasBasedWindow::Apply(bool value, float duration) {
    _isShown = value;
    Engine::UI::CanvasGroup* group = _canvasGroup.Get();
    if (group) {
        // An older fade left running would keep pulling the alpha towards its own target.
        Engine::Tweens::Kill(group);
        if (duration > 0.0f) {
            Engine::Ref<CanvasBasedWindow> self(this);
            Engine::Tweens::Fade(*group, value ? 1.0f : 0.0f, duration).SetLink(GetSceneObject()).OnComplete([self] {
                CanvasBasedWindow* window = self.Get();
                // Shown again before the fade-out ended: the canvas must stay on.
                if (!window || window->_isShown) return;
                if (window->_canvas) window->_canvas->SetEnabled(false);
                window->EnableInteractable(false, 0.0f);
            });
        } else {
            group->SetAlpha(value ? 1.0f : 0.0f);
        }
    }
    // An instant hide has no tween whose completion could switch the canvas off, so it happens
    // here.
    if (duration <= 0.0f && !value && _canvas) _canvas->SetEnabled(false);
    OnEnabled.Raise(value);
    EnableInteractable(value, duration);
}

void CanvasBasedWindow::EnableInteractable(bool enabled, float duration) {
    StopRoutine(_routine);
    if (duration > 0.0f) {
        _routine = StartRoutine(InteractableAfter(enabled, duration));
        return;
    }
    Engine::UI::CanvasGroup* group = _canvasGroup.Get();
    if (!group) return;
    group->SetBlocksRaycasts(enabled);
    group->SetInteractable(enabled);
}

Engine::Routine CanvasBasedWindow::InteractableAfter(bool enabled, float duration) {
    co_await Utils::Helper::GetWait(duration);
    // The zero duration takes the immediate branch, so the routine doesn't start another wait.
    EnableInteractable(enabled, 0.0f);
}

} // namespace UI::Windows
