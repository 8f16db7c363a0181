#pragma once
// Tells the player, once a session, that progress cannot be kept: the store could be read but not
// written (a read-only save folder, a full disk), so the game plays on in memory. A card near the top
// of the screen shows for a few seconds in real time and lets every touch through.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine::UI {
class CanvasGroup;
}

namespace UI::Prompts {

class SaveProblemNotice : public Engine::Component {
public:
    static constexpr char kText[] = "PROGRESS CANNOT BE SAVED ON THIS DEVICE";
    static constexpr float kShowSeconds = 6.0f;

    void Setup(Engine::UI::CanvasGroup* canvasGroup) { _canvasGroup = canvasGroup; }

    bool IsShown() const { return _shownFor >= 0.0f; }
    bool HasTold() const { return _told; }

    void Awake() override;
    void Update() override;

private:
    void SetVisible(bool visible);

    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    float _shownFor = -1.0f;   // seconds on screen; negative while hidden
    bool _told = false;
};

} // namespace UI::Prompts
