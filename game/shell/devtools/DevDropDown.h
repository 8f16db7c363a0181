#pragma once
// The panel's drop-down list: one of a list of texts is chosen; two arrow buttons step through
// them (wrapping round) and the label shows the choice. OnValueChanged hears the new index.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace Engine::UI {
class Text;
}

namespace UI::Buttons {
class MyButton;
}

namespace Infrastructure::DevTools {

class DevDropDown : public Engine::Component {
public:
    Engine::Event<int> OnValueChanged;

    struct Parts {
        UI::Buttons::MyButton* previousButton = nullptr;
        UI::Buttons::MyButton* nextButton = nullptr;
        Engine::UI::Text* label = nullptr;
    };
    // Before the creation call.
    void Setup(const Parts& parts);

    // Replaces the entries; the choice stays where it was when it still exists, else the first.
    void SetOptions(std::vector<std::string> options);
    const std::vector<std::string>& Options() const { return _options; }
    int Value() const { return _value; }
    // Chooses entry `value` (ignored outside the list) and raises OnValueChanged when it changed.
    void SetValue(int value);
    void Step(int by);

    void Awake() override;

private:
    void ShowValue();

    Engine::Ref<UI::Buttons::MyButton> _previousButton;
    Engine::Ref<UI::Buttons::MyButton> _nextButton;
    Engine::Ref<Engine::UI::Text> _label;
    std::vector<std::string> _options;
    int _value = 0;
};

} // namespace Infrastructure::DevTools
