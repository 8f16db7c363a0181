/*
 * Turns each report into one formatted log line. Text arguments are copied into strings before
 * formatting, so a caller may pass views of temporaries. The level count and the randomizer flag
 * are the only values kept, in static members that outlive any scene, and the reports themselves
 * need no order of calls.
 */
#include "game/services/MyAnalyticsManager.h"

#include <string>

#include "engine/base/Format.h"
#include "engine/base/Log.h"

namespace Zorvane::Scripts::MyAnalytics {

void MyAnalyticsManager::LevelStart(std::string_view levelRealName, std::string_view levelType,
                                    std::string_view levelDiff) {
    Engine::Log::Info(Engine::Format("Analytics - LevelStart: levelName: {0} levelType: {1} levelDiff: {2}",
                                     std::string(levelRealName), std::string(levelType), std::string(levelDiff)));
}

void MyAnalyticsManager::LevelWin(int score) { Engine::Log::Info(Engine::Format("Analytics - LevelWin: score: {0}", score)); }

// The line prints the score first although progress is the first parameter: LevelFailed(40, 12)
// logs "score: 12 progress: 40".
void MyAnalyticsManager::LevelFailed(int progress, int score) {
    Engine::Log::Info(Engine::Format("Analytics - LevelFailed: score: {0} progress: {1}", score, progress));
}

void MyAnalyticsManager::LevelRestart(bool gameScreen) {
    Engine::Log::Info(Engine::Format("Analytics - LevelRestart: gameScreen: {0}", gameScreen ? "True" : "False"));
}

void MyAnalyticsManager::TutorialStepStartEvent(std::string_view stepName, int stepNumber) {
    Engine::Log::Info(Engine::Format("Analytics - TutorialStepStart: step: {0} number: {1}", std::string(stepName), stepNumber));
}

void MyAnalyticsManager::TutorialStepCompleteEvent(std::string_view stepName, int stepNumber) {
    Engine::Log::Info(
        Engine::Format("Analytics - TutorialStepComplete: step: {0} number: {1}", std::string(stepName), stepNumber));
}

// Logs the flag as passed; the caller decides what counts as full.
void MyAnalyticsManager::DumpingMeatOnBaseEvent(bool isFull) {
    Engine::Log::Info(Engine::Format("Analytics - DumpingMeatOnBase: is full = {0}", isFull ? "True" : "False"));
}

// Stored as given, with no range check, and read back through UniqueLevelsCount.
void MyAnalyticsManager::SetUniqueLevelsCount(int value) {
    _totalUniqueLevelsCount = value;
    Engine::Log::Info(Engine::Format("Analytics - unique levels: {0}", value));
}

// Replaces the starting value of true, so LevelsRandomizer answers true until this is first called
// with false.
void MyAnalyticsManager::SetLevelsRandomizer(bool value) {
    _levelRandomizer = value;
    Engine::Log::Info(Engine::Format("Analytics - levels randomizer: {0}", value ? "True" : "False"));
}

} // namespace Zorvane::Scripts::MyAnalytics
