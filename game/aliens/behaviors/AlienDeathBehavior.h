#pragma once
// A dead alien's state: nothing more to decide, the character base lets the body fall.
#include "game/aliens/behaviors/BaseAlienBehavior.h"

namespace Gameplay::Characters {

class AlienDeathBehavior : public BaseAlienBehavior {
public:
    static constexpr AlienBehaviorKind kKind = AlienBehaviorKind::Death;
    using BaseAlienBehavior::BaseAlienBehavior;

    AlienBehaviorKind Kind() const override { return kKind; }
    void Enter() override {}
    void Exit() override {}
};

} // namespace Gameplay::Characters
