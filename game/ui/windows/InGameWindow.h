#pragma once
// The base of every pop-up window shown over play (upgrades, collection, pet information, evolution
// result, freed pet): it fades in and out on its own canvas group while play goes on behind it, and
// its close buttons close it. Windows do not stack or queue; the window manager creates each once,
// hides it at once, and opens it again and again.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace Engine::UI {
class CanvasGroup;
}

namespace UI::Buttons {
class MyButton;
}

namespace UI::Windows {

class InGameWindow : public Engine::Component {
public:
    static constexpr float kDefaultDuration = 0.3f;

    // Raised at once when the window closes, before its fade ends; not by Hide.
    Engine::Event<> OnClose;
    // Every window that opens, for the run's counters.
    static inline Engine::Event<InGameWindow&> OnAnyOpened;

    // Before the creation call. Without a group the one on the window's own object is taken.
    void SetWindowParts(Engine::UI::CanvasGroup* canvasGroup, std::vector<Buttons::MyButton*> closeButtons,
                        float openDuration = kDefaultDuration, float closeDuration = kDefaultDuration);

    // Fades in over the open duration; it takes touches once the fade has ended.
    virtual void Open();
    // Out at once (at the tweens' next update), raising nothing.
    virtual void Hide();
    // Fades out over the close duration and raises OnClose at once.
    virtual void Close();
    void ForceClose() { Close(); }
    void SetActiveCloseButton(bool active);

    // Between an Open and the next Hide or Close.
    bool IsOpen() const { return _open; }
    Engine::UI::CanvasGroup* CanvasGroup() const { return _canvasGroup.Get(); }
    const std::vector<Engine::Ref<Buttons::MyButton>>& CloseButtons() const { return _closeButtons; }
    float OpenDuration() const { return _openDuration; }
    float CloseDuration() const { return _closeDuration; }

    void Awake() override;

private:
    void CloseClicked() { Close(); }

    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    std::vector<Engine::Ref<Buttons::MyButton>> _closeButtons;
    float _openDuration = kDefaultDuration;
    float _closeDuration = kDefaultDuration;
    bool _open = false;
};

} // namespace UI::Windows
