#pragma once
// The analytics service's client as the game talks to it: an event is reported by name with its
// parameters, then the client is asked to send what it has buffered. The game reads nothing back.
// AnalyticsEventFile is this build's client; a network's client would take its place.
#include <string_view>

#include "game/services/analytics/AnalyticsParameters.h"

namespace Zorvane::Scripts::MyAnalytics {

class IAnalyticsClient {
public:
    virtual ~IAnalyticsClient() = default;
    virtual void ReportEvent(std::string_view name, const AnalyticsParameters& parameters) = 0;
    virtual void SendBufferedEvents() = 0;
};

} // namespace Zorvane::Scripts::MyAnalytics
