#pragma once
// The tap-to-play prompt that starts a level. While it is shown (Active), a press of the mouse or of
// any finger anywhere completes it and still reaches the game below, so the first touch already
// steers; with blocked control only a tap on the prompt itself completes it. The tutorial reads
// Active; the interface listens to OnComplete.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace Engine::UI {
class Button;
class CanvasGroup;
class Image;
} // namespace Engine::UI

namespace UI {

class ActionToPlay : public Engine::Component {
public:
    static constexpr float kDefaultHideTime = 0.5f;

    static inline Engine::Event<> OnComplete;
    static bool Active() { return _active; }

    // The prompt catches touches itself (and only a tap on it completes it) when `blockedControl`.
    // May come before the creation call: the prompt's button and image follow it either way.
    void Init(bool blockedControl, float hideTime);
    bool BlockedControl() const { return _blockedControl; }

    // Shown at once.
    void ShowView();
    // Fades out over the hide time, then deactivates its object.
    void HideView();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ButtonClicked();
    void ApplyBlockedControl();

    static inline bool _active = false;

    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::UI::Button> _button;
    Engine::Ref<Engine::UI::Image> _image;
    float _hideTime = kDefaultHideTime;
    bool _blockedControl = false;
    // This prompt set Active, so its destruction clears it.
    bool _shown = false;
};

} // namespace UI
