#pragma once
// The window after a completed level: "LEVEL {0} COMPLETED" with the level just completed (the
// player level has already moved on) and the continue button to the next level.
#include "engine/core/Ref.h"
#include "game/ui/CanvasBasedWindow.h"

namespace Engine::UI {
class Text;
}

namespace UI::Buttons {
class MyButton;
}

namespace UI::Windows {

class VictoryWindow : public CanvasBasedWindow {
public:
    static constexpr char kCompletedText[] = "LEVEL {0} COMPLETED";

    // Before the creation call.
    void Setup(Buttons::MyButton* continueButton, Engine::UI::Text* completedLevelNumberText);
    Buttons::MyButton* ContinueButton() const { return _continueButton.Get(); }
    Engine::UI::Text* CompletedLevelNumberText() const { return _completedLevelNumberText.Get(); }

    void Enable(bool value, float delay, float duration) override;

private:
    Engine::Ref<Buttons::MyButton> _continueButton;
    Engine::Ref<Engine::UI::Text> _completedLevelNumberText;
};

} // namespace UI::Windows
