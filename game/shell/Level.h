#pragma once
// The root of one level instance: it reports that the level is ready, won or lost, and how far the
// player has come. The level manager listens to it; an authored finish zone calls Win, and the
// character's lost last pet or its own death calls Lose (the player then plays on from home, alive
// again). Everything the level owns lives below it and goes with it.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/infrastructure/LevelProgress.h"

namespace Infrastructure {

class PlayerSpawner;

class Level : public Engine::Component {
public:
    Engine::Event<> OnLevelLoaded;      // at the level's first frame
    Engine::Event<> OnLevelCompleted;
    Engine::Event<> OnLevelLosing;
    Engine::Event<const LevelProgress&> OnProgressUpdated;

    // Before the creation call: the spawner of the level's character.
    void Setup(PlayerSpawner* playerSpawner);
    PlayerSpawner* GetPlayerSpawner() const { return _playerSpawner.Get(); }

    // False until the player taps to play; a fresh instance always starts false.
    bool LevelStarted() const { return _levelStarted; }
    void StartGameProcess() { _levelStarted = true; }
    bool IsCompleted() const { return _completed; }

    // Once per level: a completed level is neither won again (a finish zone entered twice) nor lost.
    void Win();
    // Raised for each loss until the level is completed; the player plays on from home after one.
    void Lose();
    // Stores the progress and reports it to the game window.
    void SetProgress(const LevelProgress& progress);
    const LevelProgress& Progress() const { return _levelProgress; }

    void Start() override;

private:
    void LoseAllPets() { Lose(); }

    Engine::Ref<PlayerSpawner> _playerSpawner;
    LevelProgress _levelProgress;
    bool _levelStarted = false;
    bool _completed = false;
};

} // namespace Infrastructure
