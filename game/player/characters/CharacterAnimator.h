#pragma once
// The characters' view of their engine animator: one call per animation parameter the game sets,
// and the clip events of the authored animations ("Hit", "Push", "FallingComplete",
// "GettingUpComplete") relayed as events. Without an animator every call does nothing.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace Engine {
class Animator;
}

namespace Gameplay::Characters {

class CharacterAnimator : public Engine::Component {
public:
    Engine::Event<> OnHit;
    Engine::Event<> OnPush;
    Engine::Event<> OnFallingComplete;
    Engine::Event<> OnGettingUpComplete;

    // A builder's wiring, before the creation call runs; otherwise the animator on this object
    // or below it is taken at creation.
    void SetAnimator(Engine::Animator& animator);
    Engine::Animator* GetAnimator() const { return _animator.Get(); }

    void DoDie(bool value);   // the "Dead" trigger; the argument is ignored
    void DoEscape(bool value);
    void DoAttack(bool value);
    void DoOnHand(bool value);
    void DoArmed(bool value);
    void DoTarget(bool value);
    void DoSalute(bool value);
    void DoPush(bool value);
    void DoBoss(bool value);
    void DoChop(bool value);
    // Turning idle on first picks one of the controller's "IdleCount" idle variations at random.
    void DoIdle(bool value);
    void SetAttackSpeed(float value);
    void SetSpeed(float value);               // units per second the character moves
    void SetDirection(Engine::Vector2 direction);
    void SetPetTaming(bool value);
    // Sets the trigger unless the state of that name is already playing.
    void SetTrigger(int id);
    // Back to the controller's default state, as a respawned character stands up again.
    void Restart();

    // Called by the clips' animation events.
    void Hit() { OnHit.Raise(); }
    void Push() { OnPush.Raise(); }
    void FallingComplete() { OnFallingComplete.Raise(); }
    void GettingUpComplete() { OnGettingUpComplete.Raise(); }

    void Awake() override;
    void OnDestroy() override;

private:
    void SetBool(int id, bool value);
    void BindEvents();
    void UnbindEvents();

    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::Animator> _boundAnimator;   // the one whose clip events reach us
};

} // namespace Gameplay::Characters
