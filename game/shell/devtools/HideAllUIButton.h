#pragma once
// Hides the whole interface for capturing play: the level windows, the developer panel and the
// developer tools' own canvas, until a tap in the top-right corner (a square of a fifth of the
// screen's shorter side) brings them back. The corner is watched by a routine of the SceneUI, which
// stays while the developer canvas is hidden.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"

namespace Engine::UI {
class CanvasGroup;
}

namespace UI {
class SceneUI;
}

namespace UI::Buttons {
class MyButton;
}

namespace Infrastructure::DevTools {

class DevPanelWindow;

class HideAllUIButton : public Engine::Component {
public:
    struct Parts {
        UI::Buttons::MyButton* button = nullptr;
        UI::SceneUI* sceneUi = nullptr;
        DevPanelWindow* devPanelWindow = nullptr;
        Engine::UI::CanvasGroup* devCanvas = nullptr;   // hidden with the rest
    };
    // Before the creation call.
    void Setup(const Parts& parts);

    // The corner that brings the interface back, on a screen of `screen` pixels (origin bottom-left).
    static bool IsInCorner(Engine::Vector2 position, Engine::Vector2Int screen);
    bool IsHiding() const { return _checkCornerClickLoop.IsRunning(); }

    void HideAll();

    void Awake() override;

private:
    static Engine::Routine CheckCornerClick(Engine::Ref<UI::SceneUI> sceneUi, Engine::Ref<Engine::UI::CanvasGroup> devCanvas);

    Engine::Ref<UI::Buttons::MyButton> _button;
    Engine::Ref<UI::SceneUI> _sceneUi;
    Engine::Ref<DevPanelWindow> _devPanelWindow;
    Engine::Ref<Engine::UI::CanvasGroup> _devCanvas;
    Engine::RoutineHandle _checkCornerClickLoop;
};

} // namespace Infrastructure::DevTools
