/*
 * Plays the part of an advertisement network by answering the manager's show hooks with timed
 * routines. Each show runs as one routine: it reports the start, raises the placeholder event,
 * waits in real time, then schedules a reload and reports the close. The in-progress flag is set
 * on request and cleared before the final report, which lets OnDisable tell a cut-off show from a
 * finished one.
 */
#include "game/services/ads/LocalAdNetworkAdapter.h"

#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "game/services/ads/MyAdsManager.h"

namespace Zorvane::Scripts::MyAds {

void LocalAdNetworkAdapter::OnEnable() {
    _interstitialConnection =
        MyAdsManager::InterstitialShowAction.Connect([this](const std::string& place) { ShowInterstitial(place); });
    _rewardedConnection =
        MyAdsManager::RewardedShowAction.Connect([this](const std::string& place) { ShowRewarded(place); });
}

// Disconnects first, so no new show can arrive while the old one is wound up. FailedToShow then
// ends the show by its kind and runs the waiting continuation.
void LocalAdNetworkAdapter::OnDisable() {
    _interstitialConnection.Disconnect();
    _rewardedConnection.Disconnect();
    // Its routines may already be gone with the object: the flag says a show was cut off.
    if (!_playInProgress) return;
    _playInProgress = false;
    StopRoutine(_playing);
    if (_showing) HidePlaceholder();
    // At the end of the run nothing is left to continue.
    if (!GetWorld().IsQuitting()) MyAdsManager::FailedToShow("LocalAds: the adapter went away during a show");
}

void LocalAdNetworkAdapter::Start() {
    if (_settings.behaviour == Behaviour::None) {
        Engine::Log::Info("[MyAds] The local ad adapter has no advertisements (--ads none)");
        return;
    }
    Load(AdKind::Interstitial);
    Load(AdKind::Rewarded);
    MyAdsManager::BannerInitialized();
}

// Fail still reports a loaded advertisement, because the failure belongs to the show; only None
// stays silent.
void LocalAdNetworkAdapter::Load(AdKind kind) {
    if (_settings.behaviour == Behaviour::None) return;
    if (kind == AdKind::Interstitial) {
        MyAdsManager::InterstitialLoaded();
    } else {
        MyAdsManager::RewardedLoaded(true);
    }
}

Engine::Routine LocalAdNetworkAdapter::LoadAfter(AdKind kind, float seconds) {
    co_await Engine::WaitForSecondsRealtime(seconds);
    Load(kind);
}

void LocalAdNetworkAdapter::ShowInterstitial(const std::string& place) {
    // A network answers a show on its own time, never inside the request.
    StopRoutine(_playing);
    _playInProgress = true;
    _playing = StartRoutine(PlayInterstitial(place));
}

// The flag is set before the routine starts, so a disable at any point of the show finds it.
void LocalAdNetworkAdapter::ShowRewarded(const std::string& place) {
    StopRoutine(_playing);
    _playInProgress = true;
    _playing = StartRoutine(PlayRewarded(place));
}

// The place is taken by value because the routine outlives the request that passed it.
Engine::Routine LocalAdNetworkAdapter::PlayInterstitial(std::string place) {
    if (_settings.behaviour == Behaviour::Fail) {
        co_await Engine::NextFrame();
        _playInProgress = false;
        MyAdsManager::FailedToShow(kFailureCode);
        StartRoutine(LoadAfter(AdKind::Interstitial, _settings.reloadSeconds));
        co_return;
    }
    MyAdsManager::InterstitialShowFeedback(true, kMediatorName);
    ShowPlaceholder(AdKind::Interstitial, place);
    co_await Engine::WaitForSecondsRealtime(_settings.placeholderSeconds);
    HidePlaceholder();
    // Cleared before the close is reported: the continuation runs inside that call, and if it
    // disables the adapter, OnDisable must not report a failure as well.
    _playInProgress = false;
    _interstitialsShown += 1;
    StartRoutine(LoadAfter(AdKind::Interstitial, _settings.reloadSeconds));
    MyAdsManager::InterstitialClosed(AdsResult::Watched);
}

Engine::Routine LocalAdNetworkAdapter::PlayRewarded(std::string place) {
    if (_settings.behaviour == Behaviour::Fail) {
        co_await Engine::NextFrame();
        _playInProgress = false;
        MyAdsManager::RewardedShowFeedback(false, kMediatorName);
        StartRoutine(LoadAfter(AdKind::Rewarded, _settings.reloadSeconds));
        co_return;
    }
    MyAdsManager::RewardedShowFeedback(true, kMediatorName);
    ShowPlaceholder(AdKind::Rewarded, place);
    co_await Engine::WaitForSecondsRealtime(_settings.placeholderSeconds);
    HidePlaceholder();
    _playInProgress = false;
    _rewardedShown += 1;
    StartRoutine(LoadAfter(AdKind::Rewarded, _settings.reloadSeconds));
    // The reward goes before the close, since RewardedClosed hands the reward flag to the
    // continuation and then clears it.
    MyAdsManager::RewardedReward();
    MyAdsManager::RewardedClosed(true);
}

void LocalAdNetworkAdapter::ShowPlaceholder(AdKind kind, const std::string& place) {
    _showing = true;
    OnPlaceholderShown.Raise(kind, place);
}

void LocalAdNetworkAdapter::HidePlaceholder() {
    _showing = false;
    OnPlaceholderHidden.Raise();
}

} // namespace Zorvane::Scripts::MyAds
