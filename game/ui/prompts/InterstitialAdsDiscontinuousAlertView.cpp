/*
 * Freezes game time during an ad alert while a bar fills. ShowAlert shows the canvas group and
 * then calls Show, which saves the time scale, sets it to 0 and starts the fill; the fill's
 * completion calls Unfreeze, which restores the saved scale. OnDestroy calls Unfreeze too, so the
 * freeze cannot outlast the view.
 */
#include "game/ui/prompts/InterstitialAdsDiscontinuousAlertView.h"

#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/services/ads/MyAdsManager.h"
#include "game/widgets/CanvasGroupExtension.h"

namespace UI::Ads {

using Zorvane::Scripts::MyAds::MyAdsManager;

void InterstitialAdsDiscontinuousAlertView::Setup(const Parts& parts) {
    _canvasGroup = parts.canvasGroup;
    _progressBar = parts.progressBar;
}

bool InterstitialAdsDiscontinuousAlertView::IsShown() const {
    const Engine::UI::CanvasGroup* group = _canvasGroup.Get();
    return group && Extensions::CanvasGroupExtension::IsActive(*group);
}

void InterstitialAdsDiscontinuousAlertView::Awake() {
    if (!_canvasGroup) _canvasGroup = GetComponent<Engine::UI::CanvasGroup>();
    Hide();
    Listen(MyAdsManager::AlertInterstitialShow, [this](float delay) { ShowAlert(delay); });
    Listen(MyAdsManager::InterstitialShowAction, [this](const std::string& place) { InterstitialShowed(place); });
}

void InterstitialAdsDiscontinuousAlertView::OnDestroy() { Unfreeze(); }

void InterstitialAdsDiscontinuousAlertView::ShowAlert(float delay) {
    Engine::UI::CanvasGroup* group = _canvasGroup.Get();
    if (!group) {
        Show(delay);
        return;
    }
    // The callback holds a Ref instead of `this`, so it does nothing if the view is gone by the
    // time it runs.
    Engine::Ref<InterstitialAdsDiscontinuousAlertView> self(this);
    Extensions::CanvasGroupExtension::Show(*group, 0.0f, 0.0f, [self, delay] {
        if (InterstitialAdsDiscontinuousAlertView* view = self.Get()) view->Show(delay);
    });
}

void InterstitialAdsDiscontinuousAlertView::Show(float delay) {
    Engine::Time& time = GetWorld().GetTime();
    // A second alert during a freeze keeps the scale found before the first.
    if (!_freezing) _frozenTimeScale = time.timeScale;
    // Set only after the check above; set earlier, it would keep the found scale from being saved.
    _freezing = true;
    time.timeScale = 0.0f;
    // A fill left from an earlier alert would end the freeze at its own, earlier time.
    _fill.Kill();
    Engine::UI::Image* bar = _progressBar.Get();
    // With no bar there is no tween to end the freeze, so it is undone at once.
    if (!bar) {
        Unfreeze();
        return;
    }
    bar->SetFillAmount(0.0f);
    // Evenly, so the bar reads as the time left.
    _fill = Engine::Tweens::FillAmount(*bar, 1.0f, delay)
                .SetEase(Engine::Ease::Linear)
                .SetUpdate(true)
                .SetLink(GetSceneObject())
                .OnComplete([this] { Unfreeze(); });
}

void InterstitialAdsDiscontinuousAlertView::Unfreeze() {
    // Makes repeated calls harmless: a destroy after the fill has completed does not write an old
    // scale over the current one.
    if (!_freezing) return;
    _freezing = false;
    GetWorld().GetTime().timeScale = _frozenTimeScale;
}

void InterstitialAdsDiscontinuousAlertView::InterstitialShowed(const std::string& /*place*/) { Hide(); }

// Touches only the canvas group; the time scale is left to Unfreeze.
void InterstitialAdsDiscontinuousAlertView::Hide() {
    if (Engine::UI::CanvasGroup* group = _canvasGroup.Get()) Extensions::CanvasGroupExtension::Hide(*group, 0.0f);
}

} // namespace UI::Ads
