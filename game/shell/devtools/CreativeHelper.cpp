/*
 * Keeps the capture state (speed, slider speed, two visibility flags and the grant) and applies it
 * to the world's time scale, the listed canvases and the ResourceHandler.
 */
#include "game/shell/devtools/CreativeHelper.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "game/economy/ResourceHandler.h"

namespace Infrastructure::DevTools {

void CreativeHelper::SetHidableCanvases(const std::vector<Engine::UI::CanvasGroup*>& canvases) {
    _hidableCanvases.clear();
    for (Engine::UI::CanvasGroup* canvas : canvases) _hidableCanvases.emplace_back(canvas);
}

bool CreativeHelper::Show() {
    const CreativeHelper* helper = Instance();
    return !helper || helper->_show;
}

void CreativeHelper::SetGrant(Enums::ResourceType resource, int count) {
    _resource = resource;
    _count = count;
}

void CreativeHelper::SetSpeed() {
    // Callers may store any speed first: 8 doubled to 16 ends here as 10.
    _gameSpeed = std::clamp(_gameSpeed, kMinSpeed, kMaxSpeed);
    _gameSliderSpeed = _gameSpeed;
    GetWorld().GetTime().timeScale = _gameSpeed;
}

void CreativeHelper::SetSliderSpeed() {
    _gameSpeed = _gameSliderSpeed;
    GetWorld().GetTime().timeScale = _gameSpeed;
}

void CreativeHelper::Get() { Gameplay::Resources::ResourceHandler::AddResource(_resource, _count, true, {}, true); }

void CreativeHelper::HideHUD() {
    // Flips only the canvases' flag, so Show() keeps its value and OnChangeShow is not raised.
    _showGUI = !_showGUI;
    Apply();
}

void CreativeHelper::HideGUI() {
    _show = !_show;
    // Brings both flags into step: if the HUD was already hidden, hiding the GUI leaves it hidden,
    // and the next call shows both.
    _showGUI = _show;
    Apply();
    OnChangeShow.Raise(_show);
}

void CreativeHelper::Apply() {
    for (const Engine::Ref<Engine::UI::CanvasGroup>& canvas : _hidableCanvases) {
        // A canvas that no longer exists is skipped, so the list needs no upkeep.
        if (Engine::UI::CanvasGroup* group = canvas.Get()) group->SetAlpha(_showGUI ? 1.0f : 0.0f);
    }
}

void SlowmoToggler::Slowmo(bool slowmo) { GetWorld().GetTime().timeScale = slowmo ? kSlowTimeScale : 1.0f; }

} // namespace Infrastructure::DevTools
