#pragma once
// The panel's frame-counter switch: "Hide FPS" while the counter shows, "Show FPS" while it does not.
#include "engine/core/Ref.h"
#include "game/shell/devtools/DevOption.h"

namespace Engine::UI {
class Text;
}

namespace UI::Buttons {
class MyButton;
}

namespace Infrastructure::DevTools {

class FpsCounter;

class FpsCounterDevOption : public DevOption {
public:
    static constexpr char kHideText[] = "Hide FPS";
    static constexpr char kShowText[] = "Show FPS";

    struct Parts {
        UI::Buttons::MyButton* switchButton = nullptr;
        Engine::UI::Text* toggleText = nullptr;
        FpsCounter* fpsCounter = nullptr;   // the scene's when not set
    };
    // Before the first frame.
    void Setup(const Parts& parts);

    void Init() override;
    void Switch();

private:
    void Relabel();

    Engine::Ref<UI::Buttons::MyButton> _switchButton;
    Engine::Ref<Engine::UI::Text> _toggleText;
    Engine::Ref<FpsCounter> _fpsCounter;
    bool _isVisibleFpsCounter = false;
};

} // namespace Infrastructure::DevTools
