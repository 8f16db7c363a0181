#pragma once
// A world with an ads manager (short timers), a recording analytics client behind it, and a fresh
// store; the process-wide ads and analytics state starts clean and is put back afterwards.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "game/services/ads/MyAdsManager.h"
#include "tests/support/RecordingAnalyticsClient.h"
#include "tests/support/TestStore.h"

namespace Zorvane::Scripts::MyAds::Testing {

inline constexpr float kFrame = 1.0f / 60.0f;

inline GameData::AdsData ShortTimers() {
    GameData::AdsData data;
    data.InterstitialFirstTimer = 1.0f;
    data.InterstitialLoopTimer = 2.0f;
    data.InterstitialAfterRewardTimer = 3.0f;
    data.AlertDelay = 0.5f;
    return data;
}

class AdsScene {
public:
    explicit AdsScene(const GameData::AdsData& data = ShortTimers()) {
        Engine::SceneObject& object = world.CreateObject("Ads");
        manager = &object.AddComponent<MyAdsManager>();
        manager->Setup(data);
        world.Step(kFrame);   // the manager's first frame starts the timer
    }

    // Steps whole frames for at least `seconds` of real time.
    void Step(float seconds) {
        for (float passed = 0.0f; passed < seconds - 1e-6f; passed += kFrame) world.Step(kFrame);
    }

    ::Testing::TestStore store;
    Engine::World world;
    ::Testing::AnalyticsScope analytics{world};
    MyAdsManager* manager = nullptr;
};

} // namespace Zorvane::Scripts::MyAds::Testing
