#pragma once
// The button that opens the developer panel. A button that is not enabled removes itself at its
// creation (it is never shown); the game builds an enabled one only for developer runs.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace UI::Buttons {
class MyButton;
}

namespace Infrastructure::DevTools {

class DevPanelWindow;

class DevPanelButton : public Engine::Component {
public:
    // Before the creation call.
    void Setup(UI::Buttons::MyButton* button, DevPanelWindow* devPanelWindow, bool isEnable);

    void Awake() override;

private:
    Engine::Ref<UI::Buttons::MyButton> _button;
    Engine::Ref<DevPanelWindow> _devPanelWindow;
    bool _isEnable = false;
};

} // namespace Infrastructure::DevTools
