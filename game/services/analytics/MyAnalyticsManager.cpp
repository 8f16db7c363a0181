/*
 * Keeps the level and session counters, builds the game's analytics events from them and passes
 * them to the client. Level calls update the static state, raise OnLevelStart or OnLevelFinish so
 * that LevelLengthTimer follows, and then go through Send, which needs a living instance with a
 * client. Awake loads the saved counters, so it has to run before the first level starts. Some
 * steps are also, or only, reported to MyBrivelt.
 */
#include "game/services/analytics/MyAnalyticsManager.h"

#include <nlohmann/json.hpp>

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/infrastructure/DeveloperMode.h"
#include "game/services/analytics/IAnalyticsClient.h"
#include "game/services/analytics/LevelLengthTimer.h"
#include "game/services/analytics/MyBrivelt.h"

namespace Zorvane::Scripts::MyAnalytics {

namespace {

using Publishers::MyBrivelt;

const char* BoolText(bool value) { return value ? "True" : "False"; }

// Invalid UTF-8 is replaced here as well; with the library's default handling, dump would throw
// and the echo could break the game call that sent the event.
std::string EchoText(std::string_view name, const AnalyticsParameters& parameters) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const AnalyticsParameter& parameter : parameters) {
        std::visit([&](const auto& value) { object[parameter.name] = value; }, parameter.value);
    }
    return "[MyAnalytics] Event " + std::string(name) + " " +
           object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

} // namespace

// The manager owns the client. Send looks it up through the registered instance, so a client given
// to a second manager is not used.
void MyAnalyticsManager::Setup(std::unique_ptr<IAnalyticsClient> client) { _client = std::move(client); }

void MyAnalyticsManager::Awake() {
    // A second manager stops here, so it neither takes over the instance nor counts another
    // session.
    if (_instance.IsAlive() && _instance.Get() != this) return;
    _instance = this;
    _levelIncrementalNumber = Engine::PlayerPrefs::GetInt(kLevelIncrementalNumberKey, 0);
    _totalLevelStartCounter = Engine::PlayerPrefs::GetInt(kTotalLevelStartCounterKey, 0);
    _levelPreviousNumber = Engine::PlayerPrefs::GetString(kLevelPreviousNumberKey, "");
    // Counted and stored at once: with nothing saved the counter becomes 1, which Start takes as
    // the first session ever.
    _sessionCounter = Engine::PlayerPrefs::GetInt(kSessionCounterKey, 0) + 1;
    Engine::PlayerPrefs::SetInt(kSessionCounterKey, _sessionCounter);
}

void MyAnalyticsManager::Start() {
    if (_isGameStarted) return;
    if (_sessionCounter == 1) MyBrivelt::SessionFirst();
    MyBrivelt::SessionStart();
    _isGameStarted = true;
}

void MyAnalyticsManager::OnDestroy() {
    // Only the registered manager clears the handle; destroying a duplicate leaves the real one in
    // place.
    if (_instance.Get() == this) _instance.Reset();
}

// Resets the values in memory only. The saved preferences stay, so the next Awake reads the stored
// counters back.
void MyAnalyticsManager::ResetState() {
    _instance.Reset();
    _totalLevelStartCounter = 1;
    _totalUniqueLevelsCount = 2147483647;
    _levelIncrementalNumber = 0;
    _levelCurrentName.clear();
    _levelDifficulty.clear();
    _levelType.clear();
    _levelRandomizer = true;
    _levelPreviousNumber.clear();
    _levelLoop = 0;
    _levelRandom = false;
    _isRestart = false;
    _sessionCounter = 0;
    LevelLengthTimer::ResetValue();
}

void MyAnalyticsManager::Send(std::string_view name, const AnalyticsParameters& parameters) {
    // The echo comes before the client is looked up, so developer mode shows events even when
    // there is no client to take them.
    if (Infrastructure::DeveloperMode::IsOn()) Engine::Log::Info(EchoText(name, parameters));
    MyAnalyticsManager* manager = _instance.Get();
    IAnalyticsClient* client = manager ? manager->_client.get() : nullptr;
    if (!client) return;
    client->ReportEvent(name, parameters);
    // Sent straight after each report, so an event does not wait in the client's buffer for a
    // later one.
    client->SendBufferedEvents();
}

// Returns the first `count` of the six shared level parameters, in this order. The callers pass 6
// and append their own after them; a larger count would add entries with empty names.
AnalyticsParameters MyAnalyticsManager::LevelParameters(int count) {
    AnalyticsParameters parameters{
        {"level_number", _levelIncrementalNumber}, {"level_name", _levelCurrentName},
        {"level_count", _totalLevelStartCounter},  {"level_diff", _levelDifficulty},
        {"level_loop", _levelLoop},                {"level_random", _levelRandom},
    };
    parameters.resize(static_cast<size_t>(count));
    return parameters;
}

void MyAnalyticsManager::LevelStart(std::string_view levelRealName, std::string_view levelType,
                                    std::string_view levelDiff) {
    _levelCurrentName = levelRealName;
    _levelType = levelType;
    _levelDifficulty = levelDiff;
    // Goes up with each start, replays included, unlike the level number below.
    _totalLevelStartCounter += 1;
    Engine::PlayerPrefs::SetInt(kTotalLevelStartCounterKey, _totalLevelStartCounter);
    // The level number grows only when the name differs from the last one started, even across
    // sessions because both are saved. Starting A, A, B, A adds 1, 0, 1 and 1.
    if (_levelPreviousNumber != levelRealName) {
        _levelPreviousNumber = levelRealName;
        Engine::PlayerPrefs::SetString(kLevelPreviousNumberKey, _levelPreviousNumber);
        _levelIncrementalNumber += 1;
        Engine::PlayerPrefs::SetInt(kLevelIncrementalNumberKey, _levelIncrementalNumber);
    }
    // A level list that says it has no levels counts every level in the first loop.
    const int levels = _totalUniqueLevelsCount;
    // Integer division: with 10 levels, number 9 gives 9 / 10 + 1 = 1 and number 25 gives 25 / 10
    // + 1 = 3.
    _levelLoop = levels > 0 ? _levelIncrementalNumber / levels + 1 : 1;
    // With 10 levels and the randomizer on, number 11 is the first to count as random.
    _levelRandom = _levelRandomizer && levels > 0 && _levelIncrementalNumber > levels;

    Engine::Log::Info(Engine::Format(
        "[MyAnalytics] LevelStart: currentLevel: {0} levelName: {1} totalLevelsPlayed: {2} levelLoop: {3} "
        "levelDiff: {4} levelRandom: {5}",
        _levelIncrementalNumber, _levelCurrentName, _totalLevelStartCounter, _levelLoop, _levelDifficulty,
        BoolText(_levelRandom)));
    // Raised after the counters are updated, so listeners see the new level's values; the level
    // timer returns to 0 here.
    OnLevelStart.Raise();
    AnalyticsParameters parameters = LevelParameters(6);
    parameters.push_back({"level_type", _levelType});
    Send("level_start", parameters);
    // The restarted level's finish reports it as chosen, not as random.
    if (_isRestart) {
        _levelRandom = false;
        _isRestart = false;
    }
}

// The score appears in the log only; the event carries no score and always gives progress as 100.
void MyAnalyticsManager::LevelWin(int score) {
    Engine::Log::Info(Engine::Format(
        "[MyAnalytics] LevelWin: currentLevel: {0} levelName: {1} totalLevelsPlayed: {2} score: {3} time: {4} "
        "progress: 100 levelDiff: {5}",
        _levelIncrementalNumber, _levelCurrentName, _totalLevelStartCounter, score, LevelLengthTimer::Value(),
        _levelDifficulty));
    // The level timer stops here, so the time sent is final.
    OnLevelFinish.Raise();
    AnalyticsParameters parameters = LevelParameters(6);
    // The std::string is spelled out because under older variant rules a bare literal would be
    // stored as the bool alternative.
    parameters.push_back({"result", std::string("win")});
    parameters.push_back({"time", LevelLengthTimer::Value()});
    parameters.push_back({"progress", 100});
    parameters.push_back({"level_type", _levelType});
    Send("level_finish", parameters);
    // A win on level number 1 or below is not passed on to MyBrivelt, though its level_finish
    // event is still sent.
    if (_levelIncrementalNumber >= 2) MyBrivelt::LevelCompleted(_levelIncrementalNumber);
}

void MyAnalyticsManager::LevelFailed(int progress, int score) {
    Engine::Log::Info(Engine::Format(
        "[MyAnalytics] LevelFailed: currentLevel: {0} levelName: {1} totalLevelsPlayed: {2} levelDiff: {3} "
        "levelLoop: {4} levelRandom: {5} score: {6} time: {7} progress: {8} Result: {9}",
        _levelIncrementalNumber, _levelCurrentName, _totalLevelStartCounter, _levelDifficulty, _levelLoop,
        BoolText(_levelRandom), score, LevelLengthTimer::Value(), progress, _isRestart ? "restart" : "lose"));
    // Stops the timer but keeps its value, which is read just below.
    OnLevelFinish.Raise();
    AnalyticsParameters parameters = LevelParameters(6);
    // A restart pending changes only the word in the log above; the event says "lose" either way.
    parameters.push_back({"result", std::string("lose")});
    parameters.push_back({"time", LevelLengthTimer::Value()});
    parameters.push_back({"progress", progress});
    parameters.push_back({"level_type", _levelType});
    Send("level_finish", parameters);
    MyBrivelt::LevelFailed(_levelIncrementalNumber);
}

void MyAnalyticsManager::LevelRestart(bool /*gameScreen*/) {
    // Stays set until the next LevelStart has sent its event, so a LevelFailed in between is
    // logged as a restart.
    _isRestart = true;
    MyBrivelt::LevelRestart(_levelIncrementalNumber);
}

void MyAnalyticsManager::LevelUp(int newLevel) {
    Engine::Log::Info(Engine::Format("[MyAnalytics] LevelUp: {0}", newLevel));
    Send("level_up", {{"level", newLevel}});
}

void MyAnalyticsManager::TutorialStepStartEvent(std::string_view stepName, int stepNumber) {
    // The name is copied into a std::string because the parameter value has no string_view
    // alternative and a view does not convert by itself.
    Send("tutorial_step_start", {{"step", std::string(stepName)}, {"number", stepNumber}});
}

void MyAnalyticsManager::TutorialStepCompleteEvent(std::string_view stepName, int stepNumber) {
    Send("tutorial_step_complete", {{"step", std::string(stepName)}, {"number", stepNumber}});
}

void MyAnalyticsManager::DumpingMeatOnBaseEvent(bool isFull) {
    Engine::Log::Info(Engine::Format("[MyAnalytics] DumpingMeatOnBase: is full = {0}", BoolText(isFull)));
    Send("dumping_meat_on_base", {{"isFull", isFull}});
}

// The caller chooses the event name; the four parameters are the same for every kind of
// advertisement.
void MyAnalyticsManager::AdsEvent(std::string_view name, std::string_view adType, std::string_view placement,
                                  std::string_view result, bool connection) {
    Send(name, {{"ad_type", std::string(adType)},
                {"placement", std::string(placement)},
                {"result", std::string(result)},
                {"connection", connection}});
    Engine::Log::Info(Engine::Format("[MyAnalytics] Ads Event: {0} {1} {2} {3}", name, adType, placement,
                                     BoolText(connection)));
}

void MyAnalyticsManager::InterstitialShow(std::string_view placement) { MyBrivelt::InterstitialStarted(placement); }

void MyAnalyticsManager::InterstitialClosed(std::string_view placement) { MyBrivelt::InterstitialComplete(placement); }

void MyAnalyticsManager::RewardedShow(std::string_view placement) { MyBrivelt::RewardedStarted(placement); }

void MyAnalyticsManager::RewardedClosed(std::string_view placement, bool gotReward) {
    // A rewarded video closed without its reward reports nothing here.
    if (gotReward) MyBrivelt::RewardedComplete(placement);
}

void MyAnalyticsManager::BannerShow() { MyBrivelt::BannerStarted(); }

void MyAnalyticsManager::BannerClosed() { MyBrivelt::BannerCompleted(); }

} // namespace Zorvane::Scripts::MyAnalytics
