#pragma once
// What the local ad adapter "shows": a full-screen card over play, naming the kind of advertisement
// and its place, for as long as the adapter keeps it up. It takes every touch meanwhile, as an
// advertisement would.
#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "game/services/ads/LocalAdNetworkAdapter.h"

namespace Engine::UI {
class CanvasGroup;
class Text;
} // namespace Engine::UI

namespace UI::Ads {

class LocalAdPlaceholderView : public Engine::Component {
public:
    struct Parts {
        Zorvane::Scripts::MyAds::LocalAdNetworkAdapter* adapter = nullptr;
        Engine::UI::CanvasGroup* canvasGroup = nullptr;
        Engine::UI::Text* title = nullptr;   // the kind and the place
    };
    // Before the creation call.
    void Setup(const Parts& parts);

    bool IsShown() const;
    Engine::UI::Text* Title() const { return _title.Get(); }

    void Awake() override;

private:
    void Shown(Zorvane::Scripts::MyAds::LocalAdNetworkAdapter::AdKind kind, const std::string& place);
    void Hidden();

    Engine::Ref<Zorvane::Scripts::MyAds::LocalAdNetworkAdapter> _adapter;
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::UI::Text> _title;
};

} // namespace UI::Ads
