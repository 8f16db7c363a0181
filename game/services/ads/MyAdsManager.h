#pragma once
// The game's one door to advertisements. Game code asks for an interstitial at a named place with a
// continuation, for a rewarded video with a continuation told whether the reward was earned, and to
// hear when a rewarded video becomes available. The manager decides whether an advertisement may
// show now (ads enabled, nothing showing, one loaded, and for interstitials the timer over), runs
// the interstitial timer (a first delay after start, a loop delay after each interstitial, a delay
// after each rewarded video; game time), can announce an interstitial with a countdown alert (real
// time), and reports every step to analytics. It talks to no network itself: a network adapter
// listens to the static show hooks and calls the feedback entry points. Whenever nothing can be
// shown, or showing fails, the continuation runs at once; it runs exactly once in every case.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Connection.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "game/infrastructure/Singleton.h"
#include "game/services/ads/AdsData.h"

namespace Zorvane::Scripts::MyAds {

// How an advertisement ended, as a network reports it; the manager does not tell them apart.
enum class AdsResult { Watched, Skipped, Failed };

class MyAdsManager : public Infrastructure::Singleton<MyAdsManager> {
public:
    static constexpr char kDefaultPlace[] = "default";   // the timer's own interstitials
    static constexpr char kInterstitialType[] = "interstitial";
    static constexpr char kRewardedType[] = "rewarded";

    // Hooks: a network adapter shows what they ask for; the alert views hear the interstitial too.
    static inline Engine::Event<const std::string&> InterstitialShowAction;   // the place
    static inline Engine::Event<const std::string&> RewardedShowAction;       // the place
    static inline Engine::Event<> BannerShowAction;
    static inline Engine::Event<> BannerHideAction;
    static inline Engine::Event<bool> OnRewardedLoaded;       // whether a rewarded video is available
    static inline Engine::Event<float> AlertInterstitialShow;   // the alert's length, seconds

    // Before the first frame.
    void Setup(const GameData::AdsData& data) { _adsData = data; }
    const GameData::AdsData& Data() const { return _adsData; }
    // Interstitials show by themselves when the timer ends.
    static bool AutoShow();

    // Shows an interstitial at `placeName` when one may show now (after a countdown alert with
    // `hasAlert`); `callback` then runs when it closes or fails. Otherwise `callback` runs at once.
    static void InterstitialShow(std::function<void()> callback, std::string_view placeName, bool hasAlert);
    // Shows a rewarded video when one may show now; `callback` hears whether the reward was earned
    // when it closes. Otherwise `callback(false)` runs at once.
    static void RewardedShow(std::function<void(bool)> callback, std::string_view placeName);
    // Subscribes `callback` to OnRewardedLoaded, then tells every subscriber the current availability.
    [[nodiscard]] static Engine::Connection RewardedEnable(std::function<void(bool)> callback);
    static void RewardedDisable(Engine::Connection& connection) { connection.Disconnect(); }

    // Feedback entry points, called by a network adapter.
    static void InterstitialLoaded();
    static void InterstitialShowFeedback(bool isReady, std::string_view mediatorName);
    static void InterstitialClosed(AdsResult result);
    // The advertisement being shown could not be: its continuation runs now, and the timer restarts.
    static void FailedToShow(std::string_view errorCode);
    static void RewardedLoaded(bool loaded);
    static void RewardedShowFeedback(bool available, std::string_view mediatorName);
    static void RewardedReward() { _gotReward = true; }
    static void RewardedClicked() { _rewardedClicked = true; }
    static void RewardedClosed(bool available);
    static void BannerInitialized();
    static void BannerShow();
    static void BannerHide();

    static bool IsInterstitialLoaded() { return _isInterstitialLoaded; }
    static bool IsRewardedLoaded() { return _isRewardedLoaded; }
    static bool IsShowingAds() { return _isShowingAds; }
    static bool InterstitialTimerOver() { return _interstitialTimerOver; }
    // Every static value back to its start, continuations dropped, as in a new process.
    static void ResetState();

    // Starts the interstitial timer with the first delay.
    void Start() override;

private:
    enum class Showing { None, Interstitial, Rewarded };

    static bool CanShow();
    static bool HasConnection();
    static void InterstitialEvent(std::string_view name, std::string_view result);
    static void RewardedEvent(std::string_view name, std::string_view result);
    // Stops the timer and any show in progress and times the next interstitial from now.
    static void RestartTimer(float seconds);
    Engine::Routine InterstitialTimer(float seconds);
    Engine::Routine ShowInterstitialRoutine(std::function<void()> callback, std::string placeName, bool hasAlert);

    GameData::AdsData _adsData;

    static inline bool _isInterstitialLoaded = false;
    static inline bool _isRewardedLoaded = false;
    static inline bool _isShowingAds = false;
    static inline bool _interstitialTimerOver = false;
    static inline bool _gotReward = false;
    static inline bool _rewardedClicked = false;
    static inline Showing _showing = Showing::None;
    static inline std::string _interstitialPlaceName;
    static inline std::string _rewardedPlaceName;
    static inline std::function<void()> _interstitialClosed;
    static inline std::function<void(bool)> _rewardedClosed;
};

} // namespace Zorvane::Scripts::MyAds
