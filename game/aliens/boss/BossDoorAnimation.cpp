/*
 * Opens a two-winged door once, either with a blast or already cleared of its loose pieces. Setup
 * stores the wiring and ReadLevelParameters then overrides the tuning, both before Awake adds the
 * frame to the navigation geometry and holds the pieces still. Start opens the door at once if the
 * level asked for that. Otherwise it waits for a caller of Open, and the `_opened` flag makes that
 * a one-way step.
 */
#include "game/aliens/boss/BossDoorAnimation.h"

#include "engine/core/SceneObject.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/storage/JsonGlmFields.h"
#include "engine/storage/JsonReader.h"
#include "engine/tween/Tweens.h"
#include "game/aliens/boss/BossDoorPhysicPart.h"
#include "game/infrastructure/AuthoredFields.h"
#include "game/infrastructure/providers/ParticleProvider.h"

namespace Gameplay::Objects {

void BossDoorAnimation::Setup(const Parts& parts, const Settings& settings) {
    _settings = settings;
    _leftDoor = parts.leftDoor ? &parts.leftDoor->GetSceneObject() : nullptr;
    _rightDoor = parts.rightDoor ? &parts.rightDoor->GetSceneObject() : nullptr;
    _explodePoint = parts.explodePoint ? &parts.explodePoint->GetSceneObject() : nullptr;
    _particlePoint = parts.particlePoint ? &parts.particlePoint->GetSceneObject() : nullptr;
    _frame.clear();
    // Null entries are dropped here and in the pieces below, so the lists hold only parts that
    // existed at setup; later loops still check, since a part may be destroyed afterwards.
    for (Engine::Transform* box : parts.frame) {
        if (box) _frame.emplace_back(&box->GetSceneObject());
    }
    _navigation = parts.navigation;
    _physicParts.clear();
    for (BossDoorPhysicPart* part : parts.physicParts) {
        if (part) _physicParts.emplace_back(part);
    }
}

void BossDoorAnimation::ReadLevelParameters(const Engine::JsonReader& parameters) {
    // Without a parameter block the settings given to Setup stay as they are and the door starts
    // closed.
    if (!parameters.Exists()) return;
    namespace Range = Infrastructure::AuthoredRange;
    parameters.RejectUnknownFields(
        {"explodeForce", "explodeRadius", "doorAngle", "doorOpenTime", "doorOpenDelay", "open"});
    // A blast radius of 0 reaches nothing: the wings only swing.
    parameters.Read("explodeForce", _settings.explodeForce, Range::kForce)
        .Read("explodeRadius", _settings.explodeRadius, Range::kDistance)
        .Read("doorOpenTime", _settings.doorOpenTime, Range::kSeconds)
        .Read("doorOpenDelay", _settings.doorOpenDelay, Range::kSeconds)
        .Read("doorAngle", _settings.doorAngle, Range::kAngle)
        .Read("open", _openAtStart);
}

void BossDoorAnimation::Awake() {
    AddFrameToNavigation();
    for (const Engine::Ref<BossDoorPhysicPart>& part : _physicParts) {
        if (BossDoorPhysicPart* piece = part.Get()) piece->Deactivate();
    }
}

void BossDoorAnimation::Start() {
    // By now Awake has already run, so a door that starts open first has its pieces stilled and
    // then removed.
    if (_openAtStart) Open(true);
}

void BossDoorAnimation::Open(bool force) {
    if (_opened) return;
    // Set before any work, so a second call can neither throw the pieces again nor restart the
    // swing.
    _opened = true;
    const Engine::Vector3 blastCentre = PointOf(_explodePoint);
    for (const Engine::Ref<BossDoorPhysicPart>& part : _physicParts) {
        BossDoorPhysicPart* piece = part.Get();
        if (!piece) continue;
        if (force) {
            piece->Destroy();
        } else {
            piece->Activate(_settings.explodeForce, blastCentre, _settings.explodeRadius);
        }
    }
    // Only the swing time drops to zero when forced; the delay below still applies.
    const float duration = force ? 0.0f : _settings.doorOpenTime;
    if (Engine::SceneObject* left = _leftDoor.Get()) {
        // The wings mirror each other: a door angle of (0, 90, 0) turns the left hinge to (0, -90,
        // 0) and the right one to (0, 90, 0).
        Engine::Tweens::LocalRotate(left->GetTransform(), -_settings.doorAngle, duration).SetDelay(_settings.doorOpenDelay);
    }
    if (Engine::SceneObject* right = _rightDoor.Get()) {
        Engine::Tweens::LocalRotate(right->GetTransform(), _settings.doorAngle, duration).SetDelay(_settings.doorOpenDelay);
    }
    Providers::ParticleProvider::Play(Infrastructure::Enums::ParticleType::LockOpen, PointOf(_particlePoint));
}

void BossDoorAnimation::AddFrameToNavigation() {
    Engine::NavMeshSource* source = _navigation.Get();
    if (!source) return;
    // Baked from where the level put the door; the frame does not move afterwards. The wings stay
    // out of it: they swing away once the door opens.
    Engine::NavMeshGeometry& geometry = source->GetGeometry();
    // Emptied first, so that adding the frame again replaces the boxes instead of doubling them.
    geometry.Clear();
    for (const Engine::Ref<Engine::SceneObject>& box : _frame) {
        if (const Engine::SceneObject* object = box.Get()) {
            const Engine::Transform& transform = object->GetTransform();
            // The boxes are one unit wide, so their world scale is also their size.
            geometry.AddBox(transform.GetPosition(), transform.GetLossyScale(), transform.GetRotation());
        }
    }
}

// Read at the moment of the call, so a point destroyed since Setup falls back to the door's own
// position just like one that was never wired.
Engine::Vector3 BossDoorAnimation::PointOf(const Engine::Ref<Engine::SceneObject>& point) const {
    if (const Engine::SceneObject* object = point.Get()) return object->GetTransform().GetPosition();
    return GetTransform().GetPosition();
}

} // namespace Gameplay::Objects
