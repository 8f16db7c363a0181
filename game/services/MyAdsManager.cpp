/*
 * Queues what the game does after an interstitial request and runs it from Update on a later
 * frame. InterstitialShow hands the callback to the scene's manager, Continue stamps it with the
 * current frame, and Update runs the entries whose stamp has passed.
 */
#include "game/services/MyAdsManager.h"

#include "engine/base/Log.h"
#include "engine/core/World.h"

namespace Zorvane::Scripts::MyAds {

namespace {

const char* BoolText(bool value) { return value ? "True" : "False"; }

} // namespace

void MyAdsManager::InterstitialShow(std::function<void()> callback, std::string_view /*placeName*/,
                                    bool /*hasAlert*/) {
    Engine::Log::Info(std::string("[MyAds] InterstitialShow isInterstitialLoaded - ") + BoolText(_isInterstitialLoaded) +
                      "isShowingAds - " + BoolText(_isShowingAds) + " interstitialTimerOver - " +
                      BoolText(_interstitialTimerOver));
    MyAdsManager* manager = Instance();
    if (!manager) {
        Engine::Log::Warning("[MyAds] No ads manager in the scene: the game continues at once.");
        if (callback) callback();
        return;
    }
    manager->Continue(std::move(callback));
}

void MyAdsManager::Continue(std::function<void()> callback) {
    if (!callback) return;
    _pending.push_back({std::move(callback), GetWorld().GetTime().frameCount});
}

void MyAdsManager::Update() {
    if (_pending.empty()) return;
    const int frame = GetWorld().GetTime().frameCount;
    _running.clear();
    for (size_t i = 0; i < _pending.size();) {
        // An entry stamped 10 waits through frame 10 and runs in frame 11 at the earliest.
        if (_pending[i].frame < frame) {
            _running.push_back(std::move(_pending[i]));
            _pending.erase(_pending.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    // Due entries have left _pending by now, so a callback that calls InterstitialShow can grow it
    // without disturbing this loop.
    for (Continuation& continuation : _running) continuation.callback();
    _running.clear();
}

} // namespace Zorvane::Scripts::MyAds
