/*
 * Keeps its own copy of the counter's visibility: Init reads it from the counter, and each press
 * flips it, passes it to the counter and rewrites the label.
 */
#include "game/shell/devtools/FpsCounterDevOption.h"

#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/shell/devtools/FpsCounter.h"
#include "game/ui/MyButton.h"

namespace Infrastructure::DevTools {

void FpsCounterDevOption::Setup(const Parts& parts) {
    _switchButton = parts.switchButton;
    _toggleText = parts.toggleText;
    _fpsCounter = parts.fpsCounter;
}

void FpsCounterDevOption::Init() {
    if (!_fpsCounter) _fpsCounter = GetWorld().FindFirstObjectOfType<FpsCounter>(true);
    // Read before Relabel, so the first label already matches the counter. With no counter found
    // the flag stays false and the label offers to show it.
    if (FpsCounter* counter = _fpsCounter.Get()) _isVisibleFpsCounter = counter->IsShow();
    Relabel();
    if (UI::Buttons::MyButton* button = _switchButton.Get()) Listen(button->OnClick, [this] { Switch(); });
}

void FpsCounterDevOption::Switch() {
    _isVisibleFpsCounter = !_isVisibleFpsCounter;
    if (FpsCounter* counter = _fpsCounter.Get()) counter->SetActiveFpsCounter(_isVisibleFpsCounter);
    Relabel();
}

void FpsCounterDevOption::Relabel() {
    if (Engine::UI::Text* text = _toggleText.Get()) text->SetText(_isVisibleFpsCounter ? kHideText : kShowText);
}

} // namespace Infrastructure::DevTools
