/*
 * Brings up the attribution and social clients from scene components. AttributionStarter keeps one
 * routine handle for both the automatic start and the one on demand, so the later request replaces
 * the earlier. The other two components do their work in a single call.
 */
#include "game/services/analytics/AttributionStarter.h"

#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Device.h"
#include "game/services/analytics/LocalAttributionClient.h"

namespace Zorvane::Scripts::MyAnalytics {

void AttributionStarter::Awake() { GetWorld().DontDestroyOnLoad(GetSceneObject()); }

void AttributionStarter::Start() { _routine = StartRoutine(StartNextFrame()); }

void AttributionStarter::StartAttribution() {
    // Stops a start still waiting, so that the client is not initialised twice by overlapping
    // routines.
    StopRoutine(_routine);
    _routine = StartRoutine(StartClient());
}

Engine::Routine AttributionStarter::StartNextFrame() {
    co_await Engine::NextFrame();
    co_await StartClient();
}

Engine::Routine AttributionStarter::StartClient() {
    LocalAttributionClient& client = LocalAttributionClient::Instance();
    client.SetDebugMode(false);
    Engine::Log::Info("[Attribution] Initialising the attribution client");
    co_await Engine::WaitForSeconds(kStartDelay);
    // Initialize has to precede Start: the local client counts as started only if it is already
    // initialised.
    client.Initialize(_developerKey, kApplicationId);
    client.Start();
    Engine::Log::Info("[Attribution] The attribution client started");
}

void AttributionUserIdSetter::Start() {
    Engine::Device* device = Engine::Device::Current();
    // Without a current device the identifier is an empty text.
    LocalAttributionClient::Instance().SetCustomerUserId(device ? device->Identifier() : std::string());
}

void SocialSdkStarter::Awake() {
    LocalSocialSdk& sdk = LocalSocialSdk::Instance();
    if (sdk.IsInitialized()) {
        sdk.ActivateApp();
        return;
    }
    // The callback may hold the SDK by reference because the instance is a static that outlives
    // this component.
    sdk.Init([&sdk] {
        if (sdk.IsInitialized()) {
            sdk.ActivateApp();
            Engine::Log::Info("[SocialSdk] Initialised");
        } else {
            Engine::Log::Warning("[SocialSdk] Failed to initialise");
        }
    });
}

} // namespace Zorvane::Scripts::MyAnalytics
