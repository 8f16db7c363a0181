#pragma once
// What every buildable thing of a level shares: its price (the kind, the units, the seconds of its pop-in),
// the point guidance arrows aim at, and an optional dependency: it stays closed until another building
// reaches DependentLevelToOpen. Pay-in areas and upgradeable objects (machines among them) derive from it.
#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/infrastructure/ILevelLinks.h"

namespace Engine {
class JsonReader;
class Transform;
} // namespace Engine

namespace Gameplay::Resources {
class ResourceData;
}

namespace Gameplay::Objects {

class UpgradeableObject;

class BaseObject : public Engine::Component, public Infrastructure::ILevelLinks {
public:
    // Level 1 is what building reaches; a dependency on a higher level waits for LevelUp.
    static constexpr int kDefaultDependentLevelToOpen = 1;

    // Raised when a build's pop-in has ended (at once for an immediate build).
    Engine::Event<> OnUpgrade;

    struct BuildSettings {
        float buildDuration = 0.5f;   // seconds of the pop-in
        int buildCost = 10;           // units of the build kind
        const Resources::ResourceData* buildResource = nullptr;   // an authored asset that outlives the level
    };
    // Before the creation call, or before the build area's SetCount.
    void SetBuildSettings(const BuildSettings& settings) { _build = settings; }
    const BuildSettings& GetBuildSettings() const { return _build; }
    float BuildDuration() const { return _build.buildDuration; }
    int BuildCost() const { return _build.buildCost; }
    const Resources::ResourceData* BuildResource() const { return _build.buildResource; }

    Engine::Transform* NavigationTarget() const;
    void SetNavigationTarget(Engine::Transform* target);

    // Stays closed until `other` reaches `levelToOpen` (or more); `other` raising OnUpgrade makes it look again.
    void SetDependentObject(int levelToOpen, UpgradeableObject& other);
    int DependentLevelToOpen() const { return _dependentLevelToOpen; }
    UpgradeableObject* DependentObject() const { return _dependentObject.Get(); }
    // Nothing to wait for: no dependency, a building that is gone, or one at the level to open or above.
    bool IsDependencyMet() const;

    void InvokeUpgradedEvent() { OnUpgrade.Raise(); }

    // "dependsOn": {"object": the id of a building of the level, "level": 1 or more (default 1)}, optional.
    void LinkLevelObjects(const Engine::JsonReader& parameters, const FindObject& find) override;

    void OnDestroy() override;

protected:
    // The building this one depends on raised OnUpgrade.
    virtual void ProcessDependentUpdated() = 0;
    void StopListeningToDependent();
    // "build": {"cost": 0 or more, "resource": a kind's name, "duration": seconds}, every field optional.
    void ReadBuildParameters(const Engine::JsonReader& build);

private:
    BuildSettings _build;
    Engine::Ref<Engine::SceneObject> _navigationTarget;
    Engine::Ref<UpgradeableObject> _dependentObject;
    Engine::Connection _dependentUpgraded;   // until the dependency is met
    int _dependentLevelToOpen = kDefaultDependentLevelToOpen;
};

} // namespace Gameplay::Objects
