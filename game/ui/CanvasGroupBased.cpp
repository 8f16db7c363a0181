/*
 * Shows and hides a canvas group in two steps: Apply moves the alpha and tells listeners at once,
 * then EnableInteractable switches the touch flags when the fade's time is up. Both waits, the one
 * before a show and the one for the fade, live in the single _routine handle, so a newer request
 * replaces whatever was still pending.
 */
#include "game/ui/CanvasGroupBased.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/infrastructure/Helper.h"

namespace UI::Windows {

void CanvasGroupBased::SetTimings(float showDelay, float fadeInDuration, float fadeOutDuration) {
    _showDelay = showDelay;
    _fadeInDuration = fadeInDuration;
    _fadeOutDuration = fadeOutDuration;
}

void CanvasGroupBased::Awake() {
    if (!_canvasGroup) _canvasGroup = GetSceneObject().GetComponent<Engine::UI::CanvasGroup>();
    Utils::Helper::GetWait(_showDelay);
    Utils::Helper::GetWait(_fadeInDuration);
    Utils::Helper::GetWait(_fadeOutDuration);
}

// The delay counts for shows only; a hide starts at once. With a show delay of 0.5 and a fade-in
// of 0.3, Enable(true, -1, -1) leaves IsShown unchanged for 0.5 s, then starts the fade, and
// touches are taken from 0.8 s.
void CanvasGroupBased::Enable(bool value, float delay, float duration) {
    if (delay < 0.0f) delay = _showDelay;
    if (duration < 0.0f) duration = value ? _fadeInDuration : _fadeOutDuration;
    if (value && delay > 0.0f) {
        StopRoutine(_routine);
        _routine = StartRoutine(ShowAfter(value, delay, duration));
        return;
    }
    Apply(value, duration);
}

Engine::Routine CanvasGroupBased::ShowAfter(bool value, float delay, float duration) {
    co_await Utils::Helper::GetWait(delay);
    Apply(value, duration);
}

void CanvasGroupBased::Apply(bool value, float duration) {
    _isShown = value;
    if (Engine::UI::CanvasGroup* group = _canvasGroup.Get()) {
        // A fade still running would go on writing alpha against the new one.
        Engine::Tweens::Kill(group);
        if (duration > 0.0f) {
            Engine::Tweens::Fade(*group, value ? 1.0f : 0.0f, duration).SetLink(GetSceneObject());
        } else {
            group->SetAlpha(value ? 1.0f : 0.0f);
        }
    }
    OnEnableAll.Raise(value);
    EnableInteractable(value, duration);
}

// Stopping the routine here is also what cancels a delayed show when a hide comes in before its
// delay is over.
void CanvasGroupBased::EnableInteractable(bool enabled, float duration) {
    StopRoutine(_routine);
    if (duration > 0.0f) {
        _routine = StartRoutine(InteractableAfter(enabled, duration));
        return;
    }
    if (Engine::UI::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetBlocksRaycasts(enabled);
        group->SetInteractable(enabled);
    }
    OnEnableInteractable.Raise(enabled);
    OnEnableEnd(enabled);
}

Engine::Routine CanvasGroupBased::InteractableAfter(bool enabled, float duration) {
    co_await Utils::Helper::GetWait(duration);
    // Zero duration takes the immediate branch, so the flags and both notifications have one
    // place.
    EnableInteractable(enabled, 0.0f);
}

} // namespace UI::Windows
