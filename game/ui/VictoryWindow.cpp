/*
 * Switches the continue button together with the window and writes the completed level's number
 * whenever the window is enabled.
 */
#include "game/ui/VictoryWindow.h"

#include "engine/base/Format.h"
#include "engine/ui/Text.h"
#include "game/infrastructure/saving/Statistics.h"
#include "game/ui/MyButton.h"

namespace UI::Windows {

void VictoryWindow::Setup(Buttons::MyButton* continueButton, Engine::UI::Text* completedLevelNumberText) {
    _continueButton = continueButton;
    _completedLevelNumberText = completedLevelNumberText;
}

void VictoryWindow::Enable(bool value, float delay, float duration) {
    CanvasBasedWindow::Enable(value, delay, duration);
    if (Buttons::MyButton* button = _continueButton.Get()) button->Toggle(value, false);
    if (!IsEnabled()) return;
    if (Engine::UI::Text* text = _completedLevelNumberText.Get()) {
        // Runs after the base call, whose result IsEnabled reports. A player level of 5 gives
        // "LEVEL 4 COMPLETED".
        text->SetText(Engine::Format(kCompletedText, Infrastructure::Statistics::PlayerLevel() - 1));
    }
}

} // namespace UI::Windows
