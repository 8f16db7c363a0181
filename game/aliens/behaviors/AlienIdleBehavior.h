#pragma once
// An alien standing still for a stay time drawn from its configuration, then off for a walk; a bite
// or death cuts the pause short.
#include "game/aliens/behaviors/BaseAlienBehavior.h"

namespace Gameplay::Characters {

class AlienIdleBehavior : public BaseAlienBehavior {
public:
    static constexpr AlienBehaviorKind kKind = AlienBehaviorKind::Idle;
    using BaseAlienBehavior::BaseAlienBehavior;

    AlienBehaviorKind Kind() const override { return kKind; }
    void Enter() override;
    void Tick() override;
    void Exit() override {}

    float StayTime() const { return _stayTime; }   // seconds this pause lasts

private:
    float _timer = 0.0f;
    float _stayTime = 0.0f;
};

} // namespace Gameplay::Characters
