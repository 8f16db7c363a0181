/*
 * Takes a building from unbuilt to built and keeps its level in the store. Awake loads the level
 * and connects the build area's OnCleared to Build; Start looks again once dependencies are
 * linked. Activate derives what is visible from _currentLevel and IsDependencyMet, so it has to
 * run after either changes. Build finishes by raising OnUpgrade, directly or from the tween, and
 * that is what makes dependent buildings check their own condition.
 */
#include "game/economy/buildings/UpgradeableObject.h"

#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/storage/JsonReader.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "game/economy/ResourceHandler.h"
#include "game/economy/buildings/Area.h"
#include "game/infrastructure/AuthoredFields.h"
#include "game/infrastructure/Constants.h"
#include "game/infrastructure/UniqueID.h"
#include "game/infrastructure/saving/IntDataValueSavable.h"

namespace Gameplay::Objects {

namespace {
// Gives ObjectID something lasting to return by reference when there is no identity.
const std::string kNoID;
} // namespace

UpgradeableObject::UpgradeableObject() = default;
// Defined here, where IntDataValueSavable is a complete type, as deleting it through the
// unique_ptr requires.
UpgradeableObject::~UpgradeableObject() = default;

void UpgradeableObject::SetParts(const Parts& parts) {
    _model = parts.model ? &parts.model->GetSceneObject() : nullptr;
    _buildArea = parts.buildArea;
    _objectID = parts.objectID;
    // The cached value was made for the previous identity's key; dropping it makes LevelValue
    // build one for the new identity.
    _levelValue.reset();
}

Engine::Transform* UpgradeableObject::Model() const {
    Engine::SceneObject* model = _model.Get();
    return model ? &model->GetTransform() : nullptr;
}

const std::string& UpgradeableObject::ObjectID() const {
    const Infrastructure::UniqueID* id = _objectID.Get();
    return id ? id->ID() : kNoID;
}

void UpgradeableObject::ReadLevelParameters(const Engine::JsonReader& parameters) {
    if (!parameters.Exists()) return;
    parameters.RejectUnknownFields({"build", "startLevel", "dependsOn"});
    ReadBuildParameters(parameters.Field("build"));
    const Engine::JsonReader startLevel = parameters.Field("startLevel");
    // Goes straight into _currentLevel, so it must be read before Awake, where a stored level
    // above 0 replaces it.
    startLevel.Get(_currentLevel);
    if (startLevel.Exists() && _currentLevel < 0) startLevel.Fail("expected a level of 0 or more");
}

// ---------------------------------------------------------------- lifecycle

void UpgradeableObject::Awake() {
    if (!_objectID) _objectID = GetSceneObject().GetComponent<Infrastructure::UniqueID>();
    // Comes before Activate, which needs the stored level to choose between the model and the
    // build area.
    LoadObjectData();
    if (Area* area = _buildArea.Get()) {
        // The area's payment is saved under the building's own id ("Area_" beside "Level_").
        if (area->ObjectID().empty() && !ObjectID().empty()) area->SetObjectID(ObjectID());
        // Connected before SetCount, so that a clearing raised from that call onwards reaches
        // Build.
        Listen(area->OnCleared, this, &UpgradeableObject::BuildAreaCleared);
        area->SetCount(BuildCost(), BuildResource(), nullptr);
    }
    Activate();
}

// Dependencies are linked once every object of the level exists, after the creation calls.
void UpgradeableObject::Start() {
    // A building already at the level may never raise OnUpgrade again, so the condition is tested
    // here as well. The Activate below then closes an area that Awake opened while no dependency
    // was linked yet.
    if (IsDependencyMet()) StopListeningToDependent();
    Activate();
}

void UpgradeableObject::OnDestroy() {
    _buildTween.Kill();
    BaseObject::OnDestroy();
}

// ---------------------------------------------------------------- building

void UpgradeableObject::Activate() {
    if (Engine::SceneObject* model = _model.Get()) model->SetActive(IsActive());
    Area* area = _buildArea.Get();
    if (!area) return;
    if (!IsActive() && IsDependencyMet()) {
        area->Activate();
    } else {
        area->Deactivate();
    }
}

void UpgradeableObject::BuildAreaCleared() { Build(false); }

void UpgradeableObject::Build(bool immediate) {
    // Stops a second call before it can save or raise the build events again.
    if (IsActive()) return;
    // Set ahead of the saving and the events, so the store gets 1 and listeners already see the
    // building as active.
    _currentLevel = 1;
    _buildTween.Kill();
    if (Engine::SceneObject* model = _model.Get()) {
        model->SetActive(true);
        Engine::Transform& transform = model->GetTransform();
        if (immediate) {
            transform.SetLocalScale(Engine::Vectors::One);
        } else {
            transform.SetLocalScale(Engine::Vectors::Zero);
            // The tween may outlast the building, so its callback goes through a reference that
            // can come back empty.
            Engine::Ref<UpgradeableObject> self(this);
            _buildTween = Engine::Tweens::Scale(transform, Engine::Vectors::One, BuildDuration())
                              .SetEase(Engine::Ease::OutBack)
                              .SetLink(*model)
                              .OnComplete([self] {
                                  if (UpgradeableObject* built = self.Get()) built->InvokeUpgradedEvent();
                              });
        }
    }
    // OnUpgrade is raised by one route only. With a model and a normal build the tween raises it
    // at its end, after 0.5 seconds by default; an immediate build or a missing model has no
    // tween, so the end of this method raises it.
    const bool upgradedNow = immediate || !_model;
    SaveObjectData();
    if (Area* area = _buildArea.Get()) area->Deactivate();
    // The balance is written before the flush is requested, so that the new level and the units
    // spent on it are committed together.
    Resources::ResourceHandler::SaveData();
    // A build is worth keeping at once: the payment that bought it is already in the store. The flush at
    // this frame's end commits both off the frame.
    Engine::PlayerPrefs::RequestSave();
    OnBuild.Raise();
    OnAnyBuild.Raise(*this);
    if (upgradedNow) InvokeUpgradedEvent();
}

void UpgradeableObject::LevelUp() {
    ++_currentLevel;
    // Saved before the event, and with the level already raised: going from 1 to 2 opens a
    // building that waits for level 2.
    SaveObjectData();
    // Buildings waiting for a higher level look again.
    InvokeUpgradedEvent();
}

void UpgradeableObject::ResetLevel() {
    _currentLevel = 0;
    // Runs after the level is set to 0, since it reads the level to hide the model and, if nothing
    // is waited for, bring the build area back.
    Activate();
    SaveObjectData();
}

void UpgradeableObject::ProcessDependentUpdated() {
    // The other building raises OnUpgrade at every level, so raises below the wanted one are
    // ignored and listening goes on; once it is reached, the connection is no longer needed.
    if (!IsDependencyMet()) return;
    StopListeningToDependent();
    Activate();
}

// ---------------------------------------------------------------- persistence

bool UpgradeableObject::HasObjectID() {
    if (!ObjectID().empty()) return true;
    if (!_reportedMissingID) {
        _reportedMissingID = true;
        Engine::Log::Error("[UpgradeableObject] " + GetSceneObject().GetName() +
                           ": <color=red>Please check the object ID</color>");
    }
    return false;
}

// Creates the savable on first use, because the key needs the identity. Null means there is none,
// and both saving and loading then do nothing. The object stays owned here, so the pointer must
// not be kept across SetParts.
Infrastructure::IntDataValueSavable* UpgradeableObject::LevelValue() {
    if (!HasObjectID()) return nullptr;
    if (!_levelValue) {
        _levelValue = std::make_unique<Infrastructure::IntDataValueSavable>(
            std::string(Infrastructure::Constants::SavePrefix::LEVEL) + ObjectID());
    }
    return _levelValue.get();
}

void UpgradeableObject::SaveObjectData() {
    Infrastructure::IntDataValueSavable* value = LevelValue();
    if (!value) return;
    value->SetValue(_currentLevel);
    value->Save();
}

void UpgradeableObject::LoadObjectData() {
    Infrastructure::IntDataValueSavable* value = LevelValue();
    if (!value) return;
    value->Load();
    // A stored 0 counts as nothing saved: with 0 stored and a start level of 1, the building
    // stands at 1 and 1 is written back.
    if (value->Value() > 0) {
        _currentLevel = value->Value();
        return;
    }
    value->SetValue(_currentLevel);
    value->Save();
}

} // namespace Gameplay::Objects
