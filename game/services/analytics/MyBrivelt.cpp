/*
 * Forwards publisher events to the analytics manager's Send, so they share its client with the
 * manager's own events.
 */
#include "game/services/analytics/MyBrivelt.h"

#include <string>

#include "game/services/analytics/MyAnalyticsManager.h"

namespace Zorvane::Scripts::Publishers {

void MyBrivelt::SendEvent(std::string_view eventName) { MyAnalytics::MyAnalyticsManager::Send(eventName); }

void MyBrivelt::SendEvent(std::string_view eventName, const MyAnalytics::AnalyticsParameters& eventProps) {
    MyAnalytics::MyAnalyticsManager::Send(eventName, eventProps);
}

// Copies the view into a string, so the parameter owns its text.
void MyBrivelt::Placement(std::string_view eventName, std::string_view placement) {
    SendEvent(eventName, {{"placement", std::string(placement)}});
}

} // namespace Zorvane::Scripts::Publishers
