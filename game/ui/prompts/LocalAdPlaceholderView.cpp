#include "game/ui/prompts/LocalAdPlaceholderView.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/widgets/CanvasGroupExtension.h"

namespace UI::Ads {

using Zorvane::Scripts::MyAds::LocalAdNetworkAdapter;

void LocalAdPlaceholderView::Setup(const Parts& parts) {
    _adapter = parts.adapter;
    _canvasGroup = parts.canvasGroup;
    _title = parts.title;
}

bool LocalAdPlaceholderView::IsShown() const {
    const Engine::UI::CanvasGroup* group = _canvasGroup.Get();
    // Goes by the alpha alone, which Shown sets to 1 and Hidden to 0.
    return group && group->GetAlpha() > 0.0f;
}

void LocalAdPlaceholderView::Awake() {
    if (!_canvasGroup) _canvasGroup = GetComponent<Engine::UI::CanvasGroup>();
    // Comes before the adapter check, so a view without an adapter still starts hidden and simply
    // stays so.
    Hidden();
    LocalAdNetworkAdapter* adapter = _adapter.Get();
    if (!adapter) return;
    Listen(adapter->OnPlaceholderShown,
           [this](LocalAdNetworkAdapter::AdKind kind, const std::string& place) { Shown(kind, place); });
    Listen(adapter->OnPlaceholderHidden, [this] { Hidden(); });
}

void LocalAdPlaceholderView::Shown(LocalAdNetworkAdapter::AdKind kind, const std::string& place) {
    if (Engine::UI::Text* title = _title.Get()) {
        // Any kind other than Interstitial is titled as a rewarded video; the place follows on a
        // second line.
        const char* what = kind == LocalAdNetworkAdapter::AdKind::Interstitial ? "ADVERTISEMENT" : "REWARDED VIDEO";
        title->SetText(std::string(what) + "\n" + place);
    }
    // At once and without a fade: the advertisement covers the game the moment it starts.
    if (Engine::UI::CanvasGroup* group = _canvasGroup.Get()) Extensions::CanvasGroupExtension::Set(*group, 1.0f, true, true);
}

void LocalAdPlaceholderView::Hidden() {
    if (Engine::UI::CanvasGroup* group = _canvasGroup.Get()) {
        Extensions::CanvasGroupExtension::Set(*group, 0.0f, false, false);
    }
}

} // namespace UI::Ads
