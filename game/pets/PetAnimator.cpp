/*
 * Passes parameter writes on to the engine animator in _animator and receives that animator's clip
 * events in return. Awake looks for an animator when none was wired and registers the two event
 * handlers; OnDestroy removes them. _boundAnimator remembers which animator holds the handlers, so
 * they come off the right one even after _animator has been replaced.
 */
#include "game/pets/PetAnimator.h"

#include <utility>

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "game/pets/PetAnimatorParameters.h"

namespace Gameplay::Characters {

void PetAnimator::SetAnimator(Engine::Animator& animator) {
    _animator = animator;
    // An existing binding moves to the new animator here; a call made before Awake leaves the
    // binding to Awake.
    if (_boundAnimator) BindEvents();
}

void PetAnimator::Awake() {
    if (!_animator) _animator = GetSceneObject().GetComponentInChildren<Engine::Animator>(true);
    BindEvents();
}

void PetAnimator::OnDestroy() { UnbindEvents(); }

void PetAnimator::BindEvents() {
    // Removing the old handlers first keeps a repeated call from registering them twice, and
    // detaches the previous animator when it has changed.
    UnbindEvents();
    if (!_animator) return;
    // The lambdas capture this, so they have to be removed before the component goes; *this is
    // also the key UnbindEvents removes them by.
    _animator->OnEvent(PetAnimatorParameters::kAppearCompleteEvent, *this, [this] { AppearComplete(); });
    _animator->OnEvent(PetAnimatorParameters::kStartResistanceMoveEvent, *this, [this] { StartResistanceMove(); });
    _boundAnimator = _animator;
}

void PetAnimator::UnbindEvents() {
    if (_boundAnimator) _boundAnimator->RemoveEventHandlers(*this);
    _boundAnimator.Reset();
}

void PetAnimator::SetBool(int id, bool value) {
    if (_animator) _animator->SetBool(id, value);
}

void PetAnimator::SetSpeed(float value, float forward, float side) {
    if (!_animator) return;
    _animator->SetFloat(PetAnimatorParameters::kSpeed, value);
    _animator->SetFloat(PetAnimatorParameters::kSpeedForward, forward);
    _animator->SetFloat(PetAnimatorParameters::kSpeedSide, side);
}

void PetAnimator::SetOnlyDefaultSpeed(float value) {
    if (_animator) _animator->SetFloat(PetAnimatorParameters::kSpeed, value);
}

void PetAnimator::SetLongIdle(bool value) { SetBool(PetAnimatorParameters::kLongIdle, value); }

void PetAnimator::AppearStart(std::function<void()> complete) {
    // Stored even without an animator; the callback then waits until something calls
    // AppearComplete.
    _onAppearComplete = std::move(complete);
    if (_animator) _animator->SetTrigger(PetAnimatorParameters::kOnAppear);
}

void PetAnimator::SetAggressive(bool value) { SetBool(PetAnimatorParameters::kAggressive, value); }

void PetAnimator::SetLongJump(bool value) { SetBool(PetAnimatorParameters::kLongJump, value); }

void PetAnimator::DoJump() {
    if (_animator) _animator->SetTrigger(PetAnimatorParameters::kJump);
}

void PetAnimator::StopJump() {
    if (_animator) _animator->ResetTrigger(PetAnimatorParameters::kJump);
}

void PetAnimator::SetAttack(bool value) { SetBool(PetAnimatorParameters::kAttack, value); }

void PetAnimator::SetSalvation(bool value) { SetBool(PetAnimatorParameters::kSalvation, value); }

void PetAnimator::DoDie() {
    if (_animator) _animator->SetTrigger(PetAnimatorParameters::kDead);
}

void PetAnimator::AppearComplete() {
    // The callback may start the next appearance, which stores a new one.
    if (!_onAppearComplete) return;
    // A copy is run because assigning _onAppearComplete from inside the callback would destroy the
    // function while it executes. The member is not cleared, so a second event runs the same
    // callback again.
    const std::function<void()> complete = _onAppearComplete;
    complete();
}

} // namespace Gameplay::Characters
