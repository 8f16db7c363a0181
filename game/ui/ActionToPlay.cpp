#include "game/ui/ActionToPlay.h"

#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/widgets/CanvasGroupExtension.h"

namespace UI {

void ActionToPlay::Awake() {
    Engine::SceneObject& object = GetSceneObject();
    _canvasGroup = object.GetComponent<Engine::UI::CanvasGroup>();
    _button = object.GetComponent<Engine::UI::Button>();
    _image = object.GetComponent<Engine::UI::Image>();
    if (Engine::UI::Button* button = _button.Get()) Listen(button->OnClick, this, &ActionToPlay::ButtonClicked);
    // A window that builds the prompt inactive sets it up before this runs.
    ApplyBlockedControl();
}

void ActionToPlay::OnDestroy() {
    if (_shown) _active = false;
}

void ActionToPlay::Init(bool blockedControl, float hideTime) {
    _blockedControl = blockedControl;
    _hideTime = hideTime;
    ApplyBlockedControl();
}

void ActionToPlay::ApplyBlockedControl() {
    // Otherwise the prompt's full-screen image would catch the touch the game below should get.
    if (Engine::UI::Button* button = _button.Get()) button->SetInteractable(_blockedControl);
    if (Engine::UI::Image* image = _image.Get()) image->SetRaycastTarget(_blockedControl);
}

void ActionToPlay::ShowView() {
    GetSceneObject().SetActive(true);
    if (Engine::UI::CanvasGroup* group = _canvasGroup.Get()) {
        Engine::Tweens::Kill(group);
        Extensions::CanvasGroupExtension::Set(*group, 1.0f, true, true);
    }
    _active = true;
    _shown = true;
}

void ActionToPlay::HideView() {
    _active = false;
    _shown = false;
    Engine::UI::CanvasGroup* group = _canvasGroup.Get();
    if (!group) {
        GetSceneObject().SetActive(false);
        return;
    }
    Engine::Ref<ActionToPlay> self(this);
    Extensions::CanvasGroupExtension::Hide(*group, _hideTime, 0.0f, [self] {
        // Shown again meanwhile: the new showing keeps it.
        if (self && !self->_shown) self->GetSceneObject().SetActive(false);
    });
}

void ActionToPlay::ButtonClicked() {
    if (_active) OnComplete.Raise();
}

void ActionToPlay::Update() {
    if (!_active || _blockedControl) return;
    // The platform reports the mouse as pointer 0 and fingers from 1: a phone has no pointer 0.
    if (GetWorld().GetInput().AnyPointerPressedThisFrame()) OnComplete.Raise();
}

} // namespace UI
