#pragma once
// An analytics client that keeps every event it is handed, for tests that look at what the game
// reported; AnalyticsScope installs one behind a fresh analytics manager for a test's duration and
// puts the process-wide analytics and ads state back to its start before and after.
// Header-only; the test program links the game.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/services/ads/MyAdsManager.h"
#include "game/services/analytics/IAnalyticsClient.h"
#include "game/services/analytics/MyAnalyticsManager.h"

namespace Testing {

class RecordingAnalyticsClient : public Zorvane::Scripts::MyAnalytics::IAnalyticsClient {
public:
    struct Event {
        std::string name;
        Zorvane::Scripts::MyAnalytics::AnalyticsParameters parameters;
        bool sent = false;
    };

    void ReportEvent(std::string_view name, const Zorvane::Scripts::MyAnalytics::AnalyticsParameters& parameters) override {
        events.push_back({std::string(name), parameters, false});
    }
    void SendBufferedEvents() override {
        for (Event& event : events) event.sent = true;
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Event& event : events) names.push_back(event.name);
        return names;
    }
    int Count(std::string_view name) const {
        int count = 0;
        for (const Event& event : events) count += event.name == name;
        return count;
    }
    // The last event of that name, or null.
    const Event* Last(std::string_view name) const {
        for (auto it = events.rbegin(); it != events.rend(); ++it) {
            if (it->name == name) return &*it;
        }
        return nullptr;
    }
    // A parameter of an event; null when it has none of that name.
    static const Zorvane::Scripts::MyAnalytics::AnalyticsValue* Parameter(const Event& event, std::string_view name) {
        for (const auto& parameter : event.parameters) {
            if (parameter.name == name) return &parameter.value;
        }
        return nullptr;
    }

    std::vector<Event> events;
};

class AnalyticsScope {
public:
    // Adds an analytics manager with a recording client to the world (its creation reads the store).
    explicit AnalyticsScope(Engine::World& world) {
        Reset();
        auto recorder = std::make_unique<RecordingAnalyticsClient>();
        client = recorder.get();
        world.CreateObject("Analytics")
            .AddComponent<Zorvane::Scripts::MyAnalytics::MyAnalyticsManager>()
            .Setup(std::move(recorder));
    }
    ~AnalyticsScope() { Reset(); }
    AnalyticsScope(const AnalyticsScope&) = delete;
    AnalyticsScope& operator=(const AnalyticsScope&) = delete;

    static void Reset() {
        Zorvane::Scripts::MyAnalytics::MyAnalyticsManager::ResetState();
        Zorvane::Scripts::MyAds::MyAdsManager::ResetState();
    }

    RecordingAnalyticsClient* client = nullptr;   // owned by the manager
};

} // namespace Testing
