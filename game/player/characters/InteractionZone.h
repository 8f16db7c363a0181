#pragma once
// A sphere trigger around its object that reports colliders entering and leaving it: the pet
// owner's attack and aggression zones and a character's far zone. The sphere is the one collider
// on the zone's own object (a zone hears every trigger report of that object), found at creation
// unless a builder wired it. Owners subscribe to OnZoneEnter/OnZoneExit; Restart() re-reports
// everything still inside.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace Engine {
class Collider;
class SphereCollider;
} // namespace Engine

namespace Gameplay::Characters {

class InteractionZone : public Engine::Component {
public:
    Engine::Event<Engine::Collider&> OnZoneEnter;
    Engine::Event<Engine::Collider&> OnZoneExit;

    // A builder's wiring, before the creation call runs.
    void SetCollider(Engine::SphereCollider& collider);

    void Init(float radius);   // world units at scale 1; the sphere's radius, not the model's
    float Radius() const;      // 0 without a sphere
    // Collider off for one frame, then on again, so everything still inside enters anew; a
    // collider that left meanwhile gives no exit.
    void Restart();
    bool IsRestarting() const { return _restarting; }

    void Awake() override;
    void OnDisable() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

private:
    Engine::Routine RestartRoutine();

    Engine::Ref<Engine::SphereCollider> _collider;
    Engine::RoutineHandle _restart;
    bool _restarting = false;   // the collider is off for a restart
};

} // namespace Gameplay::Characters
