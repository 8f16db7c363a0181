/*
 * Turns typed calls into named events and hands each to the analytics manager. The event names are
 * fixed in the inline wrappers: the plain ones call SendEvent directly, the level ones add a level
 * id, and the advertisement ones go through Placement, which adds the placement. Nothing is stored
 * here, so every call sends one event.
 */
#pragma once
// The publisher's event relay: a second set of fixed-name events (sessions, level outcomes,
// advertisements, the banner) sent through the same analytics client as the manager's own.
#include <string_view>

#include "game/services/analytics/AnalyticsParameters.h"

namespace Zorvane::Scripts::Publishers {

class MyBrivelt {
public:
    static void SendEvent(std::string_view eventName);
    static void SendEvent(std::string_view eventName, const MyAnalytics::AnalyticsParameters& eventProps);

    static void SessionFirst() { SendEvent("session_first"); }
    static void SessionStart() { SendEvent("session_start"); }
    // The number is passed on as given: LevelCompleted(7) sends "level_completed" with level_id 7.
    static void LevelCompleted(int levelId) { SendEvent("level_completed", {{"level_id", levelId}}); }
    static void LevelFailed(int levelId) { SendEvent("level_failed", {{"level_id", levelId}}); }
    static void LevelRestart(int levelId) { SendEvent("level_restart", {{"level_id", levelId}}); }
    static void InterstitialStarted(std::string_view placement) { Placement("interstitial_started", placement); }
    static void InterstitialComplete(std::string_view placement) { Placement("interstitial_complete", placement); }
    static void RewardedStarted(std::string_view placement) { Placement("rewarded_started", placement); }
    static void RewardedComplete(std::string_view placement) { Placement("rewarded_complete", placement); }
    static void BannerStarted() { SendEvent("banner_started"); }
    static void BannerCompleted() { SendEvent("banner_completed"); }

private:
    // The one place that sets the "placement" key, so the four advertisement events report it
    // alike.
    static void Placement(std::string_view eventName, std::string_view placement);
};

} // namespace Zorvane::Scripts::Publishers
