#pragma once
// Small operations that gameplay code shares: safe routine stops, ground-plane vectors and turns,
// distances, activation, clearing a transform's children, layer tests, signs, random picks and a
// lazily shuffled enumeration.
#include <cstdint>
#include <functional>
#include <iterator>
#include <ranges>
#include <span>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/math/RandomGenerator.h"
#include "engine/math/Vector.h"
#include "engine/tween/Sequence.h"
#include "game/infrastructure/RandomOrder.h"
#include "game/infrastructure/ShortNumber.h"

namespace Engine {
class NavMeshAgent;
}

namespace Extensions {

class WowExtensions {
public:
    // Stops `routine` on `owner` if it is running; nothing otherwise.
    static void Stop(Engine::RoutineHandle& routine, Engine::Component& owner);

    static Engine::Vector3 XZOnly(Engine::Vector3 v) { return {v.x, 0.0f, v.z}; }
    static Engine::Vector2 ToXZVector2(Engine::Vector3 v) { return {v.x, v.z}; }
    static Engine::Vector3 ToXZVector3(Engine::Vector2 v) { return {v.x, 0.0f, v.y}; }
    static Engine::Vector3 ToXZVector3(Engine::Vector2Int v) {
        return {static_cast<float>(v.x), 0.0f, static_cast<float>(v.y)};
    }

    // Turns the transform about the vertical only, to face the target's ground position. A target
    // straight above or below (no horizontal direction) leaves the rotation as it is.
    static void HorizontalLookAt(Engine::Transform& transform, Engine::Vector3 target);
    static void HorizontalLookAt(Engine::Transform& transform, const Engine::Transform& target);
    // Part of the way there: linear (not spherical) interpolation by frame time × rotationSpeed,
    // so the turn slows as it closes in.
    static void HorizontalSoftLookAt(Engine::Transform& transform, Engine::Vector3 target, float rotationSpeed);
    static void HorizontalSoftLookAt(Engine::Transform& transform, const Engine::Transform& target,
                                     float rotationSpeed);

    static float DistanceTo(Engine::Vector3 a, Engine::Vector3 b) { return Engine::Distance(a, b); }
    static float DistanceTo(const Engine::Transform& a, const Engine::Transform& b);
    static float DistanceTo(const Engine::Transform& a, Engine::Vector3 b);

    // Straight-line distance from the agent to its destination (or to `target`) within its
    // stopping distance.
    static bool IsReached(const Engine::NavMeshAgent& agent);
    static bool IsReached(const Engine::NavMeshAgent& agent, Engine::Vector3 target);

    static void Activate(Engine::Component& component) { component.GetSceneObject().SetActive(true); }
    static void Activate(Engine::SceneObject& object) { object.SetActive(true); }
    static void Deactivate(Engine::Component& component) { component.GetSceneObject().SetActive(false); }
    static void Deactivate(Engine::SceneObject& object) { object.SetActive(false); }

    // Each child's tweens are killed first (their completions never run). Immediate: destroyed now,
    // from the last child to the first. Otherwise at the end of the frame, in child order.
    static void DestroyChildren(Engine::Transform& transform, bool immediate);

    // Appends the wobble of a refused interface element to `sequence`: straight in 0.1 s, then local z
    // to strong + 2, -strong, strong, strong + 2 and strong degrees in 0.075 s each, straight again in 0.1 s.
    static Engine::Sequence& ShakeRotation(Engine::Sequence& sequence, Engine::Transform& transform, float strong);

    // Layers outside 0..31 are in no mask.
    static bool Contains(std::uint32_t mask, int layer) {
        return layer >= 0 && layer < 32 && (mask & (1u << static_cast<unsigned>(layer))) != 0;
    }

    // Zero counts as negative here, unlike Mathf's Sign.
    static int Sign(float value) { return value > 0.0f ? 1 : -1; }
    static int Sign(bool value) { return value ? 1 : -1; }

    // Uniform in [r.x, r.y], both ends included.
    static float RandomValue(Engine::Vector2 range) { return Engine::Random::Range(range.x, range.y); }
    static float RandomValue(Engine::Vector2Int range) {
        return Engine::Random::Range(static_cast<float>(range.x), static_cast<float>(range.y));
    }
    // [r.x, r.y) or, with includeMax, [r.x, r.y].
    static int RandomIntValue(Engine::Vector2Int range, bool includeMax);
    // The whole numbers in [r.x, r.y]: [ceil(r.x), floor(r.y)].
    static int RandomIntValue(Engine::Vector2 range);

    // A uniformly random element; a value-initialised one (null, 0) for an empty or missing list.
    template <std::ranges::random_access_range List>
    static std::ranges::range_value_t<const List> GetRandomElement(const List& list) {
        const auto count = static_cast<int>(std::ranges::size(list));
        if (count == 0) return {};
        return *(std::ranges::begin(list) + Engine::Random::Range(0, count));
    }
    template <std::ranges::random_access_range List>
    static std::ranges::range_value_t<const List> GetRandomElement(const List* list) {
        return list ? GetRandomElement(*list) : std::ranges::range_value_t<const List>{};
    }

    // Every element once, in a random order built lazily; see RandomOrder. An empty seed source
    // seeds each pass from Engine::Random.
    template <typename Element>
    static RandomOrder<Element> AsRandom(std::vector<Element>& list, Engine::SeedSource seeds = {}) {
        return RandomOrder<Element>(std::span<Element>(list), std::move(seeds));
    }
    template <typename Element>
    static RandomOrder<const Element> AsRandom(const std::vector<Element>& list, Engine::SeedSource seeds = {}) {
        return RandomOrder<const Element>(std::span<const Element>(list), std::move(seeds));
    }
    template <typename Element>
    static RandomOrder<Element> AsRandom(std::span<Element> list, Engine::SeedSource seeds = {}) {
        return RandomOrder<Element>(list, std::move(seeds));
    }

    // Runs action(x) when the action is set (and the condition holds), then hands x on.
    template <typename X>
    static X& With(X& x, const std::type_identity_t<std::function<void(X&)>>& action) {
        if (action) action(x);
        return x;
    }
    template <typename X>
    static X& With(X& x, const std::type_identity_t<std::function<void(X&)>>& action, bool condition) {
        if (condition && action) action(x);
        return x;
    }

    // The counters' short number text: 12345 reads "12K".
    static std::string ToShortString(int value) { return Utils::ToShortString(value); }
};

} // namespace Extensions
