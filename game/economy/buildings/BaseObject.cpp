/*
 * Keeps a building's build settings and its wait for another building. LinkLevelObjects resolves
 * the authored id and passes the result to SetDependentObject, which subscribes to the other
 * building's OnUpgrade; each raise then reaches the derived class through ProcessDependentUpdated.
 * Subscribing does not test the dependency, so a derived class has to ask IsDependencyMet itself
 * for a building that already stands at the level.
 */
#include "game/economy/buildings/BaseObject.h"

#include <string>

#include "engine/base/Format.h"
#include "engine/core/SceneObject.h"
#include "engine/storage/JsonReader.h"
#include "game/economy/ResourceCatalogue.h"
#include "game/economy/buildings/UpgradeableObject.h"
#include "game/infrastructure/AuthoredFields.h"

namespace Gameplay::Objects {

Engine::Transform* BaseObject::NavigationTarget() const {
    Engine::SceneObject* target = _navigationTarget.Get();
    return target ? &target->GetTransform() : nullptr;
}

void BaseObject::SetNavigationTarget(Engine::Transform* target) {
    // Held as a reference to the scene object, so NavigationTarget returns null instead of a stale
    // transform once that object is gone.
    _navigationTarget = target ? &target->GetSceneObject() : nullptr;
}

void BaseObject::SetDependentObject(int levelToOpen, UpgradeableObject& other) {
    // Without this, a dependency that is being replaced could still call ProcessDependentUpdated.
    StopListeningToDependent();
    _dependentLevelToOpen = levelToOpen;
    _dependentObject = &other;
    _dependentUpgraded = other.OnUpgrade.Connect(this, &BaseObject::ProcessDependentUpdated);
}

bool BaseObject::IsDependencyMet() const {
    const UpgradeableObject* other = _dependentObject.Get();
    // With a level to open of 2, a building at level 1 keeps this one closed and one at 2 or 3
    // opens it.
    return !other || other->CurrentLevel() >= _dependentLevelToOpen;
}

void BaseObject::StopListeningToDependent() { _dependentUpgraded.Disconnect(); }

void BaseObject::OnDestroy() { StopListeningToDependent(); }

void BaseObject::ReadBuildParameters(const Engine::JsonReader& build) {
    if (!build.Exists()) return;
    build.RejectUnknownFields({"cost", "resource", "duration"});
    const Engine::JsonReader cost = build.Field("cost");
    cost.Get(_build.buildCost);
    // Only an authored number is reported; an absent field leaves the value set before.
    if (cost.Exists() && _build.buildCost < 0) cost.Fail("expected a cost of 0 or more");
    const Engine::JsonReader duration = build.Field("duration");
    duration.Get(_build.buildDuration);
    if (duration.Exists() && _build.buildDuration < 0.0f) duration.Fail("expected a duration of 0 or more seconds");
    Resources::ResourceCatalogue::Read(build, "resource", _build.buildResource);
}

void BaseObject::LinkLevelObjects(const Engine::JsonReader& parameters, const FindObject& find) {
    const Engine::JsonReader dependsOn = parameters.Field("dependsOn");
    if (!dependsOn.Exists()) return;
    dependsOn.RejectUnknownFields({"object", "level"});
    std::string id;
    dependsOn.Required("object", id);
    int level = kDefaultDependentLevelToOpen;
    const Engine::JsonReader levelField = dependsOn.Field("level");
    levelField.Get(level);
    if (levelField.Exists() && level < 1) levelField.Fail("expected a level of 1 or more");
    Engine::SceneObject* object = find(id);
    UpgradeableObject* other = object ? object->GetComponent<UpgradeableObject>() : nullptr;
    if (!other) {
        dependsOn.Field("object").Fail(Engine::Format("expected the id of a building of this level, found \"{0}\"", id));
        return;
    }
    // A building waiting for itself would keep its own build area closed, and paying off that area
    // is what raises its level from 0.
    if (other == this) {
        dependsOn.Field("object").Fail("expected another building than this one");
        return;
    }
    SetDependentObject(level, *other);
}

} // namespace Gameplay::Objects
