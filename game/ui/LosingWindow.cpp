/*
 * Shows or hides the window together with its restart button, which stops answering clicks as soon
 * as a hide is asked for.
 */
#include "game/ui/LosingWindow.h"

#include "game/ui/MyButton.h"

namespace UI::Windows {

void LosingWindow::Enable(bool value, float delay, float duration) {
    CanvasBasedWindow::Enable(value, delay, duration);
    if (Buttons::MyButton* button = _restartButton.Get()) button->Toggle(value, false);
}

} // namespace UI::Windows
