#pragma once
// The game's one entry point for analytics. The level flow reports level starts, wins, failures and
// restarts, the pet owner its level-ups, the backpack its unloads at home and the ads manager every
// advertisement step. The manager keeps persistent level counters ("Analytics_..." keys: distinct
// levels played, all level starts, sessions), derives the loop number and the random-level flag, and
// sends named events with their parameters through the analytics client of the registered manager
// (every event is handed over and sent before the call returns). It is reporting only: nothing in
// the game reads it back. With no manager or no client the counters still count and events go
// nowhere. Developer runs echo every event to the log.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/services/analytics/AnalyticsParameters.h"

namespace Zorvane::Scripts::MyAnalytics {

class IAnalyticsClient;

class MyAnalyticsManager : public Engine::Component {
public:
    static constexpr char kSessionCounterKey[] = "Analytics_SessionCounter";
    static constexpr char kTotalLevelStartCounterKey[] = "Analytics_TotalLevelStartCounter";
    static constexpr char kLevelIncrementalNumberKey[] = "Analytics_LevelIncrementalNumber";
    static constexpr char kLevelPreviousNumberKey[] = "Analytics_LevelPreviousNumber";

    static inline Engine::Event<> OnLevelStart;
    static inline Engine::Event<> OnLevelFinish;   // a win or a failure

    // Before the creation call: the client the events go to (owned by this manager).
    void Setup(std::unique_ptr<IAnalyticsClient> client);

    static void LevelStart(std::string_view levelRealName, std::string_view levelType, std::string_view levelDiff);
    static void LevelWin(int score);
    static void LevelFailed(int progress, int score);
    static void LevelRestart(bool gameScreen);   // the argument is not used

    static void SetUniqueLevelsCount(int value) { _totalUniqueLevelsCount = value; }
    static void SetLevelsRandomizer(bool value) { _levelRandomizer = value; }

    static void LevelUp(int newLevel);
    static void DumpingMeatOnBaseEvent(bool isFull);

    static void AdsEvent(std::string_view name, std::string_view adType, std::string_view placement,
                         std::string_view result, bool connection);
    static void InterstitialShow(std::string_view placement);
    static void InterstitialClosed(std::string_view placement);
    static void RewardedShow(std::string_view placement);
    static void RewardedClosed(std::string_view placement, bool gotReward);
    static void BannerShow();
    static void BannerClosed();

    // Accepted; the tutorial's steps are not reported.
    static void TutorialStepStartEvent(std::string_view stepName, int stepNumber);
    static void TutorialStepCompleteEvent(std::string_view stepName, int stepNumber);

    // Reports the event to the registered manager's client and sends it at once.
    static void Send(std::string_view name, const AnalyticsParameters& parameters = {});

    // The counters as the next event would report them.
    static int LevelIncrementalNumber() { return _levelIncrementalNumber; }
    static int TotalLevelStartCounter() { return _totalLevelStartCounter; }
    static int SessionCounter() { return _sessionCounter; }
    static int LevelLoop() { return _levelLoop; }
    static bool LevelRandom() { return _levelRandom; }
    // The largest int until the level manager sets it.
    static int UniqueLevelsCount() { return _totalUniqueLevelsCount; }
    static bool LevelsRandomizer() { return _levelRandomizer; }
    static MyAnalyticsManager* Instance() { return _instance.Get(); }
    // Every static value back to its start, as in a new process (a test's next game).
    static void ResetState();

    // The first manager registers and reads the stored counters; a later one does nothing more.
    void Awake() override;
    // Once per manager: "session_first" on the first launch ever, then "session_start".
    void Start() override;
    void OnDestroy() override;

private:
    static AnalyticsParameters LevelParameters(int count);

    static inline Engine::Ref<MyAnalyticsManager> _instance;
    static inline int _totalLevelStartCounter = 1;
    static inline int _totalUniqueLevelsCount = 2147483647;
    static inline int _levelIncrementalNumber = 0;
    static inline std::string _levelCurrentName;
    static inline std::string _levelDifficulty;
    static inline std::string _levelType;
    static inline bool _levelRandomizer = true;
    static inline std::string _levelPreviousNumber;
    static inline int _levelLoop = 0;
    static inline bool _levelRandom = false;
    static inline bool _isRestart = false;
    static inline int _sessionCounter = 0;

    std::unique_ptr<IAnalyticsClient> _client;
    bool _isGameStarted = false;
};

} // namespace Zorvane::Scripts::MyAnalytics
