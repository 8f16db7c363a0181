#pragma once
// Switches for capturing promotional footage: the game's speed (0.1 to 10 times), a quick resource
// grant, and hiding the interface: HideHUD hides the listed canvases, HideGUI also tells every
// element that follows the capture switch (OnChangeShow).
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/infrastructure/Enums.h"
#include "game/infrastructure/Singleton.h"

namespace Engine::UI {
class CanvasGroup;
}

namespace Infrastructure::DevTools {

class CreativeHelper : public Singleton<CreativeHelper> {
public:
    static constexpr float kMinSpeed = 0.1f;
    static constexpr float kMaxSpeed = 10.0f;

    static inline Engine::Event<bool> OnChangeShow;

    // Before the first frame: the canvases HideHUD and HideGUI hide.
    void SetHidableCanvases(const std::vector<Engine::UI::CanvasGroup*>& canvases);

    // Whether the interface is shown (true without a helper).
    static bool Show();
    bool ShowGUI() const { return _showGUI; }
    float GameSpeed() const { return _gameSpeed; }
    float GameSliderSpeed() const { return _gameSliderSpeed; }

    void SetGameSpeed(float speed) { _gameSpeed = speed; }
    void SetGameSliderSpeed(float speed) { _gameSliderSpeed = speed; }
    void SetGrant(Enums::ResourceType resource, int count);

    // Clamps the speed to [0.1, 10], copies it to the slider and sets the time scale to it.
    void SetSpeed();
    void SetSliderSpeed();
    void Get();
    void HideHUD();
    void HideGUI();

private:
    void Apply();

    std::vector<Engine::Ref<Engine::UI::CanvasGroup>> _hidableCanvases;
    float _gameSpeed = 1.0f;
    float _gameSliderSpeed = 1.0f;
    bool _show = true;
    bool _showGUI = true;
    Enums::ResourceType _resource = Enums::ResourceType::Money;
    int _count = 100;
};

// Slows the game to a quarter of its speed and back.
class SlowmoToggler : public Engine::Component {
public:
    static constexpr float kSlowTimeScale = 0.25f;
    void Slowmo(bool slowmo);
};

} // namespace Infrastructure::DevTools
