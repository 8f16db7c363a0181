#pragma once
// The alert before an announced interstitial that stops the game: when the ads manager starts an
// alert the view shows, freezes the game's time and fills its bar over the alert's length in real
// time; when the bar is full it gives back exactly the time scale it found (a slowed game stays
// slowed). It hides the moment the interstitial is asked to show. Each alert fills from empty, and
// a view that goes away mid-alert gives the time scale back too.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace Engine::UI {
class CanvasGroup;
class Image;
} // namespace Engine::UI

namespace UI::Ads {

class InterstitialAdsDiscontinuousAlertView : public Engine::Component {
public:
    struct Parts {
        Engine::UI::CanvasGroup* canvasGroup = nullptr;
        Engine::UI::Image* progressBar = nullptr;   // a filled image
    };
    // Before the creation call.
    void Setup(const Parts& parts);

    Engine::UI::Image* ProgressBar() const { return _progressBar.Get(); }
    bool IsShown() const;
    bool IsFreezing() const { return _freezing; }

    void ShowAlert(float delay);
    void InterstitialShowed(const std::string& place);
    void Hide();

    void Awake() override;
    void OnDestroy() override;

private:
    void Show(float delay);
    void Unfreeze();

    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::UI::Image> _progressBar;
    Engine::Tween _fill;
    float _frozenTimeScale = 1.0f;
    bool _freezing = false;
};

} // namespace UI::Ads
