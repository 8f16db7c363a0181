/*
 * Ties an element's visibility to one static switch: SetShown stores the state and raises the
 * event, and each enabled element answers in Show.
 */
#include "game/widgets/HideUIElement.h"

#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/CanvasGroup.h"

namespace UI {

void HideUIElement::SetShown(bool shown) {
    if (_shown == shown) return;
    // Stored before the event is raised, so a listener that asks Shown() gets the new state.
    _shown = shown;
    OnChangeShow.Raise(shown);
}

void HideUIElement::SetTargets(Engine::UI::CanvasGroup* canvasGroup, Engine::MeshRenderer* meshRenderer) {
    _canvasGroup = canvasGroup;
    _renderer = meshRenderer;
}

void HideUIElement::Awake() {
    // The search runs only when neither target was given; a single given target stays alone.
    if (!_canvasGroup && !_renderer) {
        _canvasGroup = GetSceneObject().GetComponent<Engine::UI::CanvasGroup>();
        _renderer = GetSceneObject().GetComponent<Engine::MeshRenderer>();
    }
}

void HideUIElement::OnEnable() {
    _showChanged = OnChangeShow.Connect(this, &HideUIElement::Show);
    // Changes made while the element was disabled did not reach it, so it catches up here.
    Show(_shown);
}

void HideUIElement::OnDisable() { _showChanged.Disconnect(); }

void HideUIElement::Show(bool shown) {
    if (Engine::UI::CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(shown ? 1.0f : 0.0f);
    if (Engine::MeshRenderer* renderer = _renderer.Get()) renderer->SetEnabled(shown);
}

} // namespace UI
