#pragma once
// A panel option that is one button: a click runs its action (a debug action, a capture switch)
// and tells the panel, which closes itself for the actions marked so.
#include <functional>

#include "engine/core/Ref.h"
#include "game/shell/devtools/DevOption.h"

namespace UI::Buttons {
class MyButton;
}

namespace Infrastructure::DevTools {

class DevActionOption : public DevOption {
public:
    // Before the first frame.
    void Setup(UI::Buttons::MyButton* button, std::function<void()> action);

    void Init() override;
    void Run();

private:
    Engine::Ref<UI::Buttons::MyButton> _button;
    std::function<void()> _action;
};

} // namespace Infrastructure::DevTools
