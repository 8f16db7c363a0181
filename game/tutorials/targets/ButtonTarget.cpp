/*
 * Connects to the button at each start, replacing any earlier connection, and disconnects on the
 * first click, so one start completes at most once.
 */
#include "game/tutorials/targets/ButtonTarget.h"

#include "engine/ui/Button.h"

namespace Gameplay::Tutorials {

void ButtonTarget::SetButton(Engine::UI::Button* button) { _button = button; }

void ButtonTarget::OnStart() {
    TargetBase::OnStart();
    SetListening(true);
}

void ButtonTarget::OnDestroy() { SetListening(false); }

void ButtonTarget::SetListening(bool on) {
    _clicked.Disconnect();
    if (!on) return;
    Engine::UI::Button* button = _button.Get();
    // Without a button nothing is connected and the target keeps waiting.
    if (!button) return;
    _clicked = button->OnClick.Connect([this] {
        SetListening(false);
        Complete();
    });
}

} // namespace Gameplay::Tutorials
