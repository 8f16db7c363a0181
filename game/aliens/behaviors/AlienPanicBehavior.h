#pragma once
// A bitten coward running at its run speed from one random point to the next within its area's
// panic radius, until its regeneration has brought it back to full health.
#include "game/aliens/behaviors/BaseAlienBehavior.h"

namespace Gameplay::Characters {

class AlienPanicBehavior : public BaseAlienBehavior {
public:
    static constexpr AlienBehaviorKind kKind = AlienBehaviorKind::Panic;
    using BaseAlienBehavior::BaseAlienBehavior;

    AlienBehaviorKind Kind() const override { return kKind; }
    void Enter() override;
    void Tick() override;
    void Exit() override;

    Engine::Vector3 TargetPoint() const { return _targetPoint; }

private:
    void GoToNewPoint();

    Engine::Vector3 _targetPoint{0.0f};
};

} // namespace Gameplay::Characters
