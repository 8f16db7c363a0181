/*
 * Turns, measures, clears and shakes transforms, and draws random whole numbers. Both kinds of
 * turn go through one helper that flattens the direction to the ground plane and reports when none
 * is left, in which case the rotation is not touched. The turning overloads that take a target
 * transform pass its current position on. No state is kept between calls, so a soft turn moves on
 * only as often as it is called.
 */
#include "game/infrastructure/WowExtensions.h"

#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/math/Rotation.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/tween/Tweens.h"

namespace Extensions {

namespace {

// The look rotation towards the target's ground position; false when there is no ground direction.
bool HorizontalLookRotation(const Engine::Transform& transform, Engine::Vector3 target, Engine::Quaternion& rotation) {
    const Engine::Vector3 position = transform.GetPosition();
    const Engine::Vector3 direction(target.x - position.x, 0.0f, target.z - position.z);
    // Comparing squares avoids a square root and keeps a near-zero vector away from LookRotation.
    // From (1, 5, 2) to (4, 0, 6) the direction is (3, 0, 4) with a square of 25, so the height
    // gap plays no part.
    if (Engine::SqrMagnitude(direction) < Engine::kNormalizeEpsilon * Engine::kNormalizeEpsilon) return false;
    rotation = Engine::LookRotation(direction);
    return true;
}

} // namespace

void WowExtensions::Stop(Engine::RoutineHandle& routine, Engine::Component& owner) {
    if (routine.IsRunning()) owner.StopRoutine(routine);
}

void WowExtensions::HorizontalLookAt(Engine::Transform& transform, Engine::Vector3 target) {
    Engine::Quaternion rotation;
    if (HorizontalLookRotation(transform, target, rotation)) transform.SetRotation(rotation);
}

void WowExtensions::HorizontalLookAt(Engine::Transform& transform, const Engine::Transform& target) {
    HorizontalLookAt(transform, target.GetPosition());
}

void WowExtensions::HorizontalSoftLookAt(Engine::Transform& transform, Engine::Vector3 target, float rotationSpeed) {
    Engine::Quaternion look;
    if (!HorizontalLookRotation(transform, target, look)) return;
    const float deltaTime = transform.GetSceneObject().GetWorld().GetTime().deltaTime;
    // The step is a share of the turn still left: a frame of 0.02 s at speed 5 covers 0.1 of it.
    transform.SetRotation(Engine::Lerp(transform.GetRotation(), look, deltaTime * rotationSpeed));
}

void WowExtensions::HorizontalSoftLookAt(Engine::Transform& transform, const Engine::Transform& target,
                                         float rotationSpeed) {
    HorizontalSoftLookAt(transform, target.GetPosition(), rotationSpeed);
}

float WowExtensions::DistanceTo(const Engine::Transform& a, const Engine::Transform& b) {
    return Engine::Distance(a.GetPosition(), b.GetPosition());
}

float WowExtensions::DistanceTo(const Engine::Transform& a, Engine::Vector3 b) {
    return Engine::Distance(a.GetPosition(), b);
}

bool WowExtensions::IsReached(const Engine::NavMeshAgent& agent) { return IsReached(agent, agent.GetDestination()); }

bool WowExtensions::IsReached(const Engine::NavMeshAgent& agent, Engine::Vector3 target) {
    // Height counts here, unlike in the turns, and a distance equal to the stopping distance is
    // reached.
    return DistanceTo(agent.GetTransform(), target) <= agent.GetStoppingDistance();
}

void WowExtensions::DestroyChildren(Engine::Transform& transform, bool immediate) {
    Engine::World& world = transform.GetSceneObject().GetWorld();
    const auto killTweens = [](Engine::Transform& child) {
        if (Engine::Tweens::IsTweening(child)) Engine::Tweens::Kill(child);
    };
    if (immediate) {
        // Destroying a child takes it out of the list, so walk from the end.
        for (int i = transform.GetChildCount() - 1; i >= 0; --i) {
            // Going forwards, destroying A of A, B, C would move B to index 0 while i went on to
            // 1, so B would be missed.
            Engine::Transform& child = transform.GetChild(i);
            killTweens(child);
            world.DestroyImmediate(child.GetSceneObject());
        }
        return;
    }
    // Destroy waits for the end of the frame, so the child list does not change under this loop.
    for (Engine::Transform* child : transform.Children()) {
        killTweens(*child);
        world.Destroy(child->GetSceneObject());
    }
}

Engine::Sequence& WowExtensions::ShakeRotation(Engine::Sequence& sequence, Engine::Transform& transform, float strong) {
    constexpr float kSettle = 0.1f;
    constexpr float kSwing = 0.075f;
    // Each step targets a whole local rotation, so x and y turn to zero too. With strong at 10, z
    // goes through 0, 12, -10, 10, 12, 10 and 0 in 0.1 + 5 × 0.075 + 0.1 = 0.575 s.
    const auto toZ = [&](float degrees, float duration) {
        sequence.Append(Engine::Tweens::LocalRotate(transform, Engine::Vector3(0.0f, 0.0f, degrees), duration));
    };
    toZ(0.0f, kSettle);
    for (float degrees : {strong + 2.0f, -strong, strong, strong + 2.0f, strong}) toZ(degrees, kSwing);
    toZ(0.0f, kSettle);
    return sequence;
}

int WowExtensions::RandomIntValue(Engine::Vector2Int range, bool includeMax) {
    // The integer Range leaves its upper end out, so 1 to 3 with includeMax becomes Range(1, 4).
    // With includeMax, range.y has to be below the largest int.
    return Engine::Random::Range(range.x, includeMax ? range.y + 1 : range.y);
}

int WowExtensions::RandomIntValue(Engine::Vector2 range) {
    // Rounding inwards keeps the draw inside the range: 1.2 to 4.8 becomes 2 to 4. The range has
    // to hold a whole number, as 1.2 to 1.8 would round to 2 and 1.
    return RandomIntValue(Engine::Vector2Int(Engine::CeilToInt(range.x), Engine::FloorToInt(range.y)), true);
}

} // namespace Extensions
