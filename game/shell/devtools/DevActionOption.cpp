/*
 * Connects a button to a stored action; the action runs first and ChangeProperty follows, even
 * when the action is empty, so the panel closes only afterwards.
 */
#include "game/shell/devtools/DevActionOption.h"

#include "game/ui/MyButton.h"

namespace Infrastructure::DevTools {

void DevActionOption::Setup(UI::Buttons::MyButton* button, std::function<void()> action) {
    _button = button;
    _action = std::move(action);
}

void DevActionOption::Init() {
    if (UI::Buttons::MyButton* button = _button.Get()) Listen(button->OnClick, [this] { Run(); });
}

void DevActionOption::Run() {
    if (_action) _action();
    ChangeProperty();
}

} // namespace Infrastructure::DevTools
