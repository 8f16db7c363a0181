#pragma once
// The home circle: a ring on the ground with a kennel beside it, and a trigger sphere of the same
// radius. The character that walks in empties its backpack into the balance and its pets start to
// heal; walking out empties the backpack again and stops the healing. The level's player spawner
// hands it to the pet owner as the home its guidance arrow points at. Level layouts place it as the
// "BaseHouse" template with "radius" (world units, default 5) as a parameter.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/infrastructure/ILevelParameters.h"

namespace Engine {
class Collider;
class NavMeshSource;
class SphereCollider;
} // namespace Engine

namespace Infrastructure {
class CollisionChecker;
}

namespace Gameplay::Characters {

class PetOwner;

class BaseHouse : public Engine::Component, public Infrastructure::ILevelParameters {
public:
    static constexpr std::string_view kTemplateName = "BaseHouse";
    static constexpr float kDefaultRadius = 5.0f;
    static constexpr Engine::Color kFillColor{1.0f, 0.78f, 0.36f, 0.30f};
    static constexpr Engine::Color kRingColor{1.0f, 0.93f, 0.62f, 0.95f};

    static void RegisterTemplate();
    static Engine::SceneObject& Build(Engine::World& world);

    float Radius() const { return _checkerRadius; }

    struct Parts {
        Infrastructure::CollisionChecker* collisionChecker = nullptr;   // on the trigger's object
        Engine::SphereCollider* triggerChecker = nullptr;
        Engine::Transform* circleVisual = nullptr;                      // a model of radius 1
        Engine::Transform* kennel = nullptr;                            // optional, stands outside the ring
        Engine::NavMeshSource* kennelNavigation = nullptr;              // optional
    };
    // Before the creation call; the template builder wires these.
    void Setup(const Parts& parts, float radius = kDefaultRadius);

    // "radius" (within AuthoredRange::kRadius): the circle's and its trigger's.
    void ReadLevelParameters(const Engine::JsonReader& parameters) override;
    void Awake() override;

private:
    void PlaceKennel();
    static PetOwner* OwnerOf(const Engine::Collider& other);
    void TriggerEntered(Engine::Collider& other);
    void TriggerExited(Engine::Collider& other);

    float _checkerRadius = kDefaultRadius;
    Engine::Ref<Infrastructure::CollisionChecker> _collisionChecker;
    Engine::Ref<Engine::SphereCollider> _triggerChecker;
    Engine::Ref<Engine::SceneObject> _circleVisual;
    Engine::Ref<Engine::SceneObject> _kennel;
    Engine::Ref<Engine::NavMeshSource> _kennelNavigation;
};

} // namespace Gameplay::Characters
