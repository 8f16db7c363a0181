#pragma once
// A bitten aggressor standing its ground and striking back at its target pet: a strike animation, the
// damage at the strike's impact, a short aftermath, the configured cooldown, and the next strike,
// for as long as it is injured and alive. Back at full health it walks off; with no pet left to face
// it idles once the strike under way is over.
#include "game/aliens/behaviors/BaseAlienBehavior.h"

namespace Gameplay::Characters {

class AlienAttackBehavior : public BaseAlienBehavior {
public:
    static constexpr AlienBehaviorKind kKind = AlienBehaviorKind::Attack;
    static constexpr float kAfterHitDelay = 0.75f;   // seconds from an impact to the cooldown
    static constexpr int kHitVariantCount = 3;
    static constexpr float kRotationSpeed = 10.0f;
    using BaseAlienBehavior::BaseAlienBehavior;

    AlienBehaviorKind Kind() const override { return kKind; }
    void Enter() override;
    void Tick() override;
    void Exit() override;
    void StrikeImpact() override;

    // From the strike's start until the aftermath after its impact is over.
    bool IsInHit() const { return _hitProcess; }

private:
    enum class Aftermath { None, AfterHit, Cooldown };

    void TakeHit();
    void HitComplete();
    // The aftermath runs inside Tick, so it ends with the behaviour and allocates nothing.
    bool AdvanceAftermath();
    // Back at full health: walk off. True when it switched.
    bool CheckGetDamage() override;

    bool _hitProcess = false;
    bool _awaitingImpact = false;
    Aftermath _aftermath = Aftermath::None;
    float _aftermathTimer = 0.0f;
};

} // namespace Gameplay::Characters
