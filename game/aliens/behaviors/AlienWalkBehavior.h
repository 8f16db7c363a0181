#pragma once
// An alien walking at its walk speed to a random point of its area, idling again once there. A pet
// that comes into its far zone becomes its target: an aggressor goes for it, a coward only notes it.
#include "game/aliens/behaviors/BaseAlienBehavior.h"

namespace Gameplay::Characters {

class AlienWalkBehavior : public BaseAlienBehavior {
public:
    static constexpr AlienBehaviorKind kKind = AlienBehaviorKind::Walk;
    using BaseAlienBehavior::BaseAlienBehavior;

    AlienBehaviorKind Kind() const override { return kKind; }
    void Enter() override;
    void Tick() override;
    void Exit() override {}
    void FarZoneEnter(Engine::Collider& other) override;

    Engine::Vector3 TargetPoint() const { return _targetPoint; }

private:
    void GoToNewPoint();

    Engine::Vector3 _targetPoint{0.0f};
};

} // namespace Gameplay::Characters
