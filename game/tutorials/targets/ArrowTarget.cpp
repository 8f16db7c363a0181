/*
 * Shows a pointer arrow from a routine that runs on after the target has already completed. The
 * routine waits, creates the arrow, places it and starts its endless bob; LateUpdate then keeps
 * its rotation. Clean lets the arrow shrink away on its own, while OnDestroy removes it
 * immediately.
 */
#include "game/tutorials/targets/ArrowTarget.h"

#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitivePart.h"
#include "engine/tween/Tweens.h"

namespace Gameplay::Tutorials {

namespace {
constexpr Engine::Color kArrowColor{1.0f, 0.82f, 0.12f, 1.0f};
constexpr float kPopTime = 0.5f;     // seconds of the arrow's appearance
constexpr float kShrinkTime = 0.2f;  // seconds of its disappearance
} // namespace

void ArrowTarget::RegisterTemplate() {
    Engine::Templates::Register(std::string(kDefaultTemplate),
                                [](Engine::World& world) -> Engine::SceneObject& { return BuildDefaultArrow(world); });
}

// Points down: a cone's tip under a short shaft, both glowing a little so they read against any ground.
Engine::SceneObject& ArrowTarget::BuildDefaultArrow(Engine::World& world) {
    Engine::SceneObject& root = world.CreateObject(std::string(kDefaultTemplate));
    Engine::SceneObject& head = Engine::CreatePrimitivePart(world, root.GetTransform(), "Head", Engine::PrimitiveShape::Cone,
                                                            Engine::Vector3(0.0f, 0.35f, 0.0f), Engine::Vector3(0.7f),
                                                            kArrowColor, Engine::Vector3(180.0f, 0.0f, 0.0f));
    Engine::SceneObject& shaft = Engine::CreatePrimitivePart(world, root.GetTransform(), "Shaft", Engine::PrimitiveShape::Box,
                                                             Engine::Vector3(0.0f, 1.0f, 0.0f),
                                                             Engine::Vector3(0.28f, 0.7f, 0.28f), kArrowColor);
    for (Engine::SceneObject* part : {&head, &shaft}) {
        auto* renderer = part->GetComponent<Engine::MeshRenderer>();
        renderer->SetCastsShadow(false);
        renderer->SetEmission(Engine::Color(0.35f, 0.27f, 0.0f, 1.0f));
    }
    return root;
}

// Cleaning first stops an earlier routine and releases its arrow, so a restart never holds two. On
// an inactive object no arrow is started, but the target still completes, so the step is not held
// up.
void ArrowTarget::OnStart() {
    TargetBase::OnStart();
    if (GetSceneObject().IsActiveInHierarchy()) {
        Clean();
        _routine = StartRoutine(ArrowRoutine());
    }
    Complete();
}

Engine::Routine ArrowTarget::ArrowRoutine() {
    co_await Engine::WaitForSeconds(_settings.showDelay);
    Engine::World& world = GetWorld();
    Engine::SceneObject* arrow = nullptr;
    // A registered template comes first. The default arrow can also be built directly, so it works
    // even when RegisterTemplate was not called; any other unknown name logs an error and shows
    // nothing.
    if (Engine::Templates::Has(_settings.arrowTemplate)) {
        arrow = world.Instantiate(_settings.arrowTemplate, &GetTransform());
    } else if (_settings.arrowTemplate == kDefaultTemplate) {
        arrow = &BuildDefaultArrow(world);
        arrow->GetTransform().SetParent(&GetTransform(), false);
    } else {
        Engine::Log::Error("[Tutorial] No arrow template \"" + _settings.arrowTemplate + "\".");
    }
    if (!arrow) co_return;
    _arrow = arrow;
    Engine::Transform& transform = arrow->GetTransform();
    Engine::Transform* target = TargetTransform();
    // Without a target the arrow stays under this object, whatever the setting says.
    if (_settings.setParent && target) transform.SetParent(target, true);
    // Zero scale has to be set before the tween, which grows the arrow from its current scale to
    // 1.
    transform.SetLocalScale(Engine::Vector3(0.0f));
    Engine::Tweens::Scale(transform, 1.0f, kPopTime);
    const Engine::Vector3 base = target ? target->GetPosition() : GetTransform().GetPosition();
    // Placed in world space after the parent is settled and before the relative bob starts from
    // here. With the default settings, a target at height 1 puts the arrow at 3, and under an
    // unscaled, upright parent it swings between 3 and 4.
    transform.SetPosition(base + Engine::Vector3(0.0f, _settings.startHeight, 0.0f));
    transform.SetRotation(Engine::Euler(_settings.globalRotation));
    Engine::Tweens::LocalMoveY(transform, _settings.moveHeight, _settings.moveDuration)
        .SetRelative()
        .SetLoops(-1, Engine::LoopType::Yoyo);
}

// A parent that turns would turn the arrow with it, so the world rotation is set again every
// frame.
void ArrowTarget::LateUpdate() {
    if (Engine::SceneObject* arrow = _arrow.Get()) arrow->GetTransform().SetRotation(Engine::Euler(_settings.globalRotation));
}

void ArrowTarget::Clean() {
    // Stopping the routine during its delay means that no arrow appears at all.
    StopRoutine(_routine);
    Engine::SceneObject* arrow = _arrow.Get();
    // The handle is given up before the shrink, so LateUpdate and OnDestroy no longer touch the
    // leaving arrow.
    _arrow.Reset();
    if (!arrow) return;
    Engine::Transform& transform = arrow->GetTransform();
    // The endless bob and a pop still running must end first, or the pop would compete with the
    // shrink over the scale.
    Engine::Tweens::Kill(transform);
    // Detached with its world pose kept, the arrow can finish shrinking even when the target or
    // this object goes away.
    transform.SetParent(nullptr, true);
    Engine::Ref<Engine::SceneObject> leaving(arrow);
    Engine::Tweens::Scale(transform, 0.0f, kShrinkTime).OnComplete([leaving] {
        if (Engine::SceneObject* object = leaving.Get()) object->GetWorld().Destroy(*object);
    });
}

// A parented arrow stands under the target, not the step: it must go with the step's object.
void ArrowTarget::OnDestroy() {
    StopRoutine(_routine);
    if (Engine::SceneObject* arrow = _arrow.Get()) GetWorld().Destroy(*arrow);
    _arrow.Reset();
}

} // namespace Gameplay::Tutorials
