/*
 * A leap has two phases, told apart by _attackStarted: a tween carries the pet through the air,
 * then its completion stores an offset from the alien, and the per-frame update pins the pet
 * there. The navigation agent stays off through both, since each writes the transform directly.
 * Every frame first checks whether the bite may go on, and leaving undoes what entering set up.
 */
#include "game/pets/behaviours/PetNewAttackBehavior.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/tween/Tweens.h"
#include "game/aliens/Alien.h"
#include "game/infrastructure/WowExtensions.h"
#include "game/pets/IPetOwner.h"
#include "game/pets/Pet.h"
#include "game/pets/PetAnimator.h"
#include "game/pets/behaviours/PetTargets.h"
#include "game/pets/config/PetStageData.h"

namespace Gameplay::Characters {

using Engine::Vector3;
using Extensions::WowExtensions;

// The jump's callback holds a raw this, and the tween is linked to the pet's object, not to this
// behaviour.
PetNewAttackBehavior::~PetNewAttackBehavior() { _jumping.Kill(); }

void PetNewAttackBehavior::Enter() {
    _target = PetTargets::Nearest(UnoccupiedAttackTargets(), _pet.GetTransform().GetPosition());
    Alien* target = _target.Get();
    if (!target) {
        _behaviorSwitcher.SwitchBehavior(PetBehaviorKind::Aggressive);
        return;
    }
    _pet.SetTarget(_target);
    _petAnimator.SetAggressive(true);
    _pet.StartAttackTarget();
    _attackStarted = false;
    _agent.SetEnabled(false);

    const Vector3 targetPosition = target->GetTransform().GetPosition();
    // The pet lands short of the alien, on its own side: from x 0 towards an alien at x 4 on level
    // ground, with a distance of 0.5, away.x is -1 and the leap ends at x 3.5.
    const Vector3 away = Engine::Normalized(_pet.GetTransform().GetPosition() - targetPosition);
    const float after = Stage().DistanceToTargetAfterJump();
    // The landing height is the stage's own, not above the alien's feet.
    const Vector3 end(targetPosition.x + away.x * after, Stage().JumpHeight(), targetPosition.z + away.z * after);
    _petAnimator.SetLongJump(true);
    _jumping.Kill();
    _jumping = Engine::Tweens::Jump(_pet.GetTransform(), end, Stage().JumpPower(), 1, Stage().JumpDuration())
                   .SetLink(_pet.GetSceneObject())
                   .OnComplete([this] { JumpEnd(); });
}

void PetNewAttackBehavior::JumpEnd() {
    _petAnimator.SetLongJump(false);
    const Alien* target = _target.Get();
    if (!target) return;
    // The alien may have moved during the leap, so only the height and flat direction are kept and
    // the distance is set anew: landing 1.5 away with 0.5 configured gives a flat offset of 0.5.
    const Vector3 fromTarget = _pet.GetTransform().GetPosition() - target->GetTransform().GetPosition();
    const Vector3 flat = Engine::Normalized(WowExtensions::XZOnly(fromTarget));
    _offset = Engine::Vectors::Up * fromTarget.y + flat * Stage().DistanceToTargetAfterJump();
    _attackStarted = true;
}

void PetNewAttackBehavior::Tick() {
    if (CheckTargets()) return;
    if (DistanceToOwner() >= Rope() * Pet::kLeashLimit) {
        _behaviorSwitcher.SwitchBehavior(PetBehaviorKind::Aggressive);
        return;
    }
    Alien* target = _target.Get();
    if (!target) return;
    const Vector3 targetPosition = target->GetTransform().GetPosition();
    WowExtensions::HorizontalSoftLookAt(_pet.GetTransform(), targetPosition, kTurnSpeed);
    // Until the landing the tween owns the position, and the pet only turns here.
    if (!_attackStarted) return;
    // The pet rides on the alien as it moves.
    _pet.GetTransform().SetPosition(targetPosition + _offset);
    _petAnimator.SetAttack(true);
    _pet.AttackTarget();
}

bool PetNewAttackBehavior::CheckTargets() {
    const Alien* bitten = _pet.TargetAlien();
    // Death is checked before the zone list, and the pet's target stays set for the way home.
    if (bitten && !bitten->IsAlive()) return _behaviorSwitcher.SwitchBehavior(PetBehaviorKind::Hunter);
    const std::vector<Engine::Ref<Alien>>& attackTargets = _owner.AttackTargets();
    if (bitten && PetTargets::Contains(attackTargets, _pet.TargetAlienHandle())) return false;
    // An alien that ran out of the attack zone is still worth chasing, even when it was the last one
    // in it; a pet whose alien went back to its pool chases only if others are in reach.
    const PetBehaviorKind next =
        bitten || PetTargets::AnyAlive(attackTargets) ? PetBehaviorKind::Aggressive : PetBehaviorKind::Follow;
    // The switch comes first: it runs Exit, and so EndAttackTarget, while the pet still holds its
    // target.
    const bool switched = _behaviorSwitcher.SwitchBehavior(next);
    _pet.ClearTarget();
    return switched;
}

void PetNewAttackBehavior::Exit() {
    _agent.SetEnabled(true);
    // Ends a leap cut short, so that the tween and the agent do not both move the pet.
    _jumping.Kill();
    _petAnimator.SetLongJump(false);
    _attackStarted = false;
    _petAnimator.StopJump();
    _petAnimator.SetAggressive(false);
    _petAnimator.SetAttack(false);
    _pet.EndAttackTarget();
    _pet.LastEndAttackTime = static_cast<float>(_pet.GetWorld().GetTime().time);
}

} // namespace Gameplay::Characters
