/*
 * Counts the player's solid colliders inside the trigger and scales the marker image when the
 * count leaves or returns to zero. The count is kept even without an image, so IsPlayerInside
 * still works.
 */
#include "game/economy/buildings/ActiveZone.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "game/economy/holders/HeapHolder.h"

namespace Gameplay::Objects {

void ActiveZone::Setup(Engine::Transform* image, const Settings& settings) {
    _image = image ? &image->GetSceneObject() : nullptr;
    _settings = settings;
}

bool ActiveZone::IsPlayer(const Engine::Collider& other) {
    return !other.IsTrigger() && other.GetSceneObject().GetComponent<Heaps::HeapHolder>() != nullptr;
}

void ActiveZone::OnTriggerEnter(Engine::Collider& other) {
    if (!IsPlayer(other)) return;
    // With two player colliders, the second entry only raises the count to 2, and the marker
    // shrinks after both have left.
    if (_inside++ == 0) ScaleTo(_settings.scale, true);
}

void ActiveZone::OnTriggerExit(Engine::Collider& other) {
    // An exit arriving after OnDisable has zeroed the count is ignored, which keeps it from going
    // negative.
    if (!IsPlayer(other) || _inside == 0) return;
    if (--_inside == 0) ScaleTo(1.0f, false);
}

// A disabled trigger drops its pairs without exits: the marker starts at rest when it shows again.
void ActiveZone::OnDisable() {
    _inside = 0;
    if (Engine::SceneObject* image = _image.Get()) {
        Engine::Tweens::Kill(image->GetTransform());
        image->GetTransform().SetLocalScale(Engine::Vectors::One);
    }
}

void ActiveZone::ScaleTo(float scale, bool growing) {
    Engine::SceneObject* image = _image.Get();
    if (!image) return;
    Engine::Transform& transform = image->GetTransform();
    // A change that is still running would fight the new one over the same scale.
    Engine::Tweens::Kill(transform);
    Engine::Tweens::Scale(transform, Engine::Vector3(scale), _settings.duration)
        .SetEase(growing ? Engine::Ease::OutBack : Engine::Ease::OutCubic)
        .SetLink(*image);
}

} // namespace Gameplay::Objects
