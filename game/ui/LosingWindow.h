#pragma once
// The window after a lost level, with the restart button that sends the character home.
#include "engine/core/Ref.h"
#include "game/ui/CanvasBasedWindow.h"

namespace UI::Buttons {
class MyButton;
}

namespace UI::Windows {

class LosingWindow : public CanvasBasedWindow {
public:
    // Before the creation call.
    void Setup(Buttons::MyButton* restartButton) { _restartButton = restartButton; }
    Buttons::MyButton* RestartButton() const { return _restartButton.Get(); }

    void Enable(bool value, float delay, float duration) override;

private:
    Engine::Ref<Buttons::MyButton> _restartButton;
};

} // namespace UI::Windows
