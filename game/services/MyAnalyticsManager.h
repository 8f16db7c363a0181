#pragma once
// The game's one entry point for analytics. The level flow reports level starts, wins, failures
// and restarts, and the level manager the number of levels and whether they are picked at random.
// Every call returns at once, logs one line and changes nothing the game reads.
// Still to come: the persistent level counters ("Analytics_..." keys) with the loop number and the
// random-level flag, the level length timer, the session events, the owner level-up and advertisement
// events, the publisher relay, and the analytics client that sends them.
#include <string_view>

namespace Zorvane::Scripts::MyAnalytics {

class MyAnalyticsManager {
public:
    static void LevelStart(std::string_view levelRealName, std::string_view levelType, std::string_view levelDiff);
    static void LevelWin(int score);
    static void LevelFailed(int progress, int score);
    static void LevelRestart(bool gameScreen);
    // A tutorial step started or completed: its name and number.
    static void TutorialStepStartEvent(std::string_view stepName, int stepNumber);
    static void TutorialStepCompleteEvent(std::string_view stepName, int stepNumber);
    // A non-empty backpack was emptied at home; isFull: its load had reached the capacity.
    static void DumpingMeatOnBaseEvent(bool isFull);

    static void SetUniqueLevelsCount(int value);
    static void SetLevelsRandomizer(bool value);
    // The largest int until the level manager sets it.
    static int UniqueLevelsCount() { return _totalUniqueLevelsCount; }
    static bool LevelsRandomizer() { return _levelRandomizer; }

private:
    static inline int _totalUniqueLevelsCount = 2147483647;
    static inline bool _levelRandomizer = true;
};

} // namespace Zorvane::Scripts::MyAnalytics
