/*
 * Translates the game's calls into writes to animator parameters, and the animator's clip events
 * back into this component's own events. Parameters are addressed by the name hashes below. Two
 * references are kept: the animator that receives the parameters and the one that carries the
 * event handlers, so that handlers can be removed from the old animator after a new one has been
 * set.
 */
#include "game/player/characters/CharacterAnimator.h"

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Random.h"

namespace Gameplay::Characters {

namespace {

using Engine::Animator;

// The hash is all that reaches the animator, so each string has to match the controller's
// parameter name exactly, including case.
constexpr int kDead = Animator::StringToHash("Dead");
constexpr int kEscape = Animator::StringToHash("Escape");
constexpr int kAttack = Animator::StringToHash("Attack");
constexpr int kOnHand = Animator::StringToHash("OnHand");
constexpr int kArmed = Animator::StringToHash("Armed");
constexpr int kTarget = Animator::StringToHash("Target");
constexpr int kSalute = Animator::StringToHash("Salute");
constexpr int kPush = Animator::StringToHash("Push");
constexpr int kBoss = Animator::StringToHash("Boss");
constexpr int kChop = Animator::StringToHash("Chop");
constexpr int kIdle = Animator::StringToHash("Idle");
constexpr int kIdleIndex = Animator::StringToHash("IdleIndex");
constexpr int kIdleCount = Animator::StringToHash("IdleCount");
constexpr int kAttackSpeed = Animator::StringToHash("AttackSpeed");
constexpr int kSpeed = Animator::StringToHash("Speed");
constexpr int kHorizontal = Animator::StringToHash("Horizontal");
constexpr int kVertical = Animator::StringToHash("Vertical");
constexpr int kPetTaming = Animator::StringToHash("PetTaming");

} // namespace

// Before Awake no handlers are bound, so this only stores the animator and Awake binds it. After
// that, the handlers move to the new animator.
void CharacterAnimator::SetAnimator(Engine::Animator& animator) {
    _animator = animator;
    if (_boundAnimator) BindEvents();
}

void CharacterAnimator::Awake() {
    if (!_animator) _animator = GetSceneObject().GetComponentInChildren<Engine::Animator>(true);
    BindEvents();
}

void CharacterAnimator::OnDestroy() { UnbindEvents(); }

// Unbinding first keeps a repeated call from registering the handlers twice, which would raise
// each event twice per clip event.
void CharacterAnimator::BindEvents() {
    UnbindEvents();
    if (!_animator) return;
    _animator->OnEvent("Hit", *this, [this] { Hit(); });
    _animator->OnEvent("Push", *this, [this] { Push(); });
    _animator->OnEvent("FallingComplete", *this, [this] { FallingComplete(); });
    _animator->OnEvent("GettingUpComplete", *this, [this] { GettingUpComplete(); });
    _boundAnimator = _animator;
}

void CharacterAnimator::UnbindEvents() {
    // This has to go through _boundAnimator: when SetAnimator gets here, _animator already names
    // the replacement.
    if (_boundAnimator) _boundAnimator->RemoveEventHandlers(*this);
    _boundAnimator.Reset();
}

void CharacterAnimator::SetBool(int id, bool value) {
    if (_animator) _animator->SetBool(id, value);
}

void CharacterAnimator::DoDie(bool /*value*/) {
    if (_animator) _animator->SetTrigger(kDead);
}

void CharacterAnimator::DoEscape(bool value) { SetBool(kEscape, value); }
void CharacterAnimator::DoAttack(bool value) { SetBool(kAttack, value); }
void CharacterAnimator::DoOnHand(bool value) { SetBool(kOnHand, value); }
void CharacterAnimator::DoArmed(bool value) { SetBool(kArmed, value); }
void CharacterAnimator::DoTarget(bool value) { SetBool(kTarget, value); }
void CharacterAnimator::DoSalute(bool value) { SetBool(kSalute, value); }
void CharacterAnimator::DoPush(bool value) { SetBool(kPush, value); }
void CharacterAnimator::DoBoss(bool value) { SetBool(kBoss, value); }
void CharacterAnimator::DoChop(bool value) { SetBool(kChop, value); }
void CharacterAnimator::SetPetTaming(bool value) { SetBool(kPetTaming, value); }

void CharacterAnimator::DoIdle(bool value) {
    if (!_animator) return;
    // The index is written before the bool, so a transition that reacts to Idle finds the new
    // variation in place. Turning idle off leaves the index as it was.
    if (value) _animator->SetInteger(kIdleIndex, Engine::Random::Range(0, _animator->GetInteger(kIdleCount)));
    _animator->SetBool(kIdle, value);
}

void CharacterAnimator::SetAttackSpeed(float value) {
    if (_animator) _animator->SetFloat(kAttackSpeed, value);
}

void CharacterAnimator::SetSpeed(float value) {
    if (_animator) _animator->SetFloat(kSpeed, value);
}

void CharacterAnimator::SetDirection(Engine::Vector2 direction) {
    if (!_animator) return;
    _animator->SetFloat(kHorizontal, direction.x);
    _animator->SetFloat(kVertical, direction.y);
}

// The comparison relies on a trigger and its state sharing one name, and so one hash. Skipping the
// call avoids leaving a trigger pending that would restart the state once it ends.
void CharacterAnimator::SetTrigger(int id) {
    if (!_animator || _animator->GetCurrentStateShortNameHash() == id) return;
    _animator->SetTrigger(id);
}

void CharacterAnimator::Restart() {
    const Engine::AnimatorController* controller = _animator ? _animator->GetController() : nullptr;
    // A negative index means the controller has no default state; it must be ruled out before the
    // cast to size_t below, which would turn it into a huge index.
    if (!controller || controller->GetDefaultState() < 0) return;
    // A death trigger that is still pending would send the character straight back into its death
    // after Play.
    if (_animator->HasParameter(kDead)) _animator->ResetTrigger(kDead);
    const auto& state = controller->States()[static_cast<size_t>(controller->GetDefaultState())];
    _animator->Play(state.GetNameHash());
}

} // namespace Gameplay::Characters
