#pragma once
// The base of the two level managers: it loads the level at the stored index, listens to the
// level's outcome and advances the stored counters when a level is completed. MainController and
// SceneUI listen to its three events.
//
// What lives where. The game scene holds everything that outlives a level: the level manager and
// its controller, the level holder, MainController, SceneUI with its windows, the services and the
// camera. A level instance holds what a restart or a continue must build anew: the Level root, its
// player spawner and points, the character it spawns, and every object of the level's layout.
// Scene objects reach into the level only through handles (Ref) and re-read CurrentLevel() on each
// event, so nothing points into a destroyed level: the manager drops its subscriptions before the
// level goes, SceneUI drops its progress subscription on each outcome and before each new level, and
// the level's own events die with it. A level is destroyed at once (not at the frame's end), so what
// its objects save on destruction is written before the next level's objects read it.
#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/infrastructure/RandomNoRepeat.h"

namespace Infrastructure {

class Level;

class LevelManagerBase : public Engine::Component {
public:
    Engine::Event<> OnLevelCompleted;
    Engine::Event<> OnLevelNotPassed;
    Engine::Event<> OnLevelLoaded;

    // The level being played; null while none is loaded.
    Level* CurrentLevel() const { return _currentLevel.Get(); }
    // Zero-based index of the level being played in the manager's list.
    int CurrentLevelIndex() const { return _currentLevelIndex; }
    RandomNoRepeat& RandomLevelNumber() { return _randomLevelNumber; }

    // The level at the stored index ("CurrentLevelNumber").
    virtual void LoadLevel() = 0;
    // The level at `id`, leaving the stored index as it is (developer tools); the manager's own index
    // becomes `id`, so completing it advances from there.
    virtual void LoadLevel(int id) = 0;
    // Removes the current level: a template instance at once, a level scene with the next frame's
    // scene requests (before any new level scene is built). `editor` changes nothing.
    virtual void UnloadLevel(bool editor) = 0;
    // After a completion: one more player level, and the index of the next level to play.
    virtual void IncreaseLevelNumber();
    // The player plays on from home after a loss, in the same level.
    virtual void ResumeAfterLoss() {}

    // The number of levels the manager can load, and whether they are picked at random once all
    // of them have been completed.
    virtual int LevelCount() const = 0;
    virtual bool LevelRandomizer() const = 0;

    void Start() override;
    void OnDestroy() override;

protected:
    void NotifyOnLevelCompleted();
    void NotifyOnLevelNotPassed();
    void NotifyOnLevelLoaded();

    // Listening to the current level's completion and loss, at most once.
    void SubscribeToLevelOutcome();
    void UnsubscribeFromLevelOutcome();
    bool IsSubscribedToLevelOutcome() const { return _subscribedLevel.IsAlive(); }

    // The shared handling of a completed level; derived managers decide what a loss does.
    void LevelCompleted();
    virtual void LevelLosing() = 0;

    Engine::Ref<Level> _currentLevel;
    int _currentLevelIndex = 0;

private:
    void OnCurrentLevelCompleted() { LevelCompleted(); }
    void OnCurrentLevelLosing() { LevelLosing(); }

    RandomNoRepeat _randomLevelNumber;
    Engine::Ref<Level> _subscribedLevel;
    Engine::ConnectionSet _levelOutcome;   // _subscribedLevel's completion and loss
};

} // namespace Infrastructure
