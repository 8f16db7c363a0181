/*
 * Switches the windows, the panel and the developer canvas off on a press, then leaves a routine
 * on the SceneUI waiting for the corner press that switches the windows and the canvas back on.
 * The panel itself is not reopened.
 */
#include "game/shell/devtools/HideAllUIButton.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Screen.h"
#include "game/shell/SceneUI.h"
#include "game/shell/devtools/DevPanelWindow.h"
#include "game/ui/MyButton.h"
#include "game/widgets/CanvasGroupExtension.h"

namespace Infrastructure::DevTools {

void HideAllUIButton::Setup(const Parts& parts) {
    _button = parts.button;
    _sceneUi = parts.sceneUi;
    _devPanelWindow = parts.devPanelWindow;
    _devCanvas = parts.devCanvas;
}

void HideAllUIButton::Awake() {
    if (UI::Buttons::MyButton* button = _button.Get()) Listen(button->OnClick, [this] { HideAll(); });
}

bool HideAllUIButton::IsInCorner(Engine::Vector2 position, Engine::Vector2Int screen) {
    // On a 1080 by 1920 screen the side is 216, so a press counts with x above 864 and y above
    // 1704; a press exactly on either edge does not.
    const float side = static_cast<float>(std::min(screen.x, screen.y)) / 5.0f;
    return position.x > static_cast<float>(screen.x) - side && position.y > static_cast<float>(screen.y) - side;
}

void HideAllUIButton::HideAll() {
    UI::SceneUI* sceneUi = _sceneUi.Get();
    if (!sceneUi) return;
    sceneUi->SetActiveAllWindow(false);
    if (DevPanelWindow* panel = _devPanelWindow.Get()) panel->DisableWindow();
    if (Engine::UI::CanvasGroup* canvas = _devCanvas.Get()) Extensions::CanvasGroupExtension::Set(*canvas, 0.0f, false, false);
    // An earlier watch is stopped first, so one routine at most waits for the corner.
    sceneUi->StopRoutine(_checkCornerClickLoop);
    _checkCornerClickLoop = sceneUi->StartRoutine(CheckCornerClick(_sceneUi, _devCanvas));
}

// Static and given its Refs by value: the coroutine keeps its own copies and never touches this
// component, which may be gone before the corner is pressed.
Engine::Routine HideAllUIButton::CheckCornerClick(Engine::Ref<UI::SceneUI> sceneUi,
                                                 Engine::Ref<Engine::UI::CanvasGroup> devCanvas) {
    while (true) {
        // From the next frame: the touch that pressed this button is not the corner's.
        co_await Engine::NextFrame();
        UI::SceneUI* ui = sceneUi.Get();
        if (!ui) co_return;
        Engine::World& world = ui->GetWorld();
        const Engine::Vector2Int screen = Engine::UI::Screen::Size(world);
        for (const Engine::InputEvent& event : world.GetInput().FrameEvents()) {
            if (event.type != Engine::InputEventType::PointerDown || !IsInCorner(event.position, screen)) continue;
            ui->SetActiveAllWindow(true);
            if (Engine::UI::CanvasGroup* canvas = devCanvas.Get()) {
                Extensions::CanvasGroupExtension::Set(*canvas, 1.0f, true, true);
            }
            co_return;
        }
    }
}

} // namespace Infrastructure::DevTools
