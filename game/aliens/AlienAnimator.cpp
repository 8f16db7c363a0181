/*
 * Forwards the panic flag and the strike to the engine animator through parameter hashes, and does
 * nothing while there is no animator.
 */
#include "game/aliens/AlienAnimator.h"

#include "engine/animation/Animator.h"

namespace Gameplay::Characters {

namespace {

constexpr int kPanic = Engine::Animator::StringToHash("Panic");
constexpr int kOnHit = Engine::Animator::StringToHash("OnHit");
constexpr int kHitVariant = Engine::Animator::StringToHash("HitVariant");

} // namespace

void AlienAnimator::SetPanic(bool value) {
    if (Engine::Animator* animator = GetAnimator()) animator->SetBool(kPanic, value);
}

void AlienAnimator::DoHit(int variant) {
    Engine::Animator* animator = GetAnimator();
    if (!animator) return;
    // Set before the trigger, so the transition it starts can already read the variant.
    if (variant != kNoVariant) animator->SetInteger(kHitVariant, variant);
    animator->SetTrigger(kOnHit);
}

} // namespace Gameplay::Characters
