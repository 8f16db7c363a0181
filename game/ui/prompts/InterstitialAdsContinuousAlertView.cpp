/*
 * Shows a text countdown while play goes on, driven by two ads manager events. The alert event
 * leads to ShowAlert, which shows the group and starts the Countdown routine; the interstitial
 * event leads to Hide, which stops the routine and hides the group. Setup has to come before
 * Awake, which looks for a canvas group on its own object only when none was given.
 */
#include "game/ui/prompts/InterstitialAdsContinuousAlertView.h"

#include "engine/base/Format.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/services/ads/MyAdsManager.h"
#include "game/widgets/CanvasGroupExtension.h"

namespace UI::Ads {

using Zorvane::Scripts::MyAds::MyAdsManager;

void InterstitialAdsContinuousAlertView::Setup(const Parts& parts, float updatePeriod) {
    _canvasGroup = parts.canvasGroup;
    _timeToAdLabel = parts.timeToAdLabel;
    _updatePeriod = updatePeriod;
}

bool InterstitialAdsContinuousAlertView::IsShown() const {
    const Engine::UI::CanvasGroup* group = _canvasGroup.Get();
    return group && Extensions::CanvasGroupExtension::IsActive(*group);
}

void InterstitialAdsContinuousAlertView::Awake() {
    if (!_canvasGroup) _canvasGroup = GetComponent<Engine::UI::CanvasGroup>();
    Hide();
    Listen(MyAdsManager::AlertInterstitialShow, [this](float delay) { ShowAlert(delay); });
    Listen(MyAdsManager::InterstitialShowAction, [this](const std::string& place) { InterstitialShowed(place); });
}

void InterstitialAdsContinuousAlertView::ShowAlert(float delay) {
    if (Engine::UI::CanvasGroup* group = _canvasGroup.Get()) Extensions::CanvasGroupExtension::Show(*group, 0.0f);
    // Without this, two countdowns would write to the same label in turn.
    StopRoutine(_countdown);
    _countdown = StartRoutine(Countdown(delay));
}

Engine::Routine InterstitialAdsContinuousAlertView::Countdown(float delay) {
    // A period of 0 or less would never reach the end: the label then shows its start once.
    const float period = _updatePeriod > 0.0f ? _updatePeriod : delay + 1.0f;
    // A delay of 3 with period 1 writes 3, 2, 1, 0. A delay of 2.5 passes 2.5, 1.5 and 0.5, which
    // the cast cuts to 2, 1, 0. The view stays shown after the loop ends, until Hide.
    for (float remaining = delay; remaining >= 0.0f; remaining -= period) {
        if (Engine::UI::Text* label = _timeToAdLabel.Get()) {
            label->SetText(Engine::Format(kTimeToAdText, static_cast<int>(remaining)));
        }
        co_await Engine::WaitForSeconds(period);
    }
}

void InterstitialAdsContinuousAlertView::InterstitialShowed(const std::string& /*place*/) { Hide(); }

void InterstitialAdsContinuousAlertView::Hide() {
    StopRoutine(_countdown);
    if (Engine::UI::CanvasGroup* group = _canvasGroup.Get()) Extensions::CanvasGroupExtension::Hide(*group, 0.0f);
}

} // namespace UI::Ads
