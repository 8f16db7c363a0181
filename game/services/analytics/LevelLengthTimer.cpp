/*
 * Counts whole seconds between the level start and finish events of MyAnalyticsManager into one
 * static value, which the manager reads when it reports a finish.
 */
#include "game/services/analytics/LevelLengthTimer.h"

#include "game/services/analytics/MyAnalyticsManager.h"

namespace Zorvane::Scripts::MyAnalytics {

void LevelLengthTimer::OnEnable() {
    _startConnection = MyAnalyticsManager::OnLevelStart.Connect([this] { LevelStarted(); });
    _finishConnection = MyAnalyticsManager::OnLevelFinish.Connect([this] { LevelFinished(); });
}

void LevelLengthTimer::OnDisable() {
    _startConnection.Disconnect();
    _finishConnection.Disconnect();
}

void LevelLengthTimer::LevelStarted() {
    // A level can start again without a finish; stopping the old count first keeps two routines
    // from adding to the same value.
    StopRoutine(_counting);
    _value = 0.0f;
    _counting = StartRoutine(Count());
}

void LevelLengthTimer::LevelFinished() { StopRoutine(_counting); }

Engine::Routine LevelLengthTimer::Count() {
    while (true) {
        co_await Engine::WaitForSeconds(1.0f);
        // Added only after a full second has passed, so the part of a second left at the finish is
        // dropped.
        _value += 1.0f;
    }
}

} // namespace Zorvane::Scripts::MyAnalytics
