#pragma once
// Keeps exactly one level manager of the authored kind on its object and hands it to the main
// controller and the interface, and serves the level flow to the floors below the shell. Developer tools read the kind through the static BaseType.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/infrastructure/ILevelFlow.h"
#include "game/shell/LevelManagerBaseType.h"

namespace Infrastructure {

class LevelManagerBase;
class PrefabBasedLevelManager;
class SceneBasedLevelManager;

class LevelManagerController : public Engine::Component, public ILevelFlow {
public:
    static inline LevelManagerBaseType BaseType = LevelManagerBaseType::Prefabs;

    // Before the creation call.
    void SetBaseType(LevelManagerBaseType baseType) { _baseType = baseType; }
    LevelManagerBaseType GetBaseType() const { return _baseType; }

    PrefabBasedLevelManager* GetPrefabBasedLevelManager() const { return _prefabBasedLevelManager.Get(); }
    SceneBasedLevelManager* GetSceneBasedLevelManager() const { return _sceneBasedLevelManager.Get(); }
    LevelManagerBase* Current() const { return _current.Get(); }

    // Takes the manager of the configured kind from this object when it is not set yet.
    void Initialize();

    void Awake() override;

    Engine::Event<>* LevelLoadedEvent() override;
    bool HasLevel() const override;
    Engine::SceneObject* LevelCharacter() const override;
    Engine::Component* LevelPetOwner() const override;

private:
    Engine::Ref<PrefabBasedLevelManager> _prefabBasedLevelManager;
    Engine::Ref<SceneBasedLevelManager> _sceneBasedLevelManager;
    Engine::Ref<LevelManagerBase> _current;
    LevelManagerBaseType _baseType = LevelManagerBaseType::Prefabs;
};

} // namespace Infrastructure
