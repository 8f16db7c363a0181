#pragma once
// Start-up of the install-attribution and social clients (this build's local ones). The attribution
// starter keeps its object across scene loads and, a frame after its first frame, turns debug mode
// off, waits half a second of game time, initialises the client with the developer key and starts
// it; StartAttribution runs the same on demand. The user-id setter hands the client the device's
// identifier; the social starter initialises the social SDK (or reports an activation when it is
// already up).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Zorvane::Scripts::MyAnalytics {

class AttributionStarter : public Engine::Component {
public:
    static constexpr char kApplicationId[] = "0";
    static constexpr float kStartDelay = 0.5f;   // seconds of game time

    // Before the first frame; a setting of the product.
    void SetDeveloperKey(std::string key) { _developerKey = std::move(key); }
    void StartAttribution();

    void Awake() override;
    void Start() override;

private:
    Engine::Routine StartNextFrame();
    Engine::Routine StartClient();

    std::string _developerKey;
    Engine::RoutineHandle _routine;
};

class AttributionUserIdSetter : public Engine::Component {
public:
    void Start() override;
};

class SocialSdkStarter : public Engine::Component {
public:
    void Awake() override;
};

} // namespace Zorvane::Scripts::MyAnalytics
