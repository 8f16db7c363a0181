/*
 * Carries an advertisement request from the game to a listening network adapter, and the adapter's
 * answer back to the caller's continuation. An accepted show marks itself as showing and raises a
 * show action; the adapter later calls the feedback, reward and closing functions. Closing frees
 * the showing flag, takes and runs the stored continuation, and restarts the interstitial timer.
 * Interstitials and rewarded videos share the showing flag, so one blocks the other.
 */
#include "game/services/ads/MyAdsManager.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Device.h"
#include "game/services/analytics/MyAnalyticsManager.h"
#include "game/services/analytics/MyBrivelt.h"

namespace Zorvane::Scripts::MyAds {

namespace {

using MyAnalytics::MyAnalyticsManager;

const char* BoolText(bool value) { return value ? "True" : "False"; }

} // namespace

bool MyAdsManager::AutoShow() {
    const MyAdsManager* manager = Instance();
    return manager && manager->_adsData.EnableAds && manager->_adsData.InterstitialAutoShow;
}

// Drops stored continuations without running them, and leaves the timer routine and the event
// connections alone.
void MyAdsManager::ResetState() {
    _isInterstitialLoaded = false;
    _isRewardedLoaded = false;
    _isShowingAds = false;
    _interstitialTimerOver = false;
    _gotReward = false;
    _rewardedClicked = false;
    _showing = Showing::None;
    _interstitialPlaceName.clear();
    _rewardedPlaceName.clear();
    _interstitialClosed = nullptr;
    _rewardedClosed = nullptr;
}

// False without a manager, so code past this check may use Instance() without testing it.
bool MyAdsManager::CanShow() {
    const MyAdsManager* manager = Instance();
    return manager && manager->_adsData.EnableAds && !_isShowingAds;
}

// A run without a device counts as connected.
bool MyAdsManager::HasConnection() {
    const Engine::Device* device = Engine::Device::Current();
    return !device || device->InternetReachability() != Engine::Reachability::NotReachable;
}

void MyAdsManager::InterstitialEvent(std::string_view name, std::string_view result) {
    MyAnalyticsManager::AdsEvent(name, kInterstitialType, _interstitialPlaceName, result, HasConnection());
}

void MyAdsManager::RewardedEvent(std::string_view name, std::string_view result) {
    MyAnalyticsManager::AdsEvent(name, kRewardedType, _rewardedPlaceName, result, HasConnection());
}

void MyAdsManager::Start() { RestartTimer(_adsData.InterstitialFirstTimer); }

// Stopping the old routines keeps a single countdown alive; otherwise an earlier, shorter one
// could end the new wait too soon. It also stops a show routine still waiting on its alert.
void MyAdsManager::RestartTimer(float seconds) {
    MyAdsManager* manager = Instance();
    if (!manager) return;
    manager->StopAllRoutines();
    manager->StartRoutine(manager->InterstitialTimer(seconds));
}

// With the default first delay of 60, interstitial requests are refused until 60 seconds have been
// counted, even if one is loaded.
Engine::Routine MyAdsManager::InterstitialTimer(float seconds) {
    co_await Engine::WaitForSeconds(seconds);
    _interstitialTimerOver = true;
    if (_adsData.InterstitialAutoShow) InterstitialShow({}, kDefaultPlace, true);
}

void MyAdsManager::InterstitialShow(std::function<void()> callback, std::string_view placeName, bool hasAlert) {
    Engine::Log::Info(std::string("[MyAds] InterstitialShow isInterstitialLoaded - ") + BoolText(_isInterstitialLoaded) +
                      "isShowingAds - " + BoolText(_isShowingAds) + " interstitialTimerOver - " +
                      BoolText(_interstitialTimerOver));
    // A refused request runs its continuation inside this call, so the caller's flow goes on
    // without an advertisement.
    if (!CanShow() || !_isInterstitialLoaded || !_interstitialTimerOver) {
        if (callback) callback();
        return;
    }
    MyAdsManager* manager = Instance();
    manager->StartRoutine(manager->ShowInterstitialRoutine(std::move(callback), std::string(placeName), hasAlert));
}

Engine::Routine MyAdsManager::ShowInterstitialRoutine(std::function<void()> callback, std::string placeName,
                                                      bool hasAlert) {
    if (callback) _interstitialClosed = std::move(callback);
    // Claimed before the alert's wait, so a second request during the countdown is refused instead
    // of starting another show.
    _isShowingAds = true;
    _showing = Showing::Interstitial;
    _interstitialTimerOver = false;
    // The loaded advertisement is used up here; the adapter has to report InterstitialLoaded again
    // before the next show.
    _isInterstitialLoaded = false;
    // Kept for the analytics events, which are sent when the adapter answers.
    _interstitialPlaceName = placeName;
    if (hasAlert) {
        AlertInterstitialShow.Raise(_adsData.AlertDelay);
        // Real time: the discontinuous alert freezes the game while it counts.
        co_await Engine::WaitForSecondsRealtime(_adsData.AlertDelay);
    }
    InterstitialShowAction.Raise(placeName);
    MyAnalyticsManager::InterstitialShow(placeName);
}

void MyAdsManager::InterstitialLoaded() {
    Engine::Log::Info("[MyAds] InterstitialLoaded");
    _isInterstitialLoaded = true;
}

void MyAdsManager::InterstitialShowFeedback(bool isReady, std::string_view mediatorName) {
    Engine::Log::Info("[" + std::string(mediatorName) + "] InterstitialShowFeedback - isReady " + BoolText(isReady));
    if (isReady) {
        InterstitialEvent("video_ads_available", "success");
        InterstitialEvent("video_ads_started", "start");
        InterstitialEvent("video_ads_watch", "watched");
        return;
    }
    // A show that was not ready still goes through the normal close, which runs the continuation
    // and restarts the timer.
    InterstitialClosed(AdsResult::Failed);
    InterstitialEvent("video_ads_available", "not_available");
}

void MyAdsManager::InterstitialClosed(AdsResult /*result*/) {
    Engine::Log::Info("[MyAds] InterstitialClosed");
    MyAnalyticsManager::InterstitialClosed(_interstitialPlaceName);
    // The state is freed before the continuation runs, so that may start a rewarded video. Another
    // interstitial asked for there is refused, because the timer flag is false again.
    _isShowingAds = false;
    _showing = Showing::None;
    _interstitialTimerOver = false;
    // Forgotten before it runs, so a continuation that asks again, or a later close, never runs it twice.
    std::function<void()> continuation = std::exchange(_interstitialClosed, nullptr);
    if (continuation) continuation();
    // Looked up after the continuation, which runs game code and may leave no manager behind.
    if (const MyAdsManager* manager = Instance()) RestartTimer(manager->_adsData.InterstitialLoopTimer);
}

// Ends a show of either kind. A rewarded video goes through RewardedClosed, so its continuation
// hears whether the reward was earned; anything else takes the interstitial path and waits the
// loop delay.
void MyAdsManager::FailedToShow(std::string_view errorCode) {
    Engine::Log::Info("[MyAds] " + std::string(errorCode));
    if (_showing == Showing::Rewarded) {
        RewardedClosed(false);
        return;
    }
    _isShowingAds = false;
    _showing = Showing::None;
    _interstitialTimerOver = false;
    std::function<void()> continuation = std::exchange(_interstitialClosed, nullptr);
    if (continuation) continuation();
    if (const MyAdsManager* manager = Instance()) RestartTimer(manager->_adsData.InterstitialLoopTimer);
}

void MyAdsManager::RewardedLoaded(bool loaded) {
    Engine::Log::Info(std::string("[MyAds] RewardedLoaded() - ") + BoolText(loaded));
    _isRewardedLoaded = loaded;
    OnRewardedLoaded.Raise(loaded);
}

// Raises the current state at once so the new listener need not wait for the next load. The raise
// reaches the earlier listeners too, so callbacks must accept the same value twice.
Engine::Connection MyAdsManager::RewardedEnable(std::function<void(bool)> callback) {
    Engine::Connection connection = OnRewardedLoaded.Connect(std::move(callback));
    OnRewardedLoaded.Raise(_isRewardedLoaded);
    return connection;
}

// A refused request answers false at once, meaning no reward.
void MyAdsManager::RewardedShow(std::function<void(bool)> callback, std::string_view placeName) {
    Engine::Log::Info(std::string("[MyAds] RewardedShow isShowingAds = ") + BoolText(_isShowingAds) +
                      " _isRewardedLoaded = " + BoolText(_isRewardedLoaded));
    if (!CanShow() || !_isRewardedLoaded) {
        if (callback) callback(false);
        return;
    }
    if (callback) _rewardedClosed = std::move(callback);
    Engine::Log::Info("[MyAds] RewardedShowAction(placeName = " + std::string(placeName) + ")");
    _isShowingAds = true;
    _showing = Showing::Rewarded;
    _interstitialTimerOver = false;
    // Goes through the loading call rather than setting the flag, so listeners hear that the video
    // is used up.
    RewardedLoaded(false);
    _rewardedPlaceName = placeName;
    RewardedShowAction.Raise(_rewardedPlaceName);
    MyAnalyticsManager::RewardedShow(_rewardedPlaceName);
}

void MyAdsManager::RewardedShowFeedback(bool available, std::string_view mediatorName) {
    Engine::Log::Info("[" + std::string(mediatorName) + "] RewardedShowFeedback - isReady " + BoolText(available));
    if (available) {
        RewardedEvent("video_ads_available", "success");
        RewardedEvent("video_ads_started", "start");
        return;
    }
    // Closing with false skips the watch event, as nothing was played.
    RewardedClosed(false);
    RewardedEvent("video_ads_available", "not_available");
}

void MyAdsManager::RewardedClosed(bool available) {
    Engine::Log::Info("[MyAds] RewardedClosed");
    // A click outranks the reward: a video both clicked and rewarded is reported as "clicked", yet
    // the continuation still receives true.
    const char* result = _rewardedClicked ? "clicked" : _gotReward ? "watched" : "canceled";
    if (available) RewardedEvent("video_ads_watch", result);
    MyAnalyticsManager::RewardedClosed(_rewardedPlaceName, _gotReward);
    _isShowingAds = false;
    _showing = Showing::None;
    _interstitialTimerOver = false;
    // Copied out so both flags can be cleared before the continuation runs; a show it starts then
    // begins without the old reward.
    const bool gotReward = _gotReward;
    std::function<void(bool)> continuation = std::exchange(_rewardedClosed, nullptr);
    _gotReward = false;
    _rewardedClicked = false;
    if (continuation) continuation(gotReward);
    // By default this waits 30 seconds, against 40 after an interstitial.
    if (const MyAdsManager* manager = Instance()) RestartTimer(manager->_adsData.InterstitialAfterRewardTimer);
}

// Called by the adapter once its banner is ready; without a manager nothing is shown.
void MyAdsManager::BannerInitialized() {
    const MyAdsManager* manager = Instance();
    if (manager && manager->_adsData.BannerAutoShow) BannerShow();
}

void MyAdsManager::BannerShow() {
    BannerShowAction.Raise();
    Publishers::MyBrivelt::BannerStarted();
}

// Mirrors BannerShow: listeners are told first, then the publisher's banner record is completed.
void MyAdsManager::BannerHide() {
    BannerHideAction.Raise();
    Publishers::MyBrivelt::BannerCompleted();
}

} // namespace Zorvane::Scripts::MyAds
