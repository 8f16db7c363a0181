/*
 * Keeps an index into a list of texts and redraws the label on each change; clicks pass through
 * Step into SetValue, the one place that raises OnValueChanged.
 */
#include "game/shell/devtools/DevDropDown.h"

#include "engine/ui/Text.h"
#include "game/ui/MyButton.h"

namespace Infrastructure::DevTools {

void DevDropDown::Setup(const Parts& parts) {
    _previousButton = parts.previousButton;
    _nextButton = parts.nextButton;
    _label = parts.label;
}

void DevDropDown::Awake() {
    if (UI::Buttons::MyButton* previous = _previousButton.Get()) Listen(previous->OnClick, [this] { Step(-1); });
    if (UI::Buttons::MyButton* next = _nextButton.Get()) Listen(next->OnClick, [this] { Step(1); });
    ShowValue();
}

void DevDropDown::SetOptions(std::vector<std::string> options) {
    _options = std::move(options);
    // Falling back to the first entry raises no event, so whoever replaces the list must read
    // Value() itself.
    if (_value >= static_cast<int>(_options.size())) _value = 0;
    ShowValue();
}

void DevDropDown::SetValue(int value) {
    if (value < 0 || value >= static_cast<int>(_options.size()) || value == _value) return;
    _value = value;
    ShowValue();
    OnValueChanged.Raise(_value);
}

void DevDropDown::Step(int by) {
    const int count = static_cast<int>(_options.size());
    if (count == 0) return;
    // Adding count before the second remainder keeps the index from going negative: from 0 of 5, a
    // step of -1 gives (-1 + 5) % 5 = 4.
    SetValue(((_value + by) % count + count) % count);
}

void DevDropDown::ShowValue() {
    Engine::UI::Text* label = _label.Get();
    if (!label) return;
    label->SetText(_value < static_cast<int>(_options.size()) ? _options[static_cast<size_t>(_value)] : "-");
}

} // namespace Infrastructure::DevTools
