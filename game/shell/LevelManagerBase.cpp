#include "game/shell/LevelManagerBase.h"

#include "game/infrastructure/saving/Statistics.h"
#include "game/services/analytics/MyAnalyticsManager.h"
#include "game/shell/Level.h"
#include "game/shell/PlayerSpawner.h"

namespace Infrastructure {

using Zorvane::Scripts::MyAnalytics::MyAnalyticsManager;

void LevelManagerBase::Start() {
    const int count = LevelCount();
    _randomLevelNumber.Init(count);
    MyAnalyticsManager::SetUniqueLevelsCount(count);
    MyAnalyticsManager::SetLevelsRandomizer(LevelRandomizer());
}

void LevelManagerBase::OnDestroy() { UnsubscribeFromLevelOutcome(); }

void LevelManagerBase::IncreaseLevelNumber() {
    const int count = LevelCount();
    const bool randomizer = LevelRandomizer();
    int index = _currentLevelIndex;
    Statistics::SetPlayerLevel(Statistics::PlayerLevel() + 1);

    // The level just played may not have come from the picker (a stored index after a restart
    // of the game), so the first random pick of a cycle steers clear of it.
    if (randomizer) _randomLevelNumber.Avoid(index);
    if (Statistics::AllLevelsCompleted() && randomizer) {
        index = _randomLevelNumber.GetAvailable();
    } else if (index <= count - 2) {
        index += 1;
    } else {
        index = randomizer ? _randomLevelNumber.GetAvailable() : 0;
        Statistics::SetAllLevelsCompleted(true);
    }
    if (index < 0) index = 0;
    _currentLevelIndex = index;
    Statistics::SetCurrentLevelIndex(index);
}

void LevelManagerBase::NotifyOnLevelCompleted() {
    if (OnLevelCompleted.HasSubscribers()) OnLevelCompleted.Raise();
}

void LevelManagerBase::NotifyOnLevelNotPassed() {
    if (OnLevelNotPassed.HasSubscribers()) OnLevelNotPassed.Raise();
}

void LevelManagerBase::NotifyOnLevelLoaded() {
    if (OnLevelLoaded.HasSubscribers()) OnLevelLoaded.Raise();
}

void LevelManagerBase::SubscribeToLevelOutcome() {
    Level* level = _currentLevel.Get();
    if (!level || _subscribedLevel == level) return;
    UnsubscribeFromLevelOutcome();
    _levelOutcome += level->OnLevelCompleted.Connect(this, &LevelManagerBase::OnCurrentLevelCompleted);
    _levelOutcome += level->OnLevelLosing.Connect(this, &LevelManagerBase::OnCurrentLevelLosing);
    _subscribedLevel = level;
}

void LevelManagerBase::UnsubscribeFromLevelOutcome() {
    _levelOutcome.DisconnectAll();
    _subscribedLevel.Reset();
}

void LevelManagerBase::LevelCompleted() {
    UnsubscribeFromLevelOutcome();
    IncreaseLevelNumber();
    // The saved place belonged to the completed level; the next one starts at its start point.
    PlayerSpawner::ForgetSavedPosition();
    NotifyOnLevelCompleted();
}

} // namespace Infrastructure
