#pragma once
// The pet's view of its engine animator: one call per animation parameter the pet's behaviours and
// its cage set, and the clips' events relayed ("AppearComplete" when the appearing hop lands,
// "StartResistanceMove" when the tug at the leash begins). Without an animator every call does nothing.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace Engine {
class Animator;
}

namespace Gameplay::Characters {

class PetAnimator : public Engine::Component {
public:
    Engine::Event<> OnStartResistanceMove;

    // A builder's wiring, before the creation call runs; otherwise the animator on this object or
    // below it is taken at creation.
    void SetAnimator(Engine::Animator& animator);
    Engine::Animator* GetAnimator() const { return _animator.Get(); }

    // "Speed" (the share of the agent's top speed), "SpeedForward" and "SpeedSide" (the velocity's
    // forward and sideways shares, -1..1).
    void SetSpeed(float value, float forward, float side);
    void SetOnlyDefaultSpeed(float value);
    void SetLongIdle(bool value);
    // The "OnAppear" trigger; `complete` replaces the callback the appear clip's end will run.
    void AppearStart(std::function<void()> complete);
    void SetAggressive(bool value);
    void SetLongJump(bool value);
    void DoJump();
    void StopJump();
    void SetAttack(bool value);
    // The caged pet's pleading pose.
    void SetSalvation(bool value);
    // The "Dead" trigger: the model falls over while the pet shrinks away.
    void DoDie();

    // Called by the clips' animation events.
    void AppearComplete();
    void StartResistanceMove() { OnStartResistanceMove.Raise(); }

    void Awake() override;
    void OnDestroy() override;

private:
    void SetBool(int id, bool value);
    void BindEvents();
    void UnbindEvents();

    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::Animator> _boundAnimator;   // the one whose clip events reach us
    std::function<void()> _onAppearComplete;
};

} // namespace Gameplay::Characters
