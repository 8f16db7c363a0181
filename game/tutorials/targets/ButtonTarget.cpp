#include "game/tutorials/targets/ButtonTarget.h"

#include "engine/ui/Button.h"

namespace Gameplay::Tutorials {

void ButtonTarget::SetButton(Engine::UI::Button* button) { _button = button; }

void ButtonTarget::OnStart() {
    TargetBase::OnStart();
    Listen(true);
}

void ButtonTarget::OnDestroy() { Listen(false); }

void ButtonTarget::Listen(bool on) {
    if (Engine::UI::Button* old = _listened.Get()) old->OnClick.Unsubscribe(_token);
    _listened.Reset();
    _token = 0;
    if (!on) return;
    Engine::UI::Button* button = _button.Get();
    if (!button) return;
    _listened = button;
    _token = button->OnClick.Subscribe([this] {
        Listen(false);
        Complete();
    });
}

} // namespace Gameplay::Tutorials
