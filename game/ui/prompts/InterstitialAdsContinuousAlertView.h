#pragma once
// The countdown before an announced interstitial, while the game keeps running: "{0} sec to AD",
// counting down whole seconds of game time from the alert's length to 0. It shows when the ads
// manager starts an alert and hides the moment the interstitial is asked to show.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace Engine::UI {
class CanvasGroup;
class Text;
} // namespace Engine::UI

namespace UI::Ads {

class InterstitialAdsContinuousAlertView : public Engine::Component {
public:
    static constexpr char kTimeToAdText[] = "{0} sec to AD";

    struct Parts {
        Engine::UI::CanvasGroup* canvasGroup = nullptr;
        Engine::UI::Text* timeToAdLabel = nullptr;
    };
    // Before the creation call; `updatePeriod` in seconds of game time.
    void Setup(const Parts& parts, float updatePeriod = 1.0f);

    Engine::UI::Text* TimeToAdLabel() const { return _timeToAdLabel.Get(); }
    bool IsShown() const;

    // Shows the view and counts down from `delay` seconds, replacing a countdown that runs.
    void ShowAlert(float delay);
    void InterstitialShowed(const std::string& place);
    void Hide();

    // Hides at once and listens to the ads manager for the rest of its life.
    void Awake() override;

private:
    Engine::Routine Countdown(float delay);

    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::UI::Text> _timeToAdLabel;
    float _updatePeriod = 1.0f;
    Engine::RoutineHandle _countdown;
};

} // namespace UI::Ads
