#pragma once
// The game's one door to advertisements. The level flow asks for an interstitial at a named place
// ("Next Level", "Restart") with a continuation; the continuation runs exactly once, on a later
// frame, whether an advertisement was shown or not, so the game never waits for one that will not
// come and never reloads a level inside the click that asked for it.
// Still to come: the network adapters behind the show hooks, their feedback entry points, the
// interstitial timer (first, loop and after-reward delays), the countdown alert, rewarded videos,
// the banner, and the advertisement analytics events. Until an adapter reports a loaded
// interstitial, every request simply continues on the next frame.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/infrastructure/Singleton.h"

namespace Zorvane::Scripts::MyAds {

class MyAdsManager : public Infrastructure::Singleton<MyAdsManager> {
public:
    // Logs the request, then runs `callback` (if set) exactly once on a later frame; a manager
    // destroyed before then drops it with its scene. With no manager in the scene it runs at
    // once, after a warning.
    static void InterstitialShow(std::function<void()> callback, std::string_view placeName, bool hasAlert);

    static bool IsInterstitialLoaded() { return _isInterstitialLoaded; }
    static bool IsShowingAds() { return _isShowingAds; }
    static bool InterstitialTimerOver() { return _interstitialTimerOver; }

    void Update() override;

private:
    void Continue(std::function<void()> callback);

    static inline bool _isInterstitialLoaded = false;
    static inline bool _isShowingAds = false;
    static inline bool _interstitialTimerOver = false;

    struct Continuation {
        std::function<void()> callback;
        int frame = 0;   // asked for in this frame; runs in a later one
    };
    // `_running` is the batch being run, so a continuation that asks again waits for a later frame.
    std::vector<Continuation> _pending;
    std::vector<Continuation> _running;
};

} // namespace Zorvane::Scripts::MyAds
