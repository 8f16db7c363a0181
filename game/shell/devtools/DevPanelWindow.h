#pragma once
// The developer panel: a card of options over play, created hidden. Its close button hides it, and
// while it is enabled an option marked NeedToHideDevPanel hides it when it changes something.
// Showing and hiding are immediate (no fade).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Ref.h"

namespace Engine::UI {
class CanvasGroup;
}

namespace UI::Buttons {
class MyButton;
}

namespace Infrastructure::DevTools {

class DevOption;

class DevPanelWindow : public Engine::Component {
public:
    // Before the creation call.
    void Setup(UI::Buttons::MyButton* closeButton, Engine::UI::CanvasGroup* canvasGroup);

    bool IsShown() const;
    const std::vector<Engine::Ref<DevOption>>& Options() const { return _devOptions; }

    void EnableWindow();
    void DisableWindow();

    // Collects the options below it.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void OptionChanged(DevOption& option);

    Engine::Ref<UI::Buttons::MyButton> _closeButton;
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    std::vector<Engine::Ref<DevOption>> _devOptions;
    Engine::ConnectionSet _optionConnections;
};

} // namespace Infrastructure::DevTools
