/*
 * Applies the launch options to the device, the local ads and the developer switches.
 * ApplyServiceOptions makes the device current by its address, so the device must stay alive until
 * EndServiceOptions clears it.
 */
#include "app/ServiceOptions.h"

#include "engine/platform/Device.h"
#include "game/infrastructure/DeveloperMode.h"
#include "game/player/characters/Player.h"
#include "game/services/ads/LocalAdNetworkAdapter.h"

namespace App {

namespace {

constexpr float kWindowedPlaceholderSeconds = 3.0f;

Zorvane::Scripts::MyAds::LocalAdBehaviour BehaviourOf(AdsOption option) {
    using Zorvane::Scripts::MyAds::LocalAdBehaviour;
    switch (option) {
        case AdsOption::Fail: return LocalAdBehaviour::Fail;
        case AdsOption::None: return LocalAdBehaviour::None;
        // Leaves the switch instead of returning, so a value outside the enumerators also ends at
        // Ok.
        case AdsOption::Ok: break;
    }
    return LocalAdBehaviour::Ok;
}

} // namespace

void ApplyServiceOptions(const LaunchOptions& options, bool headless, Engine::Device& device) {
    device.SetOpensUrls(!headless);
    Engine::Device::SetCurrent(&device);
    Zorvane::Scripts::MyAds::LocalAdSettings ads;
    ads.behaviour = BehaviourOf(options.ads);
    // Headless runs get 0 seconds, so no placeholder time is spent when nobody is watching.
    ads.placeholderSeconds = headless ? 0.0f : kWindowedPlaceholderSeconds;
    Zorvane::Scripts::MyAds::LocalAdNetworkAdapter::SetLaunchSettings(ads);
    Infrastructure::DeveloperMode::Set(options.developer);
    Gameplay::Characters::Player::SetDeveloperKeysEnabled(options.developer);
}

void EndServiceOptions() { Engine::Device::SetCurrent(nullptr); }

} // namespace App
