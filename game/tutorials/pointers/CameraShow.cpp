/*
 * Plays a show as a coroutine that runs from Start unless the saved flag is already set. Level
 * parameters fill the camera target beforehand, as the routine takes its target and timings from
 * there. The start and end events bracket the camera's flight, and OnDestroy raises the end event
 * when the routine could not.
 */
#include "game/tutorials/pointers/CameraShow.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/storage/JsonReader.h"
#include "engine/tween/Tweens.h"
#include "game/infrastructure/AuthoredFields.h"
#include "game/infrastructure/UniqueID.h"
#include "game/infrastructure/saving/BoolDataValueSavable.h"
#include "game/tutorials/targets/CameraTarget.h"

namespace Gameplay::Tutorials {

namespace {
// Only a field that is present is range-checked: 0 and 60 pass, 60.5 fails. The negated condition
// also rejects NaN, for which both comparisons are false.
void ReadSeconds(const Engine::JsonReader& parameters, std::string_view name, float& value) {
    const Engine::JsonReader field = parameters.Field(name);
    field.Get(value);
    if (field.Exists() && !(value >= 0.0f && value <= 60.0f)) field.Fail("expected seconds from 0 to 60");
}
} // namespace

void CameraShow::RegisterTemplate() {
    Engine::Templates::Register(std::string(kTemplateName),
                                [](Engine::World& world) -> Engine::SceneObject& { return Build(world); });
}

Engine::SceneObject& CameraShow::Build(Engine::World& world) {
    return world.Construct([](Engine::World& w) -> Engine::SceneObject& {
        Engine::SceneObject& root = w.CreateObject(std::string(kTemplateName));
        root.AddComponent<Infrastructure::UniqueID>();
        auto& camera = root.AddComponent<CameraTarget>();
        // The empty id leaves the choice of identity to Start.
        root.AddComponent<CameraShow>().Setup(&camera, std::string());
        return root;
    });
}

void CameraShow::Setup(CameraTarget* cameraTarget, std::string objectId) {
    _cameraTarget = cameraTarget;
    _objectId = std::move(objectId);
}

void CameraShow::ReadLevelParameters(const Engine::JsonReader& parameters) {
    parameters.RejectUnknownFields({"target", "delay", "blendTime", "showDuration", "blockControl"});
    CameraTarget* camera = _cameraTarget.Get();
    if (!camera) return;
    std::string targetId;
    parameters.Required("target", targetId);
    Engine::Transform* level = GetTransform().GetParent();
    // The target is searched from this object's parent. A missing parent, an empty id and an
    // unknown id all end as null and share one failure message.
    Engine::Transform* target = level && !targetId.empty() ? level->Find(targetId) : nullptr;
    if (!target) parameters.Field("target").Fail("expected the id of an object placed before the camera show");
    CameraTarget::Settings settings;
    ReadSeconds(parameters, "delay", settings.delay);
    ReadSeconds(parameters, "blendTime", settings.blendTime);
    ReadSeconds(parameters, "showDuration", settings.showDuration);
    parameters.Read("blockControl", settings.blockControl);
    camera->Setup(settings);
    camera->SetTarget(target);
}

void CameraShow::Start() {
    // The id given to Setup comes first, then the UniqueID component's, then the object's name. An
    // id of "build-area-show" gives the key "SHOW build-area-show", so changing the id makes the
    // show play again.
    if (_objectId.empty()) {
        if (const auto* identity = GetComponent<Infrastructure::UniqueID>()) _objectId = identity->ID();
    }
    if (_objectId.empty()) _objectId = GetSceneObject().GetName();
    _shown = std::make_unique<Infrastructure::BoolDataValueSavable>(SaveKey(_objectId));
    // Returning here leaves the target at its own scale and raises no event.
    if (_shown->Value()) return;
    _routine = StartRoutine(ShowRoutine());
}

Engine::Routine CameraShow::ShowRoutine() {
    CameraTarget* camera = _cameraTarget.Get();
    if (!camera) co_return;
    // The reference is resolved again at each check, since the target can become active, or go
    // away, while the routine waits.
    co_await Engine::WaitUntil([this] {
        const CameraTarget* target = _cameraTarget.Get();
        const Engine::Transform* shown = target ? target->TargetTransform() : nullptr;
        return shown && shown->GetSceneObject().IsActiveInHierarchy();
    });
    camera = _cameraTarget.Get();
    Engine::Transform* shown = camera ? camera->TargetTransform() : nullptr;
    if (!shown) co_return;
    // Read before the scale is zeroed, as it is the end value of the growth below.
    const Engine::Vector3 fullScale = shown->GetLocalScale();
    shown->SetLocalScale(Engine::Vector3(0.0f));
    camera->OnStart();
    co_await Engine::WaitForSeconds(camera->Delay());
    // Set before the event, so a destruction from here on still brings the end event.
    _raisedStart = true;
    OnStartShow.Raise();
    co_await Engine::WaitForSeconds(camera->BlendTime());
    // Growth takes half the show: with a duration of 2 it lasts 1 second and leaves 1 second at
    // full size. A target gone by now skips only the growth.
    if (Engine::Transform* grown = camera->TargetTransform()) {
        Engine::Tweens::Scale(*grown, fullScale, camera->ShowDuration() * 0.5f).SetEase(Engine::Ease::OutBack);
    }
    // Saved as the growth begins, not at the end. A show cut short after this is not repeated; one
    // cut short earlier plays again.
    _shown->SetValue(true);
    _shown->Save();
    co_await Engine::WaitForSeconds(camera->ShowDuration());
    // With a blend of 1 and a show of 2 seconds, the end event comes 1 + 2 + 1 = 4 seconds after
    // the start event.
    co_await Engine::WaitForSeconds(camera->BlendTime());
    _raisedStart = false;
    OnEndShow.Raise();
}

// A show cut short still ends for its listeners.
void CameraShow::OnDestroy() {
    if (!_raisedStart) return;
    _raisedStart = false;
    OnEndShow.Raise();
}

} // namespace Gameplay::Tutorials
