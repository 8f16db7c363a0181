#pragma once
// A building hidden behind its build area until the area is paid off: then its model pops in, its level
// (1 once built) is saved under "Level_" + its UniqueID, and buildings that depend on it may open. At the
// next start a saved level shows the model at once and keeps the build area hidden. Machines derive from it.
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/economy/buildings/BaseObject.h"
#include "game/infrastructure/ILevelParameters.h"

namespace Infrastructure {
class IntDataValueSavable;
class UniqueID;
} // namespace Infrastructure

namespace Gameplay::Objects {

class Area;

class UpgradeableObject : public BaseObject, public Infrastructure::ILevelParameters {
public:
    // Every build of any building, for the run's counters.
    static inline Engine::Event<UpgradeableObject&> OnAnyBuild;
    // The build is done and saved (the pop-in may still be growing).
    Engine::Event<> OnBuild;

    // What the template wires before the creation call. Any may be missing: without a model nothing
    // shows, without a build area nothing can be paid, without an identity nothing is saved.
    struct Parts {
        Engine::Transform* model = nullptr;
        Area* buildArea = nullptr;
        Infrastructure::UniqueID* objectID = nullptr;
    };
    UpgradeableObject();
    ~UpgradeableObject() override;
    void SetParts(const Parts& parts);
    // The level it stands at before anything is saved: 1 for a building that is there from the start.
    void SetStartLevel(int level) { _currentLevel = level; }

    int CurrentLevel() const { return _currentLevel; }
    bool IsActive() const { return _currentLevel > 0; }
    Area* BuildArea() const { return _buildArea.Get(); }
    Engine::Transform* Model() const;
    const std::string& ObjectID() const;

    // Model shown exactly when built; the build area shown exactly when not built and nothing to wait for.
    virtual void Activate();
    // From level 0 to 1: the model pops in over the build duration (at once when `immediate`), the level
    // and the balance are saved and flushed, the build area hides, OnBuild and OnAnyBuild are raised.
    // A building already built stays as it is.
    virtual void Build(bool immediate);
    virtual void SaveObjectData();
    // The stored level when above 0; otherwise the current level is stored.
    virtual void LoadObjectData();
    virtual void LevelUp();
    void ResetLevel();

    // {"build": {"cost", "resource", "duration"}, "startLevel": 0 or more, "dependsOn": {"object", "level"}},
    // every field optional.
    void ReadLevelParameters(const Engine::JsonReader& parameters) override;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

protected:
    void ProcessDependentUpdated() override;

private:
    void BuildAreaCleared();
    // False, with "<color=red>Please check the object ID</color>" logged once, without an identity.
    bool HasObjectID();
    Infrastructure::IntDataValueSavable* LevelValue();

    Engine::Ref<Engine::SceneObject> _model;
    Engine::Ref<Area> _buildArea;
    Engine::Ref<Infrastructure::UniqueID> _objectID;
    std::unique_ptr<Infrastructure::IntDataValueSavable> _levelValue;
    Engine::Tween _buildTween;
    int _currentLevel = 0;
    bool _reportedMissingID = false;
};

} // namespace Gameplay::Objects
